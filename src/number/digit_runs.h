// Runs of ASCII digits, many bytes at a time: a coefficient line may hold
// hundreds of megabytes of digits, and each is looked at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace quadratic {

inline bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }

// A run of ASCII digits: where it ends, and where its last digit other than
// zero ends (where it starts, if it is all zeros), so that the digits past
// those a number keeps need no second look.
struct digit_run {
  std::size_t end;
  std::size_t significant_end;
};

// Bytes that are not ASCII digits, as the high bits of a word's bytes.
inline std::uint64_t non_digits(std::uint64_t word) {
  constexpr std::uint64_t ones = 0x0101010101010101u, high = 0x8080808080808080u;
  // A high bit is set for every byte below '0' or above '9'.
  return ((word - ones * '0') | (word + ones * (0x7F - '9'))) & high;
}

// The run of ASCII digits that starts at `pos`: blocks of 64 bytes while it
// lasts (each block's loop has no exit, so that the compiler can take it in
// vector registers), then words, then bytes.
inline digit_run scan_digit_run(std::string_view text, std::size_t pos) {
  constexpr std::uint64_t zeros = 0x3030303030303030u;
  constexpr std::size_t block = 64;
  const std::size_t start = pos;
  std::size_t significant = pos;
  for (; text.size() - pos >= block; pos += block) {
    unsigned char outside = 0, nonzero = 0;
    for (std::size_t i = 0; i < block; ++i) {
      const auto c = static_cast<unsigned char>(text[pos + i]);
      outside |= static_cast<unsigned char>(c - '0') > 9 ? 1 : 0;
      nonzero |= c ^ '0';
    }
    if (outside) break;
    if (nonzero) significant = pos + block;
  }
  for (std::uint64_t word; text.size() - pos >= 8; pos += 8) {
    std::memcpy(&word, text.data() + pos, 8);
    if (non_digits(word)) break;
    if (word != zeros) significant = pos + 8;
  }
  for (; pos < text.size() && is_ascii_digit(text[pos]); ++pos) {
    if (text[pos] != '0') significant = pos + 1;
  }
  // A block or a word with a digit other than zero may end in zeros.
  while (significant > start && text[significant - 1] == '0') --significant;
  return {pos, significant};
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

}  // namespace quadratic
