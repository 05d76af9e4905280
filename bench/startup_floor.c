/* The floor for one run: a minimal static C program that reads the three
   lines of the typical run and writes the very bytes the program writes for
   them. Whatever quadratic spends beyond this is its own start-up and work. */
#include <string.h>
#include <unistd.h>

#include "../tests/support/dialogue_text.h"

static const char output[] = DIALOGUE_TYPICAL_RUN;

int main(void) {
  char input[4096];
  size_t have = 0;
  ssize_t got;
  while (have < sizeof input && (got = read(0, input + have, sizeof input - have)) > 0) {
    have += (size_t)got;
  }
  return write(1, output, sizeof output - 1) == (ssize_t)(sizeof output - 1) ? 0 : 1;
}
