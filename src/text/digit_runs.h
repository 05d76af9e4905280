// Runs of ASCII digits, many bytes at a time: a coefficient line may hold
// hundreds of megabytes of digits, and each is looked at once, by the same
// look that finds the line's end (line_feed_finder); only a run's trailing
// zeros are looked at again.
#pragma once

#include <algorithm>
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

// Whether all `block` bytes from `bytes` are ASCII digits: words with no
// exit between them, which a compiler may take in vector registers.
template <std::size_t block>
bool all_digits(const char* bytes) {
  std::uint64_t outside = 0;
  for (std::size_t i = 0; i < block; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes + i, 8);
    outside |= non_digits(word);
  }
  return outside == 0;
}

// Where the digits other than zero of a run end: looked for from the run's
// end, which seldom has more than a few zeros (where it starts, if it is all
// zeros).
inline std::size_t significant_end(std::string_view text, std::size_t start, std::size_t end) {
  constexpr std::uint64_t zeros = 0x3030303030303030u;
  for (std::uint64_t word; end - start >= 8; end -= 8) {
    std::memcpy(&word, text.data() + end - 8, 8);
    if (word != zeros) break;
  }
  while (end > start && text[end - 1] == '0') --end;
  return end;
}

// The run of ASCII digits that starts at `pos`: blocks of 128 bytes while it
// lasts, then words, then bytes.
inline digit_run scan_digit_run(std::string_view text, std::size_t pos) {
  constexpr std::size_t block = 128;
  const std::size_t start = pos;
  while (text.size() - pos >= block && all_digits<block>(text.data() + pos)) pos += block;
  for (std::uint64_t word; text.size() - pos >= 8; pos += 8) {
    std::memcpy(&word, text.data() + pos, 8);
    if (non_digits(word)) break;
  }
  while (pos < text.size() && is_ascii_digit(text[pos])) ++pos;
  return {pos, significant_end(text, start, pos)};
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

// A run of ASCII digits in a text, found before the text is read as a
// number: the digits from `start` to `end`, its last digit other than zero
// ending at `significant_end`. It may have more digits after it; one whose
// start is past every text says nothing.
struct known_digit_run {
  static constexpr std::size_t nowhere = static_cast<std::size_t>(-1);
  std::size_t start = nowhere;
  std::size_t end = nowhere;
  std::size_t significant_end = nowhere;

  bool found() const { return start != nowhere; }
  std::size_t size() const { return found() ? end - start : 0; }
  // The same run in a text whose first `count` bytes, none of them in it,
  // are gone.
  known_digit_run moved_back(std::size_t count) const {
    if (!found()) return *this;
    return {start - count, end - count, significant_end - count};
  }
};

// Finds the line feeds of a text that arrives in pieces and, in the same
// look, its longest run of ASCII digits before each, so that the reader of a
// long coefficient need not look at its digits again. Text without digits is
// searched for its line feed alone (memchr), its runs after that left to the
// reader.
class line_feed_finder {
 public:
  // The first line feed from `pos` on, or npos when the text has none yet.
  std::size_t find(std::string_view text, std::size_t pos) {
    while (pos < text.size()) {
      if (is_ascii_digit(text[pos])) {
        pos = extend_run(text, pos);
        continue;
      }
      end_run();
      if (text[pos] == '\n') return pos;
      const std::size_t window_end = std::min(text.size(), pos + digitless_window);
      ++pos;
      while (pos < window_end && !is_ascii_digit(text[pos]) && text[pos] != '\n') ++pos;
      if (pos == window_end && pos < text.size()) return text.find('\n', pos);
    }
    return std::string_view::npos;
  }

  // The longest run before the line feed just found, its positions counted
  // from `line_start`; the next line starts afresh.
  known_digit_run take_longest(std::size_t line_start) {
    end_run();
    const known_digit_run run = longest_.moved_back(line_start);
    longest_ = {};
    return run;
  }

  // The text's first `count` bytes were dropped, none of them in a run.
  void shift(std::size_t count) {
    current_ = current_.moved_back(count);
    longest_ = longest_.moved_back(count);
  }

  void forget() { current_ = longest_ = {}; }

 private:
  // Past this many bytes without a digit, the rest of a piece is searched
  // for its line feed alone.
  static constexpr std::size_t digitless_window = 64;

  std::size_t extend_run(std::string_view text, std::size_t pos) {
    const digit_run run = scan_digit_run(text, pos);
    // A run that a piece's end cut goes on in the next piece.
    if (!current_.found() || current_.end != pos) current_ = {pos, pos, pos};
    current_.end = run.end;
    if (run.significant_end > pos) current_.significant_end = run.significant_end;
    return run.end;
  }

  void end_run() {
    if (current_.size() > longest_.size()) longest_ = current_;
    current_ = {};
  }

  known_digit_run current_, longest_;
};

}  // namespace quadratic
