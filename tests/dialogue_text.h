// The fixed texts of a run, to build expected outputs from.
#pragma once

#include <string>

namespace dialogue_text {

inline const std::string greeting =
    "Εύρεση των λύσεων της δευτεροβάθμιας εξίσωσης\n"
    "Programa escrito por el equipo de desarrollo de quadratic, diciembre de 2026 ...\n"
    "Επίλυση της εξίσωσης: a*x^2 + b*x + c = 0 \n";
inline const std::string prompt_a = "Δώστε για a έναν πραγματικό αριθμό, α = ";
inline const std::string prompt_b = "Δώστε για b έναν πραγματικό αριθμό, b = ";
inline const std::string prompt_c = "Δώστε για c έναν πραγματικό αριθμό, c =  ";
inline const std::string closing = "ΤΕΛΟΣ ΠΡΟΓΡΑΜΜΑΤΟΣ\n";

// Everything up to and including the echo line.
inline std::string until_echo(const std::string& a, const std::string& b, const std::string& c) {
  return greeting + prompt_a + prompt_b + prompt_c + "Λύνουμε την εξίσωση:  " + a + " *x^2 + ( " +
         b + " )*x + ( " + c + " ) = 0\n";
}

// A complete run: echo, report, closing line.
inline std::string run(const std::string& a, const std::string& b, const std::string& c,
                       const std::string& report) {
  return until_echo(a, b, c) + report + closing;
}

inline const std::string typical_report =
    "Η διακρίνουσα είναι Δ =  1.0\n"
    "Η εξίσωση έχει δύο πραγματικές λύσεις.\n"
    "x1 =  1.0\n"
    "x2 =  2.0\n";

}  // namespace dialogue_text
