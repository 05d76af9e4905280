// Fourth stage of reading a number: the correctly rounded real.
#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "number/decimal_scan.h"
#include "number/read_plain_decimal.h"
#include "number/real.h"

namespace quadratic {

inline real decimal_to_real(const decimal_number& number) {
  const real sign = number.negative ? -1.0 : 1.0;
  switch (number.kind) {
    case decimal_number::kind_t::not_a_number:
      return std::copysign(std::numeric_limits<real>::quiet_NaN(), sign);
    case decimal_number::kind_t::infinity:
      return sign * std::numeric_limits<real>::infinity();
    case decimal_number::kind_t::finite:
      break;
  }
  if (number.digit_count == 0) return sign * 0.0;

  // Far outside these bounds every mantissa gives infinity or zero, and the
  // bounded exponent keeps the text short.
  constexpr std::int64_t exponent_bound = 100000;
  const std::int64_t exponent = std::clamp(number.exponent, -exponent_bound, exponent_bound);

  char text[decimal_number::max_digits + 32];
  char* end = text;
  *end++ = '0';
  *end++ = '.';
  end = std::copy_n(number.digits, number.digit_count, end);
  if (number.sticky) *end++ = '1';
  *end++ = 'e';
  end = std::to_chars(end, text + sizeof text, exponent).ptr;

  real magnitude = 0;
  const auto [ptr, error] = read_plain_decimal(text, end, magnitude);
  if (error == std::errc::result_out_of_range) {
    // from_chars leaves the value alone when the result is too large or too
    // small for a real; the exponent tells which (0.d1... × 10^exponent with
    // d1 not zero is at least 1 exactly when the exponent is positive).
    magnitude = exponent > 0 ? std::numeric_limits<real>::infinity() : 0.0;
  }
  return sign * magnitude;
}

}  // namespace quadratic
