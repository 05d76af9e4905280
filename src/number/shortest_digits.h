// First stage of writing a real: the shortest decimal digits that read back
// to the same real, and where the decimal point goes.
#pragma once

#include <algorithm>
#include <charconv>

#include "number/real.h"

namespace quadratic {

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

}  // namespace quadratic
