/* The floor for one run: a minimal static C program that reads the three
   lines of the typical run and writes the very bytes the program writes for
   them. Whatever quadratic spends beyond this is its own start-up and work. */
#include <string.h>
#include <unistd.h>

static const char output[] =
    "Εύρεση των λύσεων της δευτεροβάθμιας εξίσωσης\n"
    "Programa escrito por el equipo de desarrollo de quadratic, diciembre de 2026 ...\n"
    "Επίλυση της εξίσωσης: a*x^2 + b*x + c = 0 \n"
    "Δώστε για a έναν πραγματικό αριθμό, α = "
    "Δώστε για b έναν πραγματικό αριθμό, b = "
    "Δώστε για c έναν πραγματικό αριθμό, c =  "
    "Λύνουμε την εξίσωση:  1 *x^2 + ( -3 )*x + ( 2 ) = 0\n"
    "Η διακρίνουσα είναι Δ =  1.0\n"
    "Η εξίσωση έχει δύο πραγματικές λύσεις.\n"
    "x1 =  1.0\n"
    "x2 =  2.0\n"
    "ΤΕΛΟΣ ΠΡΟΓΡΑΜΜΑΤΟΣ\n";

int main(void) {
  char input[4096];
  size_t have = 0;
  ssize_t got;
  while (have < sizeof input && (got = read(0, input + have, sizeof input - have)) > 0) {
    have += (size_t)got;
  }
  return write(1, output, sizeof output - 1) == (ssize_t)(sizeof output - 1) ? 0 : 1;
}
