#include "number_text.h"

#include <charconv>
#include <cmath>

#include "decimal_scan.h"
#include "decimal_to_real.h"
#include "unicode_fold.h"
#include "utf8_decode.h"

namespace quadratic {

namespace {

// Most texts are already in from_chars's own grammar ("-3", "2.5e-3"). When
// from_chars takes the whole text that way, the grammar here would read it
// the same, to the same correctly rounded value. Anything else (a plus
// sign, blanks, underscores, other scripts, nan, a value out of range) takes
// the full path.
std::optional<real> read_plain_text(std::string_view text) {
  real value;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || std::isnan(value)) {
    return std::nullopt;
  }
  return value;
}

// The full reader: Unicode, underscores, blanks, the whole grammar. Kept
// out of line so that the shortcut's caller stays small.
[[gnu::noinline]] std::optional<real> read_any_text(std::string_view text) {
  decimal_scanner scanner;
  // An underscore is allowed only between two digits, and is then dropped.
  char previous = ' ';
  bool underscore_pending = false;
  std::size_t pos = 0;
  while (pos < text.size()) {
    if (is_ascii_digit(text[pos])) {
      // Runs of ASCII digits, however long, go to the scanner whole.
      const std::size_t end = end_of_digit_run(text, pos);
      if (!scanner.feed_digits(text.substr(pos, end - pos))) return std::nullopt;
      underscore_pending = false;
      previous = text[end - 1];
      pos = end;
      continue;
    }
    const unsigned char byte = static_cast<unsigned char>(text[pos]);
    char c;
    if (byte < 0x7F) {
      c = static_cast<char>(byte);
      ++pos;
    } else {
      const char32_t cp = decode_utf8(text, pos);
      if (cp == not_well_formed) return std::nullopt;
      c = fold_to_ascii(cp);
      if (c == not_a_number_char) return std::nullopt;
    }
    if (c == '_') {
      if (!is_ascii_digit(previous)) return std::nullopt;
      underscore_pending = true;
    } else {
      if (underscore_pending && !is_ascii_digit(c)) return std::nullopt;
      underscore_pending = false;
      if (!scanner.feed(c)) return std::nullopt;
    }
    previous = c;
  }
  if (underscore_pending || !scanner.finish()) return std::nullopt;
  return decimal_to_real(scanner.number());
}

}  // namespace

std::optional<real> parse_real(std::string_view text) {
  if (auto value = read_plain_text(text)) return value;
  return read_any_text(text);
}

}  // namespace quadratic
