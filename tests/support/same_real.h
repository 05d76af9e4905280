// Equal as the program sees reals: the same bits, or both not-a-number.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

inline bool same_real(double a, double b) {
  return std::isnan(a) ? std::isnan(b)
                       : std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}
