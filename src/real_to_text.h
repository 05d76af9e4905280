// Writing a real: the shortest digits that read back to the same real, laid
// out in the program's positional or exponent form.
#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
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
  char digits[20];
  int n = 0;
  const char* cursor = scientific;
  for (; *cursor != 'e'; ++cursor) {
    if (*cursor != '.') digits[n++] = *cursor;
  }
  int exponent = 0;
  std::from_chars(cursor + (cursor[1] == '+' ? 2 : 1), sci_end, exponent);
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
