// Where text goes: a descriptor (a pipe, a file, a terminal), or a UTF-16
// console (utf16_console.h); in tests, a string. Writes may be buffered;
// flush pushes them out.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "platform/system_calls.h"

namespace quadratic {

class text_sink {
 public:
  virtual ~text_sink() = default;
  virtual void write(std::string_view text) = 0;
  // False once anything written could not be delivered.
  virtual bool flush() = 0;
  // Why delivery failed: an errno value, 0 while nothing failed.
  virtual int failure() const { return 0; }
  // Whether a person watches this text on a terminal.
  virtual bool is_terminal() const { return false; }
};

// Writes to a file descriptor, through the caller's buffer (an empty one
// writes straight through).
class descriptor_sink final : public text_sink {
 public:
  descriptor_sink(int descriptor, std::span<char> buffer, descriptor_calls& calls = system_calls())
      : descriptor_(descriptor), buffer_(buffer), calls_(calls) {}
  void write(std::string_view text) override;
  bool flush() override;
  int failure() const override { return error_; }
  bool is_terminal() const override;

 private:
  void write_through(std::string_view text);

  int descriptor_;
  std::span<char> buffer_;
  descriptor_calls& calls_;
  std::size_t buffered_ = 0;
  int error_ = 0;
};

}  // namespace quadratic
