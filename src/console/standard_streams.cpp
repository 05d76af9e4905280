#include "console/standard_streams.h"

#include "console/utf16_console.h"

namespace quadratic {

namespace {

std::unique_ptr<text_sink> open_sink(int descriptor, std::span<char> buffer) {
  if (console_calls* console = console_of(descriptor)) {
    return std::make_unique<utf16_console_sink>(*console);
  }
  return std::make_unique<descriptor_sink>(descriptor, buffer);
}

}  // namespace

standard_streams::standard_streams() {
  set_up_standard_streams();
  if (console_calls* console = console_of(standard_input)) {
    input_ = std::make_unique<utf16_console_source>(*console);
  } else {
    input_ = std::make_unique<descriptor_source>(standard_input);
  }
  output_ = open_sink(standard_output, output_buffer_);
  errors_ = open_sink(standard_error, {});
}

}  // namespace quadratic
