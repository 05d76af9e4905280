/*
 * Uses the console object for a stream where console_of gives one, the descriptor object
 * otherwise, and points input_, output_ and errors_ at what was built.
 */
#include "console/standard_streams.h"

namespace quadratic {

namespace {

// Fills one of the caller's two optionals, which owns the sink; the returned reference holds only
// while that optional keeps its value.
text_sink& open_sink(int descriptor, std::span<char> buffer,
                     std::optional<utf16_console_sink>& console_sink,
                     std::optional<descriptor_sink>& plain_sink) {
  if (console_calls* console = console_of(descriptor)) return console_sink.emplace(*console);
  return plain_sink.emplace(descriptor, buffer);
}

}  // namespace

standard_streams::standard_streams() {
  set_up_standard_streams();
  if (console_calls* console = console_of(standard_input)) {
    input_ = &console_input_.emplace(*console);
  } else {
    input_ = &descriptor_input_.emplace(standard_input);
  }
  output_ = &open_sink(standard_output, output_buffer_, console_output_, descriptor_output_);
  errors_ = &open_sink(standard_error, {}, console_errors_, descriptor_errors_);
}

}  // namespace quadratic
