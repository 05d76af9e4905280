// First stage of reading a number: the typed bytes as Unicode code points.
#pragma once

#include <cstddef>
#include <string_view>

namespace quadratic {

inline constexpr char32_t not_well_formed = 0xFFFFFFFF;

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
  std::size_t length = 0;
  char32_t cp = 0;
  char32_t lowest = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, cp = lead & 0x1F, lowest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, cp = lead & 0x0F, lowest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, cp = lead & 0x07, lowest = 0x10000;
  } else {
    return not_well_formed;
  }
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

}  // namespace quadratic
