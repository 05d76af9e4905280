// Typed text as a message shows it: every character that could drive the
// terminal or does not show escaped, a long text cut by the columns it
// takes; and the evidence that a line is UTF-16.
#include "text/printable_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PrintableText, EscapesWhatCouldDriveTheTerminal) {
  const std::pair<std::string, std::string> cases[] = {
      {"1,5", "1,5"},
      {"αβγ ١٢", "αβγ ١٢"},
      {"\x1b[31mred", "\\x1B[31mred"},
      {"a\tb\rc\x7f", "a\\tb\\rc\\x7F"},
      {"\xC2\x9B"
       "2J",
       "\\u009B2J"},                  // the one-byte control sequence introducer
      {"\u202Eevil", "\\u202Eevil"},  // right-to-left override
      // Characters that do not show: a byte order mark as Notepad writes it,
      // zero-width space, word joiner, soft hyphen, Arabic letter mark, a
      // language tag.
      {"\uFEFF1", "\\uFEFF1"},
      {"1\u200B", "1\\u200B"},
      {"1\u20602", "1\\u20602"},
      {"1\u00AD5", "1\\u00AD5"},
      {"\u061C-3", "\\u061C-3"},
      {"2\U000E0001", "2\\U000E0001"},
      {"back\\slash", "back\\\\slash"},
      {"\xFF\xC0\xAF", "\\xFF\\xC0\\xAF"},
      {std::string("nul\0", 4), "nul\\x00"},
      // Where UTF-8 ends: past U+10FFFF, overlong, a surrogate; and the
      // code points just inside.
      {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
      {"\xE0\x9F\xBF\xF0\x8F\xBF\xBF", "\\xE0\\x9F\\xBF\\xF0\\x8F\\xBF\\xBF"},
      {"\xED\xA0\x80", "\\xED\\xA0\\x80"},
      {"\xED\x9F\xBF\xEE\x80\x80\xF4\x8F\xBF\xBF", "\xED\x9F\xBF\xEE\x80\x80\xF4\x8F\xBF\xBF"},
  };
  for (const auto& [text, shown] : cases)
    EXPECT_EQ(quadratic::printable_text(text, 64).shown, shown);
}

TEST(PrintableText, CutsALongTextShort) {
  const auto cut = [](const std::string& text, std::size_t columns) {
    const auto start = quadratic::printable_text(text, columns);
    return start.shown + (start.cut ? "…" : "");
  };
  EXPECT_EQ(cut(std::string(1 << 20, '9') + "x", 5), "99999…");
  EXPECT_EQ(cut(std::string(5, '9'), 5), "99999");
  // Escapes count by the room they take, so a message stays short whatever
  // was typed.
  EXPECT_EQ(cut(std::string(100, '\x1b'), 8), "\\x1B\\x1B…");
  // An escape after other characters counts its own columns only.
  EXPECT_EQ(cut("a\x01" + std::string(70, 'a'), 64), "a\\x01" + std::string(59, 'a') + "…");
}

TEST(LooksLikeUtf16, OnlyOnEvidence) {
  using namespace std::string_literals;
  const struct {
    std::string first, next;
    bool utf16;
  } cases[] = {
      {"\xFF\xFE"
       "1",
       "", true},  // its byte order mark, either way round
      {"\xFE\xFF", "", true},
      {"1\0-\0"
       "3\0"s,
       "", true},  // little-endian, "1-3"
      {"\0-\0"
       "3"s,
       "", true},  // big-endian, "-3"
      // One character and a zero byte: too little, unless the next line,
      // after the line feed, goes on the same way.
      {"1\0"s, "", false},
      {"1\0"s, "12", false},
      {"1\0"s,
       "\0-\0"
       "3\0"s,
       true},
      {"\0"
       "1\0"s,
       "\0-\0"
       "3\0"s,
       true},
      {"12\0"s, "", false},
      {"1\0\0002"s, "", false},  // zeros on both sides
      {"12", "", false},
      {"", "", false},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(quadratic::looks_like_utf16(row.first, row.next), row.utf16)
        << testing::PrintToString(row.first) << " " << testing::PrintToString(row.next);
  }
}

}  // namespace
