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
  descriptor_sink(int descriptor, std::span<char> buffer)
      : descriptor_(descriptor), buffer_(buffer) {}
  void write(std::string_view text) override;
  bool flush() override;
  std::string failure_reason() const override;
  bool is_terminal() const override;

 private:
  void write_through(std::string_view text);

  int descriptor_;
  std::span<char> buffer_;
  std::size_t buffered_ = 0;
  int error_ = 0;
};

enum class read_status { line, end_of_input, failure };

// Lines of input. A line ends with a line feed, or a carriage return and a
// line feed, neither of which is part of it; a last line with no line end
// is a line all the same.
class line_source {
 public:
  virtual ~line_source() = default;
  virtual read_status read_line(line_text& line) = 0;
  virtual std::string failure_reason() const { return {}; }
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

 protected:
  // Reads at most `room` bytes into `into`; returns how many (0 at the end
  // of input), or -1 with an errno value in `error`.
  virtual long read_some(char* into, std::size_t room, int& error) = 0;
  // Told once, when a line has grown long: more of it is coming.
  virtual void expect_long_line() {}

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
  explicit descriptor_source(int descriptor) : descriptor_(descriptor) {}

 private:
  long read_some(char* into, std::size_t room, int& error) override;
  void expect_long_line() override { expect_long_input(descriptor_); }

  int descriptor_;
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
