// The dialogue against strings: what a run writes, and what it says when the
// input is bad or the output cannot be written.
#include "dialogue.h"

#include <gtest/gtest.h>

#include <string>

#include "dialogue_text.h"

namespace {

using namespace dialogue_text;

// What one in-process run leaves behind: the text of each sink, kept apart, and the status that
// run_dialogue returned.
struct outcome {
  std::string output;
  std::string errors;
  int status;
};

// Runs the whole dialogue in memory. The terminal flag goes to the output sink alone, since it
// decides how a message after an open prompt begins. The texts end up in the outcome's own
// strings, so they outlive the local sinks.
outcome run_with(const std::string& input, bool output_is_terminal = false) {
  quadratic::string_source source(input);
  quadratic::string_sink output(output_is_terminal), errors;
  const int status = quadratic::run_dialogue(source, output, errors);
  return {output.text(), errors.text(), status};
}

struct dialogue_case {
  const char* what;
  std::string input;
  std::string output;
  std::string errors;
  int status;
};

TEST(Dialogue, WritesEachRunByteForByte) {
  // For 1, 2 and 5 the discriminant is 2*2 - 4*1*5 = -16, so the exact roots are -1-2j and -1+2j.
  // The expected real parts miss -1 by a last digit, one on each side, and the test holds the
  // program to exactly that rounding.
  const std::string d16 =
      "Η διακρίνουσα είναι Δ =  -16.0\n"
      "Η εξίσωση δεν έχει πραγματικές λύσεις,...\n"
      "έχει όμως δύο συζυγείς μιγαδικές λύσεις.\n"
      "x1 =  (-1.0000000000000002-2j)\n"
      "x2 =  (-0.9999999999999999+2j)\n";
  // A bad number is reported only after all three texts are read and echoed, so those rows expect
  // until_echo with no report or closing line. Input that ends early stops at the unanswered
  // prompt instead. An empty third line ("1\n2\n\n") counts as a text that is not a number, while
  // "1\n2\n" has no third line at all.
  const dialogue_case cases[] = {
      {"typical", "1\n-3\n2\n", run("1", "-3", "2", typical_report), "", 0},
      {"CR LF line ends", "1\r\n-3\r\n2\r\n", run("1", "-3", "2", typical_report), "", 0},
      {"last line without line end", "1\n-3\n2", run("1", "-3", "2", typical_report), "", 0},
      {"blanks stay in the echo", "1\n  -3\n2 \n", run("1", "  -3", "2 ", typical_report), "", 0},
      {"echo as typed, value converted", "1e0\n-3_0\n2\n",
       run("1e0", "-3_0", "2",
           "Η διακρίνουσα είναι Δ =  892.0\n"
           "Η εξίσωση έχει δύο πραγματικές λύσεις.\n"
           "x1 =  0.06681547693192158\n"
           "x2 =  29.93318452306808\n"),
       "", 0},
      {"complex roots", "1\n2\n5\n", run("1", "2", "5", d16), "", 0},
      {"lines after the third are not read", "1\n-3\n2\nrest\n",
       run("1", "-3", "2", typical_report), "", 0},
      {"not a number", "1\n1,5\n2\n", until_echo("1", "1,5", "2"),
       "quadratic: ο συντελεστής b δεν είναι πραγματικός αριθμός: «1,5»\n", 1},
      {"first failing text only", "x\ny\n2\n", until_echo("x", "y", "2"),
       "quadratic: ο συντελεστής a δεν είναι πραγματικός αριθμός: «x»\n", 1},
      {"empty line is not a number", "1\n2\n\n", until_echo("1", "2", ""),
       "quadratic: ο συντελεστής c δεν είναι πραγματικός αριθμός: «»\n", 1},
      {"no input", "", greeting + prompt_a,
       "quadratic: η είσοδος τελείωσε χωρίς τον συντελεστή a\n", 1},
      {"input ends before c", "1\n2\n", greeting + prompt_a + prompt_b + prompt_c,
       "quadratic: η είσοδος τελείωσε χωρίς τον συντελεστή c\n", 1},
  };
  // EXPECT rather than ASSERT lets the remaining rows run after a mismatch; `what` names the row
  // that failed.
  for (const auto& c : cases) {
    const outcome got = run_with(c.input);
    EXPECT_EQ(got.output, c.output) << c.what;
    EXPECT_EQ(got.errors, c.errors) << c.what;
    EXPECT_EQ(got.status, c.status) << c.what;
  }
}

// The input answers only the first prompt, so the cursor still stands after the prompt for b. The
// leading line feed moves the message off that line; the table above, with no terminal, expects
// none.
TEST(Dialogue, MessageAfterAnUnansweredPromptStartsOnItsOwnLineOnATerminal) {
  EXPECT_EQ(run_with("1\n", true).errors,
            "\nquadratic: η είσοδος τελείωσε χωρίς τον συντελεστή b\n");
}

// A sink that delivers nothing, like a full disk.
class failing_sink final : public quadratic::text_sink {
 public:
  void write(std::string_view) override {}
  // write returns nothing, so a failed delivery shows only here.
  bool flush() override { return false; }
  std::string failure_reason() const override { return "No space left on device"; }
};

// The input is valid and the errors sink works, so the failure can come only from the output. The
// message must end with the sink's own reason.
TEST(Dialogue, OutputThatCannotBeWrittenIsAFailure) {
  quadratic::string_source source("1\n-3\n2\n");
  failing_sink output;
  quadratic::string_sink errors;
  EXPECT_EQ(quadratic::run_dialogue(source, output, errors), quadratic::exit_io_error);
  EXPECT_EQ(errors.text(),
            "quadratic: σφάλμα εγγραφής στην τυπική έξοδο: No space left on device\n");
}

TEST(PrintableText, EscapesWhatCouldDriveTheTerminal) {
  // The literal "\xC2\x9B" is split before "2J" because a hex escape takes every hex digit that
  // follows, and 2 is one. The NUL row gives its length, 4, since the string would otherwise end
  // at the zero byte.
  const std::pair<std::string, std::string> cases[] = {
      {"1,5", "1,5"},
      {"αβγ ١٢", "αβγ ١٢"},
      {"\x1b[31mred", "\\x1B[31mred"},
      {"a\tb\rc\x7f", "a\\tb\\rc\\x7F"},
      {"\xC2\x9B"
       "2J",
       "\\u009B2J"},                  // the one-byte control sequence introducer
      {"\u202Eevil", "\\u202Eevil"},  // right-to-left override
      {"back\\slash", "back\\\\slash"},
      {"\xFF\xC0\xAF", "\\xFF\\xC0\\xAF"},
      {std::string("nul\0", 4), "nul\\x00"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(quadratic::printable_text(text), shown);
}

TEST(PrintableText, CutsALongTextShort) {
  const std::string text(1 << 20, '9');
  // 1 << 20 nines and the x make 1048577 bytes: the count covers the whole text, not the part left
  // out.
  EXPECT_EQ(quadratic::printable_text(text + "x", 5), "99999… (1048577 bytes)");
  // A text that fits exactly gets neither the ellipsis nor the byte count.
  EXPECT_EQ(quadratic::printable_text(std::string(5, '9'), 5), "99999");
  // Escapes count by the room they take, so a message stays short whatever
  // was typed.
  EXPECT_EQ(quadratic::printable_text(std::string(100, '\x1b'), 8), "\\x1B\\x1B… (100 bytes)");
}

}  // namespace
