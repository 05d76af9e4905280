/* The fixed texts of a run, as the tables, fuzz targets and benchmarks
   expect them; written here once, independently of the program's own. The
   literals are plain C, so that the C floor program of the start-up
   benchmark uses them too; C++ gets them as strings, with helpers that build
   whole runs. */
#ifndef QUADRATIC_DIALOGUE_TEXT_H
#define QUADRATIC_DIALOGUE_TEXT_H

#define DIALOGUE_GREETING                                                                   \
  "Εύρεση των λύσεων της δευτεροβάθμιας εξίσωσης\n" \
  "Programa escrito por el equipo de desarrollo de quadratic, diciembre de 2026 ...\n"      \
  "Επίλυση της εξίσωσης: a*x^2 + b*x + c = 0 \n"
/* Alpha after "για a", and two blanks after "c =". */
#define DIALOGUE_PROMPT_A "Δώστε για a έναν πραγματικό αριθμό, α = "
#define DIALOGUE_PROMPT_B "Δώστε για b έναν πραγματικό αριθμό, b = "
#define DIALOGUE_PROMPT_C "Δώστε για c έναν πραγματικό αριθμό, c =  "
#define DIALOGUE_ECHO_START "Λύνουμε την εξίσωση:  "
#define DIALOGUE_TYPICAL_REPORT                                              \
  "Η διακρίνουσα είναι Δ =  1.0\n"                         \
  "Η εξίσωση έχει δύο πραγματικές λύσεις.\n" \
  "x1 =  1.0\n"                                                              \
  "x2 =  2.0\n"
#define DIALOGUE_CLOSING "ΤΕΛΟΣ ΠΡΟΓΡΑΜΜΑΤΟΣ\n"

/* The whole output of the typical run, 1, -3 and 2. */
#define DIALOGUE_TYPICAL_RUN                                                                  \
  DIALOGUE_GREETING DIALOGUE_PROMPT_A DIALOGUE_PROMPT_B DIALOGUE_PROMPT_C DIALOGUE_ECHO_START \
      "1 *x^2 + ( -3 )*x + ( 2 ) = 0\n" DIALOGUE_TYPICAL_REPORT DIALOGUE_CLOSING

#ifdef __cplusplus
#include <string>

namespace dialogue_text {

inline const std::string greeting = DIALOGUE_GREETING;
inline const std::string prompt_a = DIALOGUE_PROMPT_A;
inline const std::string prompt_b = DIALOGUE_PROMPT_B;
inline const std::string prompt_c = DIALOGUE_PROMPT_C;
inline const std::string closing = DIALOGUE_CLOSING;
inline const std::string typical_report = DIALOGUE_TYPICAL_REPORT;

// Everything up to and including the echo line.
inline std::string until_echo(const std::string& a, const std::string& b, const std::string& c) {
  return greeting + prompt_a + prompt_b + prompt_c + DIALOGUE_ECHO_START + a + " *x^2 + ( " + b +
         " )*x + ( " + c + " ) = 0\n";
}

// A complete run: echo, report, closing line.
inline std::string run(const std::string& a, const std::string& b, const std::string& c,
                       const std::string& report) {
  return until_echo(a, b, c) + report + closing;
}

}  // namespace dialogue_text

#endif
#endif
