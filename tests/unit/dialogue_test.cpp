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
  const std::string message = message::input_ended("b");
  EXPECT_EQ(run_with("1\n", true, true).errors, "\n" + message);
  EXPECT_EQ(run_with("1\n", false, true).errors, message);  // the prompts went to a file
  EXPECT_EQ(run_with("1\n", true, false).errors, message);
  // After the echo line no prompt stands: no empty line.
  EXPECT_EQ(run_with("1\nx\n2\n", true, true).errors, message::not_a_number("b", "x"));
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
  EXPECT_EQ(errors.text(), message::output_failed("δεν υπάρχει χώρος στη συσκευή"));
}

// A text of 64 columns is shown whole; a longer one is cut there, and the
// message says how long it was.
TEST(Messages, NameTheLengthOfACutText) {
  const auto message_for = [](const std::string& text) {
    return quadratic::messages::not_a_number("b", text, false, "");
  };
  EXPECT_EQ(message_for(std::string(63, '9') + "x"),
            message::not_a_number("b", std::string(63, '9') + "x"));
  EXPECT_EQ(message_for(std::string(64, '9') + "x"),
            message::not_a_number("b", std::string(64, '9') + "… (65 οκτάδες)"));
  EXPECT_EQ(message_for(std::string(1 << 20, '9') + "x"),
            message::not_a_number("b", std::string(64, '9') + "… (1048577 οκτάδες)"));
}

// Each look-alike is named, after the sentence its ASCII character's share,
// with the text as it would read.
TEST(Messages, NameEachLookAlike) {
  const std::string point = "η υποδιαστολή γράφεται με τελεία";
  const std::string minus = "το μείον γράφεται με «-», όχι με ";
  const struct {
    std::string text, hint;
  } cases[] = {
      {"1,5", "εδώ " + point + ": 1.5"},
      {"1\u066B5", point + " «.», όχι με την αραβική υποδιαστολή U+066B: 1.5"},
      {"1\uFF0E5", point + " «.», όχι με την τελεία πλήρους πλάτους U+FF0E: 1.5"},
      {"\u22125", minus + "το μαθηματικό μείον U+2212: -5"},
      {"\u20105", minus + "το ενωτικό U+2010: -5"},
      {"\u20115", minus + "το αδιάσπαστο ενωτικό U+2011: -5"},
      {"\u20125", minus + "την παύλα αριθμών U+2012: -5"},
      {"\u20135", minus + "τη μικρή παύλα U+2013: -5"},
      {"\u20145", minus + "τη μεγάλη παύλα U+2014: -5"},
      {"\u20155", minus + "την οριζόντια γραμμή U+2015: -5"},
      {"\uFF0D5", minus + "το μείον πλήρους πλάτους U+FF0D: -5"},
      {"\uFF0B5", "το συν γράφεται με «+», όχι με το συν πλήρους πλάτους U+FF0B: +5"},
  };
  for (const auto& row : cases)
    EXPECT_EQ(quadratic::messages::not_a_number("a", row.text, false, ""),
              message::not_a_number("a", row.text, row.hint));
}

// A hint is worked out for a text of up to 65,536 bytes; a longer one gets
// the plain message.
TEST(Messages, HintATextOfUpTo65536Bytes) {
  for (const std::size_t size : {std::size_t{65536}, std::size_t{65537}}) {
    const std::string ones(size - 3, '1');
    const std::string shown =
        "\u2212" + ones.substr(0, 63) + "… (" + std::to_string(size) + " οκτάδες)";
    const std::string hint = "το μείον γράφεται με «-», όχι με το μαθηματικό μείον U+2212: -" +
                             ones.substr(0, 63) + "… (" + std::to_string(size - 2) + " οκτάδες)";
    EXPECT_EQ(quadratic::messages::not_a_number("a", "\u2212" + ones, false, ""),
              message::not_a_number("a", shown, size <= 65536 ? hint : ""))
        << size << " bytes";
  }
}

}  // namespace
