// Runs of ASCII digits, eight bytes at a time: a coefficient line may hold
// hundreds of megabytes of digits, and each is looked at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace quadratic {

inline bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }

// Where the run of ASCII digits that starts at `pos` ends.
inline std::size_t end_of_digit_run(std::string_view text, std::size_t pos) {
  constexpr std::uint64_t ones = 0x0101010101010101u, high = 0x8080808080808080u;
  while (text.size() - pos >= 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + pos, 8);
    // A high bit is set for every byte below '0' or above '9'.
    if (((word - ones * '0') | (word + ones * (0x7F - '9'))) & high) break;
    pos += 8;
  }
  while (pos < text.size() && is_ascii_digit(text[pos])) ++pos;
  return pos;
}

// How many zeros a run of digits starts with.
// Out of line: a run is one call, and single digits need no unrolling.
[[gnu::noinline]] inline std::size_t leading_zeros(std::string_view digits) {
  constexpr std::uint64_t zeros = 0x3030303030303030u;
  std::size_t pos = 0;
  for (std::uint64_t word; digits.size() - pos >= 8; pos += 8) {
    std::memcpy(&word, digits.data() + pos, 8);
    if (word != zeros) break;
  }
  while (pos < digits.size() && digits[pos] == '0') ++pos;
  return pos;
}

// Whether a run of digits holds anything but zeros.
[[gnu::noinline]] inline bool has_nonzero_digit(std::string_view digits) {
  constexpr std::uint64_t zeros = 0x3030303030303030u;
  std::uint64_t differ = 0;
  std::size_t pos = 0;
  for (; digits.size() - pos >= 8; pos += 8) {
    std::uint64_t word;
    std::memcpy(&word, digits.data() + pos, 8);
    differ |= word ^ zeros;
  }
  for (; pos < digits.size(); ++pos) differ |= static_cast<unsigned char>(digits[pos]) ^ 0x30u;
  return differ != 0;
}

}  // namespace quadratic
