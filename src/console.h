// The console: lines read from standard input and lines written to standard
// output, each behind a small interface so that the dialogue runs the same
// against strings in tests as against the terminal.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "line_text.h"
#include "number_text.h"
#include "platform.h"

namespace quadratic {

// Where text goes. Writes may be buffered; flush pushes them out.
class text_sink {
 public:
  virtual ~text_sink() = default;
  virtual void write(std::string_view text) = 0;
  // False once anything written could not be delivered.
  virtual bool flush() = 0;
  // Why delivery failed, for the error message.
  virtual std::string failure_reason() const { return {}; }
  // Whether a person watches this text on a terminal.
  virtual bool is_terminal() const { return false; }
};

class string_sink final : public text_sink {
 public:
  explicit string_sink(bool terminal = false) : terminal_(terminal) {}
  bool is_terminal() const override { return terminal_; }
  void write(std::string_view text) override { text_.append(text); }
  bool flush() override { return true; }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
  bool terminal_;
};

// Writes to a file descriptor, through the caller's buffer (an empty one
// writes straight through).
class descriptor_sink final : public text_sink {
 public:
  descriptor_sink(int descriptor, std::span<char> buffer, descriptor_calls& calls = system_calls())
      : descriptor_(descriptor), buffer_(buffer), calls_(calls) {}
  void write(std::string_view text) override;
  bool flush() override;
  std::string failure_reason() const override;
  bool is_terminal() const override;

 private:
  void write_through(std::string_view text);

  int descriptor_;
  std::span<char> buffer_;
  descriptor_calls& calls_;
  std::size_t buffered_ = 0;
  int error_ = 0;
};

// Why a system call failed, for a message: in Greek for the failures users
// meet, in the C library's words otherwise.
std::string describe_system_error(int error);

enum class read_status {
  line,
  end_of_input,
  failure,
  too_long,  // no memory for the line
};

// Lines of input. A line ends with a line feed, or a carriage return and a
// line feed, neither of which is part of it; a last line with no line end
// is a line all the same.
class line_source {
 public:
  virtual ~line_source() = default;
  virtual read_status read_line(line_text& line) = 0;
  virtual std::string failure_reason() const { return {}; }
  // Done reading: bytes read ahead of the last line returned go back where
  // that can be done (a file's offset), for whoever reads the input next.
  virtual void give_back_unread() {}
};

class string_source final : public line_source {
 public:
  explicit string_source(std::string_view input) : input_(input) {}
  read_status read_line(line_text& line) override;

 private:
  std::string_view input_;
};

// Lines cut from a stream of bytes that arrives in pieces.
class stream_source : public line_source {
 public:
  read_status read_line(line_text& line) final;
  std::string failure_reason() const final;
  void give_back_unread() final;

 protected:
  // Reads at most `room` bytes into `into`; returns how many (0 at the end
  // of input), or -1 with an errno value in `error`.
  virtual long read_some(char* into, std::size_t room, int& error) = 0;
  // Told once, when a line has grown long: more of it is coming.
  virtual void expect_long_line() {}
  // Puts the last `count` bytes read back, where the stream can.
  virtual void step_back(std::size_t) {}

 private:
  line_text pending_;        // read; what comes before start_ is returned
  std::size_t start_ = 0;    // where the next line starts in pending_
  std::size_t scanned_ = 0;  // bytes of pending_ known to hold no line feed
  bool at_end_ = false;
  bool long_line_told_ = false;
  int error_ = 0;
};

class descriptor_source final : public stream_source {
 public:
  explicit descriptor_source(int descriptor, descriptor_calls& calls = system_calls())
      : descriptor_(descriptor), calls_(calls) {}

 private:
  long read_some(char* into, std::size_t room, int& error) override;
  void expect_long_line() override { calls_.expect_long_input(descriptor_); }
  void step_back(std::size_t count) override { calls_.step_back(descriptor_, count); }

  int descriptor_;
  descriptor_calls& calls_;
};

// The items of an output line, each written in its text form.
void write_item(text_sink& out, std::string_view text);
void write_item(text_sink& out, real x);

// One line: the items separated by single blanks, then the line end.
template <class First, class... Rest>
void write_line(text_sink& out, const First& first, const Rest&... rest) {
  write_item(out, first);
  ((out.write(" "), write_item(out, rest)), ...);
  out.write("\n");
}

}  // namespace quadratic
