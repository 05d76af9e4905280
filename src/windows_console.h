// The Windows console, when standard input or output is one. A console
// speaks UTF-16: text goes out through WriteConsoleW and typed text comes in
// through ReadConsoleW, so that Greek letters and other scripts' digits show
// and arrive as they are whatever the console's code page. Pipes and files
// stay plain UTF-8 bytes and do not come here.
#pragma once

#if defined(_WIN32)

#include <string>
#include <string_view>

#include "console.h"

namespace quadratic {

// The console behind a standard handle, or nullptr when it is not one.
void* console_handle(unsigned long standard_handle);

class console_sink final : public text_sink {
 public:
  explicit console_sink(void* console) : console_(console) {}
  void write(std::string_view text) override { pending_.append(text); }
  bool flush() override;
  std::string failure_reason() const override { return "WriteConsoleW failed"; }
  bool is_terminal() const override { return true; }

 private:
  void* console_;
  std::string pending_;  // UTF-8, written out whole at each flush
  bool failed_ = false;
};

class console_source final : public stream_source {
 public:
  explicit console_source(void* console) : console_(console) {}

 private:
  long read_some(char* into, std::size_t room, std::size_t buffered, int& error) override;

  void* console_;
  std::string converted_;       // UTF-8 read from the console, not yet handed out
  wchar_t high_surrogate_ = 0;  // half a pair, read before its other half
};

}  // namespace quadratic

#endif
