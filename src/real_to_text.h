// Writing a real: the shortest digits that read back to the same real, laid
// out in the program's positional or exponent form.
#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "real.h"

namespace quadratic {

enum class point_zero : bool { off, on };
enum class forced_sign : bool { off, on };

// The shortest decimal digits d1 … dn of a finite |x| that read back to x,
// and p with |x| = 0.d1…dn × 10^p (zero: the digit 0 and p = 1).
struct shortest_digits {
  char digits[17];
  int count;
  int p;
};

// std::to_chars is the standard library's one source of shortest round-trip
// digits, and it hands them out only as text. Its scientific form is fixed,
// d[.ddd]e±dd, so taking the digits and the exponent back out of it is a
// few lines; a digit generator of our own would be far more.
inline shortest_digits shortest_digits_of(real magnitude) {
  char text[32];
  const char* end =
      std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific).ptr;
  const char* e = std::find(static_cast<const char*>(text) + 1, end, 'e');
  shortest_digits out{};
  out.digits[0] = text[0];
  out.count = 1;
  if (text[1] == '.') {
    out.count = static_cast<int>(e - text) - 1;
    std::copy(static_cast<const char*>(text) + 2, e, out.digits + 1);
  }
  int exponent = 0;
  for (const char* c = e + 2; c < end; ++c) exponent = exponent * 10 + (*c - '0');
  out.p = (e[1] == '-' ? -exponent : exponent) + 1;
  return out;
}

// The positional form holds for 10^-4 <= |x| < 10^16: at most three zeros
// between the point and the first digit (0.0001234), and at most sixteen
// integer digits (the longest integers, written with point-zero).
inline constexpr int most_zeros_after_point = 3;
inline constexpr int most_integer_digits = 16;

inline std::string format_real(real x, point_zero zero_option, forced_sign sign_option) {
  char out[40];
  char* end = out;
  // Negative zero keeps its sign; not-a-number never shows one of its own.
  if (std::signbit(x) && !std::isnan(x)) {
    *end++ = '-';
  } else if (sign_option == forced_sign::on) {
    *end++ = '+';
  }
  if (std::isnan(x) || std::isinf(x)) {
    end = std::copy_n(std::isnan(x) ? "nan" : "inf", 3, end);
    return std::string(out, end);
  }

  const auto [digits, n, p] = shortest_digits_of(std::fabs(x));
  if (p >= -most_zeros_after_point && p <= most_integer_digits) {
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
    // d1.d2…dn e±XX, the exponent signed and of at least two digits.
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
