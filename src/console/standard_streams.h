// The program's standard input, output and error as a line source and two
// sinks: a UTF-16 console where the system has one (Windows), descriptors
// everywhere else.
#pragma once

#include <memory>

#include "console/line_source.h"
#include "console/text_sink.h"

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
  std::unique_ptr<line_source> input_;
  std::unique_ptr<text_sink> output_;
  std::unique_ptr<text_sink> errors_;
};

}  // namespace quadratic
