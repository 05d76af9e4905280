// The program's standard input, output and error as a line source and two
// sinks: a UTF-16 console where the system has one (Windows), descriptors
// everywhere else.
#pragma once

#include <optional>
#include <span>

#include "console/line_source.h"
#include "console/text_sink.h"
#include "console/utf16_console.h"

namespace quadratic {

class standard_streams {
 public:
  standard_streams();
  standard_streams(const standard_streams&) = delete;
  standard_streams& operator=(const standard_streams&) = delete;

  line_source& input() { return *input_; }
  text_sink& output() { return *output_; }
  text_sink& errors() { return *errors_; }

 private:
  // Output is buffered between prompts; a message on standard error is one
  // write anyway.
  char output_buffer_[4096];
  // Each stream is a console or a descriptor, held in place: a run's start
  // allocates nothing for them.
  std::optional<utf16_console_source> console_input_;
  std::optional<descriptor_source> descriptor_input_;
  std::optional<utf16_console_sink> console_output_, console_errors_;
  std::optional<descriptor_sink> descriptor_output_, descriptor_errors_;
  line_source* input_;
  text_sink* output_;
  text_sink* errors_;
};

}  // namespace quadratic
