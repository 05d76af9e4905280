// Writing a real: the shortest digits that read back to the same real, laid
// out in the program's positional or exponent form.
#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace quadratic {

using real = double;

enum class point_zero : bool { off, on };
enum class forced_sign : bool { off, on };

inline std::string format_real(real x, point_zero zero_option, forced_sign sign_option) {
  char out[40];
  char* end = out;
  if (std::signbit(x) && !std::isnan(x)) {
    *end++ = '-';
  } else if (sign_option == forced_sign::on) {
    *end++ = '+';
  }
  if (std::isnan(x) || std::isinf(x)) {
    end = std::copy_n(std::isnan(x) ? "nan" : "inf", 3, end);
    return std::string(out, end);
  }

  // Shortest round-trip digits in scientific form: d[.ddd]e±XX.
  char scientific[32];
  const char* sci_end = std::to_chars(scientific, scientific + sizeof scientific, std::fabs(x),
                                      std::chars_format::scientific)
                            .ptr;
  const char* e = std::find(static_cast<const char*>(scientific) + 1, sci_end, 'e');
  const char* digits = scientific;
  char joined[20];
  int n = 1;
  if (scientific[1] == '.') {
    // d.ddd: the digits without the point.
    joined[0] = scientific[0];
    n = static_cast<int>(e - scientific) - 1;
    std::memcpy(joined + 1, scientific + 2, static_cast<std::size_t>(n - 1));
    digits = joined;
  }
  int exponent = 0;
  for (const char* c = e + 2; c < sci_end; ++c) exponent = exponent * 10 + (*c - '0');
  if (e[1] == '-') exponent = -exponent;
  // The magnitude is 0.d1...dn × 10^p.
  const int p = exponent + 1;

  if (p > -4 && p <= 16) {
    if (p <= 0) {
      *end++ = '0';
      *end++ = '.';
      end = std::fill_n(end, -p, '0');
      end = std::copy_n(digits, n, end);
    } else if (p < n) {
      end = std::copy_n(digits, p, end);
      *end++ = '.';
      end = std::copy_n(digits + p, n - p, end);
    } else {
      end = std::copy_n(digits, n, end);
      end = std::fill_n(end, p - n, '0');
      if (zero_option == point_zero::on) {
        *end++ = '.';
        *end++ = '0';
      }
    }
  } else {
    *end++ = digits[0];
    if (n > 1) {
      *end++ = '.';
      end = std::copy_n(digits + 1, n - 1, end);
    }
    *end++ = 'e';
    *end++ = p - 1 < 0 ? '-' : '+';
    const int magnitude = std::abs(p - 1);
    if (magnitude < 10) *end++ = '0';
    end = std::to_chars(end, out + sizeof out, magnitude).ptr;
  }
  return std::string(out, end);
}

}  // namespace quadratic
