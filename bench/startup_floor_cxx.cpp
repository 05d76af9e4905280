// For information beside the dynamic floor: the C floor's work done by a
// minimal C++ program, its input kept in a std::string, so that it loads
// what any program built by g++ and linked dynamically loads (libstdc++,
// libm, libgcc_s) beside the C library.
#include <unistd.h>

#include <string>

#include "../tests/support/dialogue_text.h"

int main() {
  static const char output[] = DIALOGUE_TYPICAL_RUN;
  std::string input;
  char block[4096];
  ssize_t got;
  while ((got = read(0, block, sizeof block)) > 0)
    input.append(block, static_cast<std::size_t>(got));
  return write(1, output, sizeof output - 1) == static_cast<ssize_t>(sizeof output - 1) ? 0 : 1;
}
