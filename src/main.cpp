// The program: the dialogue on the standard streams, as this system has them.
#include "console/standard_streams.h"
#include "dialogue/dialogue.h"
#include "platform/system_calls.h"

int main() {
  int status;
  {
    quadratic::standard_streams streams;
    status = quadratic::run_dialogue(streams.input(), streams.output(), streams.errors());
  }
  // Ctrl+C ends the program at once, as it ends any console program.
  if (status != quadratic::exit_interrupted) quadratic::pause_if_console_is_ours();
  return status;
}
