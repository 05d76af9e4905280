// The console that speaks UTF-16 (the Windows console), with its two calls
// played by a script: what typed units become, where Ctrl+Z ends the input,
// surrogate pairs split between reads, long lines, and text written out in
// bounded pieces. Also when the program asks for a key before it ends.
#include "utf16_console.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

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
  };
  for (const auto& [units, bytes] : cases) {
    std::string out;
    quadratic::append_utf16_as_utf8(out, units);
    EXPECT_EQ(out, bytes);
  }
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

// A console whose reads return the given pieces, one per call, then 0.
class scripted_console final : public quadratic::utf16_console_source {
 public:
  explicit scripted_console(std::vector<std::u16string> reads) : reads_(std::move(reads)) {}

 private:
  long read_units(char16_t* into, std::size_t room, int&) override {
    if (next_ == reads_.size()) return 0;
    const std::u16string& piece = reads_[next_++];
    EXPECT_LE(piece.size(), room);
    piece.copy(into, piece.size());
    return static_cast<long>(piece.size());
  }

  std::vector<std::u16string> reads_;
  std::size_t next_ = 0;
};

std::vector<std::string> read_all(quadratic::line_source& source) {
  std::vector<std::string> lines;
  line_text line;
  while (source.read_line(line) == read_status::line) lines.emplace_back(line);
  return lines;
}

TEST(Utf16ConsoleSource, CtrlZEndsTheInputOnlyAtTheStartOfALine) {
  scripted_console typed({u"1\r\n", u"-3\x1A\r\n", u"\x1A\r\n", u"never read\r\n"});
  EXPECT_EQ(read_all(typed), (std::vector<std::string>{"1", "-3\x1A"}));

  // A read that starts in the middle of a long line is not the start of one.
  const std::u16string long_start(4096, u'7');
  scripted_console long_line({long_start,
                              u"\x1A"
                              "5\r\n"});
  EXPECT_EQ(read_all(long_line), (std::vector<std::string>{std::string(4096, '7') + "\x1A"
                                                                                    "5"}));
}

TEST(Utf16ConsoleSource, LongLinesArriveWholeWithPairsSplitBetweenReads) {
  // Over one console read, with a character outside the Basic Multilingual
  // Plane across the split.
  std::u16string first(4095, u'٣');
  first += char16_t{0xD835};
  scripted_console typed({first,
                          u"\xDFCE"
                          "1\r\n",
                          u"2\r\n"});
  std::string expected;
  for (int i = 0; i < 4095; ++i) expected += "٣";
  EXPECT_EQ(read_all(typed), (std::vector<std::string>{expected + "\U0001D7CE"
                                                                  "1",
                                                       "2"}));
}

TEST(Utf16ConsoleSource, AHalfPairAtTheEndIsNotDropped) {
  scripted_console typed({u"1\r\n", u"5" + std::u16string(1, 0xD835)});
  EXPECT_EQ(read_all(typed), (std::vector<std::string>{"1", "5\xED\xA0\xB5"}));
  scripted_console ended_by_ctrl_z({std::u16string(1, 0xD835), u"\x1A\r\n"});
  EXPECT_EQ(read_all(ended_by_ctrl_z), (std::vector<std::string>{"\xED\xA0\xB5\x1A"}));
}

class scripted_screen final : public quadratic::utf16_console_sink {
 public:
  std::u16string shown;
  std::size_t largest_write = 0;
  int fail_with = 0;

 private:
  int write_units(const char16_t* units, std::size_t count) override {
    if (fail_with != 0) return fail_with;
    shown.append(units, count);
    largest_write = std::max(largest_write, count);
    return 0;
  }
};

TEST(Utf16ConsoleSink, WritesLongTextInBoundedPieces) {
  std::string text;
  std::u16string expected;
  for (int i = 0; i < 20000; ++i) {  // two, three and four bytes, across every piece edge
    text += "α€\U0001D7CE";
    expected += u"α€\U0001D7CE";
  }
  scripted_screen screen;
  screen.write("x = ");
  screen.write(text);
  screen.write("\xFF\n");
  EXPECT_TRUE(screen.flush());
  EXPECT_TRUE(screen.shown == u"x = " + expected + u"\uFFFD\n");
  EXPECT_LE(screen.largest_write, quadratic::utf16_console_sink::piece);
}

TEST(Utf16ConsoleSink, ReportsAFailedWriteInGreek) {
  scripted_screen screen;
  screen.fail_with = EPIPE;
  screen.write("1");
  EXPECT_FALSE(screen.flush());
  EXPECT_EQ(screen.failure_reason(), "ο αναγνώστης της σωλήνωσης έχει κλείσει");
}

TEST(PauseBeforeExit, OnlyOnAConsoleOfItsOwnThatItReadsAndWrites) {
  EXPECT_TRUE(quadratic::pause_before_exit(1, true, true));
  EXPECT_FALSE(quadratic::pause_before_exit(2, true, true));    // a shell shares the console
  EXPECT_FALSE(quadratic::pause_before_exit(1, false, true));   // input from a pipe or file
  EXPECT_FALSE(quadratic::pause_before_exit(1, true, false));   // output to a pipe or file
  EXPECT_FALSE(quadratic::pause_before_exit(0, false, false));  // no console at all
}

}  // namespace
