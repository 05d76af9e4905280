#include <unistd.h>

#include "dialogue.h"

int main() {
  quadratic::descriptor_source input(STDIN_FILENO);
  quadratic::descriptor_sink output(STDOUT_FILENO);
  quadratic::descriptor_sink errors(STDERR_FILENO);
  return quadratic::run_dialogue(input, output, errors, isatty(STDOUT_FILENO) == 1);
}
