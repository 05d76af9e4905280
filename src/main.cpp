#include "dialogue.h"

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <memory>

#include "windows_console.h"
#else
#include <unistd.h>
#endif

namespace {

#if defined(_WIN32)
// Bytes in and out as they are: line ends are the dialogue's business, not
// the C runtime's. A console is spoken to in UTF-16 instead.
std::unique_ptr<quadratic::line_source> open_input() {
  _setmode(0, _O_BINARY);
  if (void* console = quadratic::console_handle(STD_INPUT_HANDLE)) {
    return std::make_unique<quadratic::console_source>(console);
  }
  return std::make_unique<quadratic::descriptor_source>(0);
}

std::unique_ptr<quadratic::text_sink> open_output(int descriptor, unsigned long standard_handle,
                                                  std::span<char> buffer) {
  _setmode(descriptor, _O_BINARY);
  if (void* console = quadratic::console_handle(standard_handle)) {
    return std::make_unique<quadratic::console_sink>(console);
  }
  return std::make_unique<quadratic::descriptor_sink>(descriptor, buffer);
}
#endif

}  // namespace

int main() {
  // Output is buffered between prompts; a message on standard error is one
  // write anyway.
  char output_buffer[4096];
#if defined(_WIN32)
  const auto input = open_input();
  const auto output = open_output(1, STD_OUTPUT_HANDLE, output_buffer);
  const auto errors = open_output(2, STD_ERROR_HANDLE, {});
  return quadratic::run_dialogue(*input, *output, *errors);
#else
  quadratic::descriptor_source input(STDIN_FILENO);
  quadratic::descriptor_sink output(STDOUT_FILENO, output_buffer);
  quadratic::descriptor_sink errors(STDERR_FILENO, {});
  return quadratic::run_dialogue(input, output, errors);
#endif
}
