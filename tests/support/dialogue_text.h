/* The fixed texts of a run, as the tables, fuzz targets and benchmarks
   expect them; written here once, independently of the program's own. The
   literals are plain C, so that the C floor program of the start-up
   benchmark uses them too; C++ gets them as strings, with helpers that build
   reports and whole runs. */
#ifndef QUADRATIC_DIALOGUE_TEXT_H
#define QUADRATIC_DIALOGUE_TEXT_H

/* clang-format off */
#define DIALOGUE_GREETING \
  "Εύρεση των λύσεων της δευτεροβάθμιας εξίσωσης\n" \
  "Programa escrito por el equipo de desarrollo de quadratic, diciembre de 2026 ...\n" \
  "Επίλυση της εξίσωσης: a*x^2 + b*x + c = 0 \n"
/* Alpha after "για a", and two blanks after "c =". */
#define DIALOGUE_PROMPT_A "Δώστε για a έναν πραγματικό αριθμό, α = "
#define DIALOGUE_PROMPT_B "Δώστε για b έναν πραγματικό αριθμό, b = "
#define DIALOGUE_PROMPT_C "Δώστε για c έναν πραγματικό αριθμό, c =  "
#define DIALOGUE_ECHO_START "Λύνουμε την εξίσωση:  "

/* The report's lines; a value follows those that end in two blanks. */
#define DIALOGUE_INDETERMINATE "Η εξίσωση είναι αόριστη.\n"
#define DIALOGUE_IMPOSSIBLE "Η εξίσωση είναι αδύνατη.\n"
#define DIALOGUE_ONE_ROOT "Η εξίσωση έχει μια λύση, x =  "
#define DIALOGUE_DISCRIMINANT "Η διακρίνουσα είναι Δ =  "
#define DIALOGUE_DOUBLE_ROOT "Η εξίσωση έχει μια διπλή λύση. x =  "
#define DIALOGUE_TWO_REAL_ROOTS "Η εξίσωση έχει δύο πραγματικές λύσεις.\n"
#define DIALOGUE_COMPLEX_ROOTS \
  "Η εξίσωση δεν έχει πραγματικές λύσεις,...\n" \
  "έχει όμως δύο συζυγείς μιγαδικές λύσεις.\n"
#define DIALOGUE_X1 "x1 =  "
#define DIALOGUE_X2 "x2 =  "

#define DIALOGUE_TYPICAL_REPORT \
  DIALOGUE_DISCRIMINANT "1.0\n" DIALOGUE_TWO_REAL_ROOTS DIALOGUE_X1 "1.0\n" DIALOGUE_X2 "2.0\n"
/* The report when the discriminant overflows to -inf: real roots after the
   complex announcement. */
#define DIALOGUE_MINUS_INF_REPORT \
  DIALOGUE_DISCRIMINANT "-inf\n" DIALOGUE_COMPLEX_ROOTS DIALOGUE_X1 "-inf\n" DIALOGUE_X2 "inf\n"
#define DIALOGUE_CLOSING "ΤΕΛΟΣ ΠΡΟΓΡΑΜΜΑΤΟΣ\n"

/* The whole output of the typical run, 1, -3 and 2. */
#define DIALOGUE_TYPICAL_RUN \
  DIALOGUE_GREETING DIALOGUE_PROMPT_A DIALOGUE_PROMPT_B DIALOGUE_PROMPT_C DIALOGUE_ECHO_START \
  "1 *x^2 + ( -3 )*x + ( 2 ) = 0\n" DIALOGUE_TYPICAL_REPORT DIALOGUE_CLOSING
/* clang-format on */

#ifdef __cplusplus
#include <string>

namespace dialogue_text {

inline const std::string greeting = DIALOGUE_GREETING;
inline const std::string prompt_a = DIALOGUE_PROMPT_A;
inline const std::string prompt_b = DIALOGUE_PROMPT_B;
inline const std::string prompt_c = DIALOGUE_PROMPT_C;
inline const std::string closing = DIALOGUE_CLOSING;
inline const std::string indeterminate = DIALOGUE_INDETERMINATE;
inline const std::string impossible = DIALOGUE_IMPOSSIBLE;
inline const std::string one_root = DIALOGUE_ONE_ROOT;
inline const std::string discriminant = DIALOGUE_DISCRIMINANT;
inline const std::string double_root = DIALOGUE_DOUBLE_ROOT;
inline const std::string two_real_roots = DIALOGUE_TWO_REAL_ROOTS;
inline const std::string complex_roots = DIALOGUE_COMPLEX_ROOTS;
inline const std::string typical_report = DIALOGUE_TYPICAL_REPORT;
inline const std::string minus_inf_report = DIALOGUE_MINUS_INF_REPORT;

// The report of two roots x1 and x2 of the discriminant d: real ones, or
// complex ones (announced so) when d is negative.
inline std::string two_roots(const std::string& d, const std::string& x1, const std::string& x2) {
  return discriminant + d + "\n" + (d[0] == '-' ? complex_roots : two_real_roots) + DIALOGUE_X1 +
         x1 + "\n" DIALOGUE_X2 + x2 + "\n";
}

// Everything up to and including the echo line.
inline std::string until_echo(const std::string& a, const std::string& b, const std::string& c) {
  return greeting + prompt_a + prompt_b + prompt_c + DIALOGUE_ECHO_START + a + " *x^2 + ( " + b +
         " )*x + ( " + c + " ) = 0\n";
}

// The messages on standard error: one line each, after the program's name.
namespace message {

inline std::string line(const std::string& text) { return "quadratic: " + text + "\n"; }

// The text of a coefficient as the message shows it, and a hint after it
// where there is one.
inline std::string not_a_number(const std::string& name, const std::string& shown,
                                const std::string& hint = "") {
  return line("ο συντελεστής " + name + " δεν διαβάζεται ως αριθμός: «" + shown + "»" +
              (hint.empty() ? "" : " (" + hint + ")"));
}
inline std::string input_ended(const std::string& name) {
  return line("η είσοδος τελείωσε χωρίς τον συντελεστή " + name);
}
// Lines that end with CR alone, as in old Mac files: one line.
inline std::string input_ended_in_cr_only_lines(const std::string& name) {
  return line("η είσοδος τελείωσε χωρίς τον συντελεστή " + name +
              ": οι γραμμές της τελειώνουν με σκέτο CR, όπως στα παλιά αρχεία Mac· "
              "αποθηκεύστε το αρχείο με τέλη γραμμής LF ή CR LF");
}
inline std::string input_failed(const std::string& reason) {
  return line("σφάλμα ανάγνωσης της τυπικής εισόδου: " + reason);
}
inline std::string output_failed(const std::string& reason) {
  return line("σφάλμα εγγραφής στην τυπική έξοδο: " + reason);
}
inline std::string line_too_long(const std::string& name) {
  return line("η γραμμή του συντελεστή " + name + " είναι πολύ μεγάλη για τη διαθέσιμη μνήμη");
}
inline const std::string no_memory = line("δεν υπάρχει αρκετή μνήμη");
inline const std::string byte_order_mark = line(
    "η είσοδος αρχίζει με το σημάδι BOM (U+FEFF) του UTF-8, που δεν είναι μέρος αριθμού· "
    "αποθηκεύστε το αρχείο ως UTF-8 χωρίς BOM");
inline const std::string utf16 = line(
    "η είσοδος είναι σε UTF-16, ενώ το πρόγραμμα διαβάζει UTF-8· "
    "αποθηκεύστε το αρχείο ως UTF-8");

}  // namespace message

// A complete run: echo, report, closing line.
inline std::string run(const std::string& a, const std::string& b, const std::string& c,
                       const std::string& report) {
  return until_echo(a, b, c) + report + closing;
}

}  // namespace dialogue_text

#endif
#endif
