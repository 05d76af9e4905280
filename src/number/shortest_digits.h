// First stage of writing a real: the shortest decimal digits that read back
// to the same real, and where the decimal point goes.
#pragma once

#include <charconv>
#include <version>

// {fmt}, header-only, where the C++ library has no std::to_chars for reals;
// without std::locale, which that library leaves out.
#if !defined(__cpp_lib_to_chars) && !defined(QUADRATIC_SHORTEST_WITH_FMT)
#define QUADRATIC_SHORTEST_WITH_FMT 1
#endif
#if defined(QUADRATIC_SHORTEST_WITH_FMT)
#define FMT_HEADER_ONLY 1
#define FMT_STATIC_THOUSANDS_SEPARATOR ','
#include <fmt/format.h>
#endif

#include "number/real.h"

namespace quadratic {

// The shortest decimal digits d1 … dn of a finite |x| that read back to x,
// and p with |x| = 0.d1…dn × 10^p (zero: the digit 0 and p = 1).
struct shortest_digits {
  char digits[17];
  int count;
  int p;
};

// The digits and exponent of a decimal text with or without a point and an
// exponent ("1.5e+300", "0.001", "1e-05", "120"), leading and trailing zeros
// of the digits dropped.
inline shortest_digits digits_of_text(const char* text, const char* end) {
  shortest_digits out{};
  int before_point = 0;  // digits kept before the point
  bool point = false;
  const char* c = text;
  for (; c < end && *c != 'e' && *c != 'E'; ++c) {
    if (*c == '.') {
      point = true;
    } else if (out.count == 0 && *c == '0') {
      if (point) --before_point;  // a leading zero after the point
    } else {
      out.digits[out.count++] = *c;
      if (!point) ++before_point;
    }
  }
  int exponent = 0;
  if (c < end) {
    const bool negative = c[1] == '-';
    for (c += (c[1] == '-' || c[1] == '+') ? 2 : 1; c < end; ++c)
      exponent = exponent * 10 + (*c - '0');
    if (negative) exponent = -exponent;
  }
  if (out.count == 0) return {{'0'}, 1, 1};
  while (out.count > 1 && out.digits[out.count - 1] == '0') --out.count;
  out.p = before_point + exponent;
  return out;
}

#if defined(__cpp_lib_to_chars)
// std::to_chars is the standard library's one source of shortest round-trip
// digits, and it hands them out only as text, d[.ddd]e±dd; taking the digits
// and the exponent back out of it is a few lines.
inline shortest_digits shortest_digits_by_to_chars(real magnitude) {
  char text[32];
  const char* end =
      std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific).ptr;
  return digits_of_text(text, end);
}
#endif

#if defined(QUADRATIC_SHORTEST_WITH_FMT)
// Where the C++ library has no std::to_chars for reals (libc++ 14, the
// WebAssembly build): {fmt}'s Dragonbox, the same digits (tested against
// std::to_chars where both are). Its digits are taken as a number and an
// exponent, without {fmt}'s formatting, which the page would otherwise
// carry for nothing else; the version is the one Debian 12 pins.
inline shortest_digits shortest_digits_by_fmt(real magnitude) {
  if (magnitude == 0) return {{'0'}, 1, 1};
  // magnitude = significand × 10^exponent, with no trailing zeros.
  const auto decimal = fmt::detail::dragonbox::to_decimal(magnitude);
  shortest_digits out{};
  out.count = static_cast<int>(
      std::to_chars(out.digits, out.digits + sizeof out.digits, decimal.significand).ptr -
      out.digits);
  out.p = out.count + decimal.exponent;
  return out;
}
#endif

inline shortest_digits shortest_digits_of(real magnitude) {
#if defined(__cpp_lib_to_chars)
  return shortest_digits_by_to_chars(magnitude);
#else
  return shortest_digits_by_fmt(magnitude);
#endif
}

}  // namespace quadratic
