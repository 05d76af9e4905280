#include <unistd.h>

#include "dialogue.h"

int main() {
  // Output is buffered between prompts; a message on standard error is one
  // write anyway.
  char output_buffer[4096];
  quadratic::descriptor_source input(STDIN_FILENO);
  quadratic::descriptor_sink output(STDOUT_FILENO, output_buffer);
  quadratic::descriptor_sink errors(STDERR_FILENO, {});
  return quadratic::run_dialogue(input, output, errors);
}
