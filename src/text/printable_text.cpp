#include "text/printable_text.h"

#include "text/invisible.h"
#include "text/utf8.h"

namespace quadratic {

namespace {

// Characters that move the cursor, change colours or reorder text, or that
// do not show at all.
bool is_control(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || is_invisible(cp); }

}  // namespace

void append_escape(std::string& out, char kind, unsigned value, int digits) {
  out += '\\';
  out += kind;
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
    out += "0123456789ABCDEF"[(value >> shift) & 0xF];
}

printable printable_text(std::string_view text, std::size_t max_columns) {
  std::string out;
  std::size_t pos = 0;
  for (std::size_t columns = 0; pos < text.size() && columns < max_columns;) {
    const std::size_t start = pos;
    const std::size_t size_before = out.size();
    const char32_t cp = decode_utf8(text, pos);
    if (cp == not_well_formed) {
      append_escape(out, 'x', static_cast<unsigned char>(text[pos++]), 2);
    } else if (cp == '\\') {
      out.append("\\\\");
    } else if (cp == '\t') {
      out.append("\\t");
    } else if (cp == '\r') {
      out.append("\\r");
    } else if (cp < 0x80 && is_control(cp)) {
      append_escape(out, 'x', static_cast<unsigned>(cp), 2);
    } else if (is_control(cp)) {
      if (cp <= 0xFFFF) {
        append_escape(out, 'u', static_cast<unsigned>(cp), 4);
      } else {
        append_escape(out, 'U', static_cast<unsigned>(cp), 8);
      }
    } else {
      out.append(text.substr(start, pos - start));
      ++columns;
      continue;
    }
    columns += out.size() - size_before;
  }
  return {out, pos < text.size()};
}

bool looks_like_utf16(std::string_view first_line, std::string_view next_line) {
  if (first_line.starts_with("\xFF\xFE") || first_line.starts_with("\xFE\xFF")) return true;
  // Zero bytes and characters at even and at odd places, counted over the
  // first line, its line feed and the next line, as they were read.
  std::size_t zeros[2] = {0, 0}, characters[2] = {0, 0};
  std::size_t at = 0;
  const auto count = [&](std::string_view bytes) {
    for (const char byte : bytes) {
      if (byte == 0) {
        ++zeros[at % 2];
      } else {
        ++characters[at % 2];
      }
      ++at;
    }
  };
  count(first_line);
  if (!next_line.empty()) {
    count("\n");
    count(next_line);
  }
  return (characters[1] == 0 && zeros[1] > 0 && characters[0] >= 2) ||
         (characters[0] == 0 && zeros[0] > 0 && characters[1] >= 2);
}

}  // namespace quadratic
