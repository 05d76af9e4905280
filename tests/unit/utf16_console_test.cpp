// The console that speaks UTF-16 (the Windows console), with its two calls
// played by a script: what typed units become, where Ctrl+Z ends the input,
// surrogate pairs split between reads, long lines, and text written out in
// bounded pieces.
#include "console/utf16_console.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "scripted_calls.h"

namespace {

using quadratic::line_text;
using quadratic::read_status;

TEST(Utf16, UnitsBecomeUtf8AndLoneSurrogatesStayVisible) {
  const std::pair<std::u16string, std::string> cases[] = {
      {u"1.5", "1.5"},
      {u"αβ١٢", "αβ١٢"},
      {u"\U0001D7CE", "\U0001D7CE"},  // a pair: mathematical bold zero
      {std::u16string(1, 0xD835), "\xED\xA0\xB5"},
      {std::u16string{0xDFCE, u'1'},
       "\xED\xBF\x8E"
       "1"},
      // Where each length of UTF-8 ends, and the last pair of all.
      {u"\x7F\x80\u07FF\u0800", "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80"},
      {u"\uD7FF\uE000\uFFFF", "\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF"},
      {u"\U00010000\U0010FFFF", "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"},
      {std::u16string{0xDBFF, 0xDC00}, "\xF4\x8F\xB0\x80"},
  };
  for (const auto& [units, bytes] : cases) {
    std::string out;
    quadratic::append_utf16_as_utf8(out, units);
    EXPECT_EQ(out, bytes);
  }
  // A half pair at the end of what is given stays alone, whatever follows it
  // in memory.
  const std::u16string pair = u"\U0001D7CE";
  std::string out;
  quadratic::append_utf16_as_utf8(out, std::u16string_view(pair).substr(0, 1));
  EXPECT_EQ(out, "\xED\xA0\xB5");
}

TEST(Utf16, Utf8BecomesUnitsAndWaitsForACutOffCharacter) {
  char16_t out[16];
  std::string_view text = "a\xCE\xB1\xF0\x9D\x9F";  // a, alpha, three of four bytes
  ASSERT_EQ(quadratic::utf8_to_utf16(text, out, false), 2u);
  EXPECT_EQ(std::u16string(out, 2), u"aα");
  EXPECT_EQ(text, "\xF0\x9D\x9F");
  // At the end of everything, or when it cannot be UTF-8, it shows as U+FFFD.
  ASSERT_EQ(quadratic::utf8_to_utf16(text, out, true), 3u);
  EXPECT_EQ(std::u16string(out, 3), u"\uFFFD\uFFFD\uFFFD");
  std::string_view broken =
      "\xFF"
      "1\xCE";
  ASSERT_EQ(quadratic::utf8_to_utf16(broken, out, false), 2u);
  EXPECT_EQ(std::u16string(out, 2),
            u"\uFFFD"
            "1");
}

// The lines a console source makes of typing that arrives in these pieces,
// one console read each.
std::vector<std::string> lines_typed(std::vector<std::u16string> pieces) {
  scripted_console keys(std::move(pieces));
  quadratic::utf16_console_source source(keys);
  std::vector<std::string> lines;
  line_text line;
  while (source.read_line(line) == read_status::line) lines.emplace_back(line);
  return lines;
}

TEST(Utf16ConsoleSource, CtrlZEndsTheInputOnlyAtTheStartOfALine) {
  EXPECT_EQ(lines_typed({u"1\r\n", u"-3\x1A\r\n", u"\x1A\r\n", u"never read\r\n"}),
            (std::vector<std::string>{"1", "-3\x1A"}));

  // A read that starts in the middle of a long line is not the start of one.
  const std::u16string long_start(4096, u'7');
  EXPECT_EQ(lines_typed({long_start,
                         u"\x1A"
                         "5\r\n"}),
            (std::vector<std::string>{std::string(4096, '7') + "\x1A"
                                                               "5"}));
}

TEST(Utf16ConsoleSource, LongLinesArriveWholeWithPairsSplitBetweenReads) {
  // Over one console read, with a character outside the Basic Multilingual
  // Plane across the split.
  std::u16string first(4095, u'٣');
  first += char16_t{0xD835};
  std::string expected;
  for (int i = 0; i < 4095; ++i) expected += "٣";
  EXPECT_EQ(lines_typed({first,
                         u"\xDFCE"
                         "1\r\n",
                         u"2\r\n"}),
            (std::vector<std::string>{expected + "\U0001D7CE"
                                                 "1",
                                      "2"}));
}

TEST(Utf16ConsoleSource, APasteFillsEveryReadAndArrivesWhole) {
  // Each read filled to its last unit, a pair split at every read's end.
  std::u16string pasted;
  std::string expected;
  for (int i = 0; i < 3000; ++i) {
    pasted += u"\U0001D7CF٣";
    expected += "\U0001D7CF٣";
  }
  EXPECT_EQ(lines_typed({pasted + u"\r\n"}), (std::vector<std::string>{expected}));
}

TEST(Utf16ConsoleSource, AHalfPairAtTheEndIsNotDropped) {
  EXPECT_EQ(lines_typed({u"1\r\n", u"5\xD835"}), (std::vector<std::string>{"1", "5\xED\xA0\xB5"}));
  EXPECT_EQ(lines_typed({u"\xD835", u"\x1A\r\n"}), (std::vector<std::string>{"\xED\xA0\xB5\x1A"}));
}

TEST(Utf16ConsoleSink, WritesLongTextInBoundedPieces) {
  std::string text;
  std::u16string expected;
  for (int i = 0; i < 20000; ++i) {  // two, three and four bytes, across every piece edge
    text += "α€\U0001D7CE";
    expected += u"α€\U0001D7CE";
  }
  scripted_console console;
  quadratic::utf16_console_sink screen(console);
  screen.write("x = ");
  screen.write(text);
  screen.write("\xFF\n");
  EXPECT_TRUE(screen.flush());
  EXPECT_TRUE(console.shown == u"x = " + expected + u"\uFFFD\n");
  EXPECT_LE(console.largest_write, quadratic::utf16_console_sink::piece);
}

TEST(Utf16ConsoleSink, ReportsAFailedWrite) {
  scripted_console console;
  console.fail_with = EPIPE;
  quadratic::utf16_console_sink screen(console);
  screen.write("1");
  EXPECT_FALSE(screen.flush());
  EXPECT_EQ(screen.failure(), EPIPE);
}

}  // namespace
