// First stage of writing a real: the shortest decimal digits that read back
// to the same real, and where the decimal point goes.
#pragma once

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <version>

#include "number/real.h"

namespace quadratic {

// The shortest decimal digits d1 … dn of a finite |x| that read back to x,
// and p with |x| = 0.d1…dn × 10^p (zero: the digit 0 and p = 1).
struct shortest_digits {
  char digits[17];
  int count;
  int p;
};

// The digits and exponent of a text in the scientific form d[.ddd]e±dd,
// trailing zeros of the digits dropped.
inline shortest_digits digits_of_scientific(const char* text, const char* end) {
  const char* e = std::find(text + 1, end, 'e');
  shortest_digits out{};
  out.digits[0] = text[0];
  out.count = 1;
  if (text[1] == '.') {
    out.count = static_cast<int>(e - text) - 1;
    std::copy(text + 2, e, out.digits + 1);
  }
  while (out.count > 1 && out.digits[out.count - 1] == '0') --out.count;
  int exponent = 0;
  for (const char* c = e + 2; c < end; ++c) exponent = exponent * 10 + (*c - '0');
  out.p = (e[1] == '-' ? -exponent : exponent) + 1;
  return out;
}

// Where the C++ library has no std::to_chars for reals (libc++ 14, the
// WebAssembly build): the same digits, found by trying 1 to 17 significant
// digits. At each length printf gives the nearest decimal, correctly
// rounded; when it does not read back to x, the decimal on x's other side
// may (just above a power of two, where fewer reals lie below x than above).
// The first that reads back is the shortest, and of the shortest the one
// nearest x, as std::to_chars chooses. Tested against std::to_chars.
inline shortest_digits shortest_digits_by_search(real magnitude) {
  char text[40];
  for (int n = 1;; ++n) {
    const int length = std::snprintf(text, sizeof text, "%.*e", n - 1, magnitude);
    const real nearest = std::strtod(text, nullptr);
    if (nearest == magnitude || n == 17) return digits_of_scientific(text, text + length);
    // The other side: one unit more or less in the last of the n digits.
    shortest_digits other = digits_of_scientific(text, text + length);
    std::uint64_t units = 0;
    for (int i = 0; i < n; ++i) units = units * 10 + (i < other.count ? other.digits[i] - '0' : 0);
    units = nearest < magnitude ? units + 1 : units - 1;
    // units × 10^(p - n), which a carry or a borrow may give one digit more
    // or less.
    const int exponent = other.p - n;
    std::snprintf(text, sizeof text, "%llue%d", static_cast<unsigned long long>(units), exponent);
    if (std::strtod(text, nullptr) == magnitude) {
      const int count =
          std::snprintf(text, sizeof text, "%llu", static_cast<unsigned long long>(units));
      shortest_digits out{};
      out.count = count;
      std::copy(text, text + count, out.digits);
      while (out.count > 1 && out.digits[out.count - 1] == '0') --out.count;
      out.p = exponent + count;
      return out;
    }
  }
}

// std::to_chars is the standard library's one source of shortest round-trip
// digits, and it hands them out only as text. Its scientific form is fixed,
// d[.ddd]e±dd, so taking the digits and the exponent back out of it is a
// few lines; a digit generator of our own would be far more.
inline shortest_digits shortest_digits_of(real magnitude) {
#if defined(__cpp_lib_to_chars)
  char text[32];
  const char* end =
      std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific).ptr;
  return digits_of_scientific(text, end);
#else
  return shortest_digits_by_search(magnitude);
#endif
}

}  // namespace quadratic
