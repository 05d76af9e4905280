// Whole runs as a user meets them: the input, and the exact output, message
// on standard error and exit status. The dialogue's in-process table and the
// end-to-end table (the built program on every target) both run these rows.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "dialogue_text.h"

struct run_case {
  const char* what;  // a test name: letters, digits and underscores
  std::string input;
  std::string output;
  int status;
  std::string errors = "";
};

inline void PrintTo(const run_case& c, std::ostream* out) { *out << c.what; }

inline const std::vector<run_case>& shared_runs() {
  using namespace dialogue_text;
  static const std::vector<run_case> runs = {
      // Line ends and blanks.
      {"typical", "1\n-3\n2\n", run("1", "-3", "2", typical_report), 0},
      {"crlf", "1\r\n-3\r\n2\r\n", run("1", "-3", "2", typical_report), 0},
      {"no_final_line_end", "1\n-3\n2", run("1", "-3", "2", typical_report), 0},
      {"cr_ending_the_last_line", "1\n-3\n2\r", run("1", "-3", "2\r", typical_report), 0},
      {"blanks_stay_in_the_echo", "1\n  -3\n2 \n", run("1", "  -3", "2 ", typical_report), 0},
      {"lines_after_the_third_are_not_read", "1\n-3\n2\nrest\n",
       run("1", "-3", "2", typical_report), 0},
      // The echo shows the texts as typed; the report uses their values.
      {"echo_as_typed_value_converted", "1e0\n-3_0\n2\n",
       run("1e0", "-3_0", "2", two_roots("892.0", "0.06681547693192158", "29.93318452306808")), 0},
      {"unicode_digits_and_blanks", "١\n\u00A0-٣\n２\n", run("١", "\u00A0-٣", "２", typical_report),
       0},
      // Cases of the report.
      {"indeterminate", "0\n0\n0\n", run("0", "0", "0", indeterminate), 0},
      {"complex_roots", "1\n2\n5\n",
       run("1", "2", "5",
           two_roots("-16.0", "(-1.0000000000000002-2j)", "(-0.9999999999999999+2j)")),
       0},
      {"complex_roots_of_minus_4", "1\n0\n1\n",
       run("1", "0", "1",
           two_roots("-4.0", "(-6.123233995736766e-17-1j)", "(6.123233995736766e-17+1j)")),
       0},
      // Overflow where the formula has it, grouped as written: 4·a is
      // infinite, so d = 0 − (inf · −1e−308) is inf and both roots inf/inf
      // (4·(a·c) would give d = 4 and roots of −0.0); b·b is infinite, so
      // the roots are the infinities themselves.
      {"four_a_overflows", "1e308\n0\n-1e-308\n",
       run("1e308", "0", "-1e-308", two_roots("inf", "nan", "nan")), 0},
      {"b_squared_overflows", "1\n1e200\n1\n",
       run("1", "1e200", "1", two_roots("inf", "-inf", "inf")), 0},
      // 4·a·c overflows to inf and d is -inf: its root is the real inf,
      // divided by 2·a, which is finite though 3·a would not be.
      {"discriminant_minus_infinity", "7e307\n0\n1e300\n",
       run("7e307", "0", "1e300", two_roots("-inf", "-inf", "inf")), 0},
      // Texts that are not numbers: the first in the order a, b, c is named.
      // A decimal comma, as Greek writes it, is not read; the message shows
      // the text with a point.
      {"decimal_comma", "1\n1,5\n2\n", until_echo("1", "1,5", "2"), 1,
       message::not_a_number("b", "1,5", "εδώ η υποδιαστολή γράφεται με τελεία: 1.5")},
      {"decimal_comma_in_other_digits", "1\n-3\n\u00A0٢,٥\n", until_echo("1", "-3", "\u00A0٢,٥"), 1,
       message::not_a_number("c", "\u00A0٢,٥", "εδώ η υποδιαστολή γράφεται με τελεία: \u00A0٢.٥")},
      // Other characters that look like the ones the grammar reads: named,
      // with the text as it would read. Only a text that one replaced
      // character makes a number gets the hint.
      {"minus_sign", "1\n\u22123\n2\n", until_echo("1", "\u22123", "2"), 1,
       message::not_a_number("b", "\u22123",
                             "το μείον γράφεται με «-», όχι με το μαθηματικό μείον U+2212: -3")},
      {"en_dash_in_the_exponent", "1e\u20135\n-3\n2\n", until_echo("1e\u20135", "-3", "2"), 1,
       message::not_a_number("a", "1e\u20135",
                             "το μείον γράφεται με «-», όχι με τη μικρή παύλα U+2013: 1e-5")},
      {"fullwidth_sign_and_point", "\uFF0B１\n-3\n１\uFF0E５\n",
       until_echo("\uFF0B１", "-3", "１\uFF0E５"), 1,
       message::not_a_number("a", "\uFF0B１",
                             "το συν γράφεται με «+», όχι με το συν πλήρους πλάτους U+FF0B: +１")},
      {"fullwidth_minus", "1\n\uFF0D３\n2\n", until_echo("1", "\uFF0D３", "2"), 1,
       message::not_a_number(
           "b", "\uFF0D３",
           "το μείον γράφεται με «-», όχι με το μείον πλήρους πλάτους U+FF0D: -３")},
      {"arabic_decimal_separator", "1\n-3\n١٫٥\n", until_echo("1", "-3", "١٫٥"), 1,
       message::not_a_number(
           "c", "١٫٥",
           "η υποδιαστολή γράφεται με τελεία «.», όχι με την αραβική υποδιαστολή U+066B: "
           "١.٥")},
      {"two_look_alikes", "\u22121e\u22125\n-3\n2\n", until_echo("\u22121e\u22125", "-3", "2"), 1,
       message::not_a_number("a", "\u22121e\u22125")},
      {"dash_that_makes_no_number", "1\u20135\n-3\n2\n", until_echo("1\u20135", "-3", "2"), 1,
       message::not_a_number("a", "1\u20135")},
      // Files that Windows editors and shells write: UTF-8 with a byte order
      // mark (Notepad), UTF-16 (Windows PowerShell's `>`), with or without
      // its mark.
      {"byte_order_mark", "\uFEFF1\n-3\n2\n", until_echo("\uFEFF1", "-3", "2"), 1,
       message::byte_order_mark},
      {"utf16_with_its_mark",
       std::string("\xFF\xFE"
                   "1\0\r\0\n\0-\0"
                   "3\0\r\0\n\0"
                   "2\0\r\0\n\0",
                   22),
       until_echo(std::string("\xFF\xFE"
                              "1\0\r\0",
                              6),
                  std::string("\0-\0"
                              "3\0\r\0",
                              7),
                  std::string("\0"
                              "2\0\r\0",
                              5)),
       1, message::utf16},
      {"utf16_without_a_mark",
       std::string("1\0\n\0-\0"
                   "3\0\n\0"
                   "2\0\n\0",
                   14),
       until_echo(std::string("1\0", 2),
                  std::string("\0-\0"
                              "3\0",
                              5),
                  std::string("\0"
                              "2\0",
                              3)),
       1, message::utf16},
      {"utf16_big_endian_without_a_mark",
       std::string("\0"
                   "1\0\n\0-\0"
                   "3\0\n\0"
                   "2\0\n",
                   14),
       until_echo(std::string("\0"
                              "1\0",
                              3),
                  std::string("\0-\0"
                              "3\0",
                              5),
                  std::string("\0"
                              "2\0",
                              3)),
       1, message::utf16},
      // A first line of one character and a zero byte, and lines that are
      // plainly not UTF-16 after it: too little to name UTF-16.
      {"one_character_and_nul", std::string("1\0\n12\n3\n", 8),
       until_echo(std::string("1\0", 2), "12", "3"), 1, message::not_a_number("a", "1\\x00")},
      {"two_commas", "1,000,5\n-3\n2\n", until_echo("1,000,5", "-3", "2"), 1,
       message::not_a_number("a", "1,000,5")},
      {"first_failing_text_only", "x\ny\n2\n", until_echo("x", "y", "2"), 1,
       message::not_a_number("a", "x")},
      {"empty_line", "1\n2\n\n", until_echo("1", "2", ""), 1, message::not_a_number("c", "")},
      // Input cut short.
      {"no_input", "", greeting + prompt_a, 1, message::input_ended("a")},
      {"ends_before_b", "1\n", greeting + prompt_a + prompt_b, 1, message::input_ended("b")},
      {"ends_after_a_without_line_end", "1", greeting + prompt_a + prompt_b, 1,
       message::input_ended("b")},
      {"ends_before_c", "1\n2\n", greeting + prompt_a + prompt_b + prompt_c, 1,
       message::input_ended("c")},
      {"ends_after_b_without_line_end", "1\n2", greeting + prompt_a + prompt_b + prompt_c, 1,
       message::input_ended("c")},
      // Old Mac files end lines with CR alone: the whole input is one line.
      {"cr_only_line_ends", "1\r-3\r2\r", greeting + prompt_a + prompt_b, 1,
       message::input_ended_in_cr_only_lines("b")},
      // Bytes that are not UTF-8 and control characters: no typed byte
      // reaches the message raw.
      {"ends_inside_a_character", "1\n-3\n\xCE", until_echo("1", "-3", "\xCE"), 1,
       message::not_a_number("c", "\\xCE")},
      {"cut_sequence_before_line_end", "1\xE2\x80\n-3\n2\n", until_echo("1\xE2\x80", "-3", "2"), 1,
       message::not_a_number("a", "1\\xE2\\x80")},
      {"stray_continuation_byte", "\x80\n-3\n2\n", until_echo("\x80", "-3", "2"), 1,
       message::not_a_number("a", "\\x80")},
      {"overlong_form", "1\n\xC0\xB3\n2\n", until_echo("1", "\xC0\xB3", "2"), 1,
       message::not_a_number("b", "\\xC0\\xB3")},
      {"encoded_surrogate", "1\n\xED\xA0\x80\n2\n", until_echo("1", "\xED\xA0\x80", "2"), 1,
       message::not_a_number("b", "\\xED\\xA0\\x80")},
      {"nul_byte", std::string("1\n-3\0\n2\n", 8), until_echo("1", std::string("-3\0", 3), "2"), 1,
       message::not_a_number("b", "-3\\x00")},
      {"delete", "1\n-3\x7F\n2\n", until_echo("1", "-3\x7F", "2"), 1,
       message::not_a_number("b", "-3\\x7F")},
      {"lone_cr_inside_a_line", "1\r2\n-3\n2\n", until_echo("1\r2", "-3", "2"), 1,
       message::not_a_number("a", "1\\r2")},
      // What starts a new line or paragraph where a terminal shows it.
      {"line_and_paragraph_separators", "1\n2\u20285\u2029\n3\n",
       until_echo("1", "2\u20285\u2029", "3"), 1, message::not_a_number("b", "2\\u20285\\u2029")},
      // The C1 controls, U+0080 to U+009F, next line (U+0085) among them:
      // as code points, never as the bytes \x80 they are not.
      {"c1_controls", "1\n\u00802\u00855\u009F\n3\n", until_echo("1", "\u00802\u00855\u009F", "3"),
       1, message::not_a_number("b", "\\u00802\\u00855\\u009F")},
      {"byte_order_mark_inside", "1\n\uFEFF-3\n2\n", until_echo("1", "\uFEFF-3", "2"), 1,
       message::not_a_number("b", "\\uFEFF-3")},
      {"erase_screen_sequence", "1\n2\n\x1b[2Jx\n", until_echo("1", "2", "\x1b[2Jx"), 1,
       message::not_a_number("c", "\\x1B[2Jx")},
      {"terminal_title_sequence", "\x1b]0;owned\x07\n-3\n2\n",
       until_echo("\x1b]0;owned\x07", "-3", "2"), 1,
       message::not_a_number("a", "\\x1B]0;owned\\x07")},
  };
  return runs;
}

// Digits that a platform could change. Discriminants on which the C runtimes' pow(d, 0.5) misrounds
// (mingw-w64's for 3.9999999999999996 and 1.4212404879696693e-56, glibc's for 2.143990706144145e+30
// and 7.509870034266868e-51, both for 4.8564550021186006e+284): a = 1, b = 0, c = ∓d/4 makes the
// discriminant exactly ±d. Every build prints the correctly rounded roots, and the discriminant as
// specified, unfused.

// A run that reaches the two roots of a discriminant d.
inline run_case roots_run(const char* what, const std::string& a, const std::string& b,
                          const std::string& c, const std::string& d, const std::string& x1,
                          const std::string& x2) {
  using namespace dialogue_text;
  return {what, a + "\n" + b + "\n" + c + "\n", run(a, b, c, two_roots(d, x1, x2)), 0};
}

inline const std::vector<run_case>& probe_runs() {
  static const std::vector<run_case> runs = {
      // b·b is rounded before the subtraction: a fused multiply-add
      // would print 9.020562075079397e-19.
      roots_run("discriminant_not_fused", "1", "0.1", "0.0025", "1.734723475976807e-18",
                "-0.05000000065854451", "-0.04999999934145549"),
      roots_run("real_roots_of_4", "4e307", "0", "-2.5e-308", "3.9999999999999996", "-2.5e-308",
                "2.5e-308"),
      roots_run("real_roots_below_4", "1", "0", "-0.9999999999999999", "3.9999999999999996",
                "-0.9999999999999999", "0.9999999999999999"),
      roots_run("real_roots_e30", "1", "0", "-5.3599767653603624e+29", "2.143990706144145e+30",
                "-732118621902240.8", "732118621902240.8"),
      roots_run("real_roots_e284", "1", "0", "-1.2141137505296501e+284", "4.8564550021186006e+284",
                "-1.1018682999930846e+142", "1.1018682999930846e+142"),
      roots_run("complex_roots_below_4", "1", "0", "0.9999999999999999", "-3.9999999999999996",
                "(-6.123233995736765e-17-0.9999999999999999j)",
                "(6.123233995736765e-17+0.9999999999999999j)"),
      roots_run("complex_roots_e_minus_51", "1", "0", "1.877467508566717e-51",
                "-7.509870034266868e-51", "(-2.6531821755218386e-42-4.3329753156078755e-26j)",
                "(2.6531821755218386e-42+4.3329753156078755e-26j)"),
      roots_run("complex_roots_e_minus_56", "1", "0", "3.553101219924173e-57",
                "-1.4212404879696693e-56", "(-3.649930928582437e-45-5.960789561731041e-29j)",
                "(3.649930928582437e-45+5.960789561731041e-29j)"),
  };
  return runs;
}
