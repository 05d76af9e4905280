// Lines of input: from a string in tests, from a descriptor (a pipe, a
// file, a terminal), or from a UTF-16 console (utf16_console.h). A line ends
// with a line feed, or a carriage return and a line feed, neither of which
// is part of it; a last line with no line end is a line all the same.
#pragma once

#include <cstddef>
#include <string_view>

#include "console/line_text.h"
#include "platform/system_calls.h"

namespace quadratic {

enum class read_status {
  line,
  end_of_input,
  failure,
  no_memory,    // the line does not fit in the memory there is
  interrupted,  // Ctrl+C at a Windows console
};

class line_source {
 public:
  virtual ~line_source() = default;
  virtual read_status read_line(line_text& line) = 0;
  // Why reading failed: an errno value.
  virtual int failure() const { return 0; }
  // Done reading: bytes read ahead of the last line returned go back where
  // that can be done (a file's offset), for whoever reads the input next.
  virtual void give_back_unread() {}
};

// Lines cut from a stream of bytes that arrives in pieces.
class stream_source : public line_source {
 public:
  read_status read_line(line_text& line) final;
  int failure() const final { return error_; }
  void give_back_unread() final;

 protected:
  // Reads at most `room` bytes into `into`: how many (0 at the end of
  // input), or minus an errno value, as the system calls say it.
  virtual long read_some(char* into, std::size_t room) = 0;
  // Told once, when a line has grown long: more of it is coming.
  virtual void expect_long_line() {}
  // Puts the last `count` bytes read back, where the stream can.
  virtual void step_back(std::size_t) {}

 private:
  read_status take_line(line_text& line, std::size_t line_feed);
  read_status take_last_line(line_text& line);
  bool hand_over(line_text& line, std::size_t length, std::size_t line_feed);
  bool read_more();

  line_text pending_;        // read; what comes before start_ is returned
  std::size_t start_ = 0;    // where the next line starts in pending_
  std::size_t scanned_ = 0;  // bytes of pending_ known to hold no line feed
  line_feed_finder finder_;  // and the digit runs in them
  bool at_end_ = false;
  bool long_line_told_ = false;
  int error_ = 0;
};

class descriptor_source final : public stream_source {
 public:
  explicit descriptor_source(int descriptor, descriptor_calls& calls = system_calls())
      : descriptor_(descriptor), calls_(calls) {}

 private:
  long read_some(char* into, std::size_t room) override;
  void expect_long_line() override { calls_.expect_long_input(descriptor_); }
  void step_back(std::size_t count) override { calls_.step_back(descriptor_, count); }

  int descriptor_;
  descriptor_calls& calls_;
};

}  // namespace quadratic
