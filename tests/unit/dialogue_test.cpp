// The dialogue against strings: what a run writes, and what it says when the
// input is bad or the output cannot be written.
#include "dialogue/dialogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "console/utf16_console.h"
#include "dialogue/messages.h"
#include "dialogue_text.h"
#include "run_cases.h"
#include "scripted_calls.h"
#include "string_streams.h"

namespace {

using namespace dialogue_text;

struct outcome {
  std::string output;
  std::string errors;
  int status;
};

outcome run_with(const std::string& input, bool output_is_terminal = false,
                 bool errors_is_terminal = false) {
  quadratic::string_source source(input);
  quadratic::string_sink output(output_is_terminal), errors(errors_is_terminal);
  const int status = quadratic::run_dialogue(source, output, errors);
  return {output.text(), errors.text(), status};
}

class Dialogue : public testing::TestWithParam<run_case> {};

TEST_P(Dialogue, WritesEachRunByteForByte) {
  const auto& c = GetParam();
  const outcome got = run_with(c.input);
  EXPECT_EQ(got.output, c.output);
  EXPECT_EQ(got.errors, c.errors);
  EXPECT_EQ(got.status, c.status);
}

INSTANTIATE_TEST_SUITE_P(Runs, Dialogue, testing::ValuesIn(shared_runs()),
                         [](const auto& info) { return std::string(info.param.what); });

// Only where the prompts and the message both go to a terminal can a
// message meet a prompt that stands unanswered; anywhere else it starts at
// once.
TEST(Dialogue, MessageStartsOnALineOfItsOwnOnlyAfterAPromptOnTheScreen) {
  const std::string message = "quadratic: η είσοδος τελείωσε χωρίς τον συντελεστή b\n";
  EXPECT_EQ(run_with("1\n", true, true).errors, "\n" + message);
  EXPECT_EQ(run_with("1\n", false, true).errors, message);  // the prompts went to a file
  EXPECT_EQ(run_with("1\n", true, false).errors, message);
  // After the echo line no prompt stands: no empty line.
  EXPECT_EQ(run_with("1\nx\n2\n", true, true).errors,
            "quadratic: ο συντελεστής b δεν είναι πραγματικός αριθμός: «x»\n");
}

// Ctrl+C at a Windows console: the run ends at once, with no message, as a
// console program that Ctrl+C ended.
TEST(Dialogue, CtrlCAtAConsoleEndsTheRunSilently) {
  scripted_console keys({u"1\r\n", scripted_console::ctrl_c(), u"2\r\n"});
  quadratic::utf16_console_source input(keys);
  quadratic::string_sink output(true), errors(true);
  EXPECT_EQ(quadratic::run_dialogue(input, output, errors), quadratic::exit_interrupted);
  EXPECT_EQ(output.text(), greeting + prompt_a + prompt_b);
  EXPECT_EQ(errors.text(), "");
}

// No reason a system gives appears in English inside a Greek message.
TEST(Messages, EverySystemReasonIsGreek) {
  for (int error = 1; error < 200; ++error) {
    const std::string reason = quadratic::messages::system_reason(error);
    EXPECT_FALSE(reason.empty()) << error;
    EXPECT_EQ(std::count_if(reason.begin(), reason.end(),
                            [](char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; }),
              0)
        << error << ": " << reason;
  }
}

// A sink that delivers nothing, like a full disk.
class failing_sink final : public quadratic::text_sink {
 public:
  void write(std::string_view) override {}
  bool flush() override { return false; }
  int failure() const override { return ENOSPC; }
};

TEST(Dialogue, OutputThatCannotBeWrittenIsAFailure) {
  quadratic::string_source source("1\n-3\n2\n");
  failing_sink output;
  quadratic::string_sink errors;
  EXPECT_EQ(quadratic::run_dialogue(source, output, errors), quadratic::exit_io_error);
  EXPECT_EQ(errors.text(),
            "quadratic: σφάλμα εγγραφής στην τυπική έξοδο: δεν υπάρχει χώρος στη συσκευή\n");
}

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
    EXPECT_EQ(quadratic::messages::printable_text(text), shown);
}

TEST(PrintableText, CutsALongTextShort) {
  const std::string text(1 << 20, '9');
  EXPECT_EQ(quadratic::messages::printable_text(text + "x", 5), "99999… (1048577 οκτάδες)");
  EXPECT_EQ(quadratic::messages::printable_text(std::string(5, '9'), 5), "99999");
  // Escapes count by the room they take, so a message stays short whatever
  // was typed.
  EXPECT_EQ(quadratic::messages::printable_text(std::string(100, '\x1b'), 8),
            "\\x1B\\x1B… (100 οκτάδες)");
  // An escape after other characters counts its own columns only.
  EXPECT_EQ(quadratic::messages::printable_text("a\x01" + std::string(70, 'a'), 64),
            "a\\x01" + std::string(59, 'a') + "… (72 οκτάδες)");
}

}  // namespace
