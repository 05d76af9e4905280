// Second stage of reading a number: every character becomes the ASCII
// character that the number grammar reads, or is refused.
#pragma once

#include <algorithm>
#include <iterator>

#include "text/unicode_tables.h"

namespace quadratic {

// No rule of the grammar takes it.
inline constexpr char not_a_number_char = '\0';

// Characters below U+007F stay as they are; of the rest, Unicode white space
// reads as a blank and a decimal digit of any script as its ASCII digit.
// Everything else (U+007F included) gives not_a_number_char.
inline char fold_to_ascii(char32_t cp) {
  if (cp < 0x7F) return static_cast<char>(cp);
  using namespace unicode_tables;
  const auto* zero = std::upper_bound(std::begin(digit_zeros), std::end(digit_zeros), cp);
  if (zero != std::begin(digit_zeros) && cp - zero[-1] <= 9) {
    return static_cast<char>('0' + (cp - zero[-1]));
  }
  for (const auto& range : white_space) {
    if (cp >= range[0] && cp <= range[1]) return ' ';
  }
  return not_a_number_char;
}

}  // namespace quadratic
