// UTF-8 both ways: typed bytes as Unicode code points (the first stage of
// reading a number, of showing a text in a message, of writing to a UTF-16
// console), and code points as bytes again.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quadratic {

inline constexpr char32_t not_well_formed = 0xFFFFFFFF;

// How many bytes the sequence that `lead` starts has, 1 to 4; 0 for a byte
// that starts none (a continuation byte, C0, C1, F5 to FF).
inline std::size_t utf8_sequence_length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// Decodes the code point that starts at text[pos] and moves pos past it.
// Bytes that are not well-formed UTF-8 (stray continuation bytes, overlong
// forms, surrogates, values past U+10FFFF, cut-off sequences) give
// not_well_formed. The caller has checked that pos < text.size().
inline char32_t decode_utf8(std::string_view text, std::size_t& pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned lead = byte(pos);
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  const std::size_t length = utf8_sequence_length(static_cast<unsigned char>(lead));
  if (length == 0) return not_well_formed;
  // The lead byte's payload: 5, 4 or 3 bits; below `lowest` is overlong.
  char32_t cp = lead & (0x7F >> length);
  const char32_t lowest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
  if (text.size() - pos < length) return not_well_formed;
  for (std::size_t i = 1; i < length; ++i) {
    const unsigned next = byte(pos + i);
    if ((next & 0xC0) != 0x80) return not_well_formed;
    cp = (cp << 6) | (next & 0x3F);
  }
  if (cp < lowest || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return not_well_formed;
  pos += length;
  return cp;
}

// Appends the UTF-8 bytes of `cp`. A lone surrogate, which a console may
// hand over, is written as its three bytes, as WTF-8 does.
inline void append_utf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace quadratic
