#include "console/utf16_console.h"

#include <algorithm>
#include <cstring>

#include "text/utf8.h"

namespace quadratic {

namespace {

constexpr char16_t end_of_file_key = 0x1A;  // Ctrl+Z
constexpr char16_t replacement = 0xFFFD;

bool is_high_surrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool is_low_surrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

void append_utf16_as_utf8(std::string& out, std::u16string_view units) {
  for (std::size_t i = 0; i < units.size(); ++i) {
    const char16_t unit = units[i];
    if (is_high_surrogate(unit) && i + 1 < units.size() && is_low_surrogate(units[i + 1])) {
      append_utf8(out, 0x10000 + ((char32_t{unit} - 0xD800) << 10) + (units[i + 1] - 0xDC00));
      ++i;
    } else {
      append_utf8(out, unit);  // a lone surrogate too, as its three bytes
    }
  }
}

std::size_t utf8_to_utf16(std::string_view& text, char16_t* out, bool final) {
  std::size_t written = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t length = utf8_sequence_length(static_cast<unsigned char>(text[pos]));
    if (!final && length > text.size() - pos) {
      // Cut off here, perhaps by the end of a piece: wait for the rest if
      // what there is of it could still be well-formed.
      const bool continues = std::all_of(text.begin() + static_cast<std::ptrdiff_t>(pos) + 1,
                                         text.end(), [](char c) { return (c & 0xC0) == 0x80; });
      if (continues) break;
    }
    std::size_t next = pos;
    const char32_t cp = decode_utf8(text, next);
    if (cp == not_well_formed) {
      out[written++] = replacement;
      ++pos;
    } else if (cp >= 0x10000) {
      out[written++] = static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
      out[written++] = static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
      pos = next;
    } else {
      out[written++] = static_cast<char16_t>(cp);
      pos = next;
    }
  }
  text.remove_prefix(pos);
  return written;
}

long utf16_console_source::read_some(char* into, std::size_t room) {
  while (converted_.empty() && !ended_) {
    char16_t units[4096];
    std::size_t held = 0;
    if (high_surrogate_ != 0) {
      units[held++] = high_surrogate_;
      high_surrogate_ = 0;
    }
    const long got = console_.read_units(units + held, std::size(units) - held);
    if (got < 0) return got;
    std::size_t total = held + static_cast<std::size_t>(got);
    // Ctrl+Z typed at the start of a line ends the input, as it does for
    // other console programs; anywhere else it is a character like any.
    if (got == 0 || (at_line_start_ && units[held] == end_of_file_key)) {
      ended_ = true;
      total = held;  // a high surrogate still held goes out alone
    } else {
      at_line_start_ = units[total - 1] == u'\n';
      // The first half of a pair waits for its other half, in the next read.
      if (is_high_surrogate(units[total - 1])) high_surrogate_ = units[--total];
    }
    append_utf16_as_utf8(converted_, {units, total});
  }
  const std::size_t count = std::min(room, converted_.size());
  std::memcpy(into, converted_.data(), count);
  converted_.erase(0, count);
  return static_cast<long>(count);
}

void utf16_console_sink::write(std::string_view text) {
  while (!text.empty()) {
    const std::size_t take = std::min(text.size(), piece - pending_.size());
    pending_.append(text.substr(0, take));
    text.remove_prefix(take);
    if (pending_.size() == piece) write_pending(false);
  }
}

bool utf16_console_sink::flush() {
  write_pending(true);
  return error_ == 0;
}

void utf16_console_sink::write_pending(bool final) {
  if (pending_.empty()) return;
  char16_t units[piece];
  std::string_view rest = pending_;
  const std::size_t count = utf8_to_utf16(rest, units, final);
  if (error_ == 0 && count > 0) {
    if (const long failed = console_.write_units(units, count); failed < 0) {
      error_ = static_cast<int>(-failed);
    }
  }
  pending_.erase(0, pending_.size() - rest.size());
}

}  // namespace quadratic
