// A console that speaks UTF-16, as the Windows console does: typed text
// comes in as UTF-16 units and leaves as UTF-8 lines; text goes out as UTF-8
// and reaches the console as UTF-16, in pieces of bounded size. Only the two
// calls that move units are the system's (ReadConsoleW, WriteConsoleW, in
// the Windows file); everything else is here, where tests reach it on any
// system.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "console.h"

namespace quadratic {

// UTF-16 units as UTF-8. A surrogate without its other half becomes the
// three bytes it would have in UTF-8, which are not well-formed UTF-8: the
// text then is not a number, and the message shows those bytes.
void append_utf16_as_utf8(std::string& out, std::u16string_view units);

// The characters of `text` as UTF-16 units into `out`, which has room for
// text.size() units. A sequence cut off at the end is left unread unless
// `final`; bytes that are not UTF-8 become U+FFFD, as the console shows
// them. Returns the units written; `text` keeps what was left.
std::size_t utf8_to_utf16(std::string_view& text, char16_t* out, bool final);

class utf16_console_source : public stream_source {
 protected:
  // Reads at most `room` units; returns how many (0: the console is
  // closed), or -1 with an errno value in `error`.
  virtual long read_units(char16_t* into, std::size_t room, int& error) = 0;

 private:
  long read_some(char* into, std::size_t room, int& error) final;

  std::string converted_;        // UTF-8 read from the console, not yet handed out
  char16_t high_surrogate_ = 0;  // half a pair, held for its other half
  bool at_line_start_ = true;
  bool ended_ = false;
};

class utf16_console_sink : public text_sink {
 public:
  // Text is converted and written in pieces of this many bytes at most, so
  // that a long line costs no more memory than a short one.
  static constexpr std::size_t piece = 1 << 14;

  void write(std::string_view text) final;
  bool flush() final;
  std::string failure_reason() const final { return describe_system_error(error_); }
  bool is_terminal() const final { return true; }

 protected:
  // Writes all `count` units; returns 0, or an errno value.
  virtual int write_units(const char16_t* units, std::size_t count) = 0;

 private:
  void write_pending(bool final);

  std::string pending_;  // UTF-8 not yet written, at most `piece` bytes
  int error_ = 0;
};

// Whether to ask for a key before the program ends: only when its console
// is its own alone (a double-click made it, and closes it with the program),
// and only when it reads and writes that console; never with pipes or
// files, nor on a console shared with a shell.
inline bool pause_before_exit(unsigned long processes_on_console, bool input_is_console,
                              bool output_is_console) {
  return processes_on_console == 1 && input_is_console && output_is_console;
}

// What the program then asks, as Windows' own pause does.
inline constexpr std::string_view pause_prompt =
    "Πατήστε ένα πλήκτρο για να κλείσει το παράθυρο . . . ";

}  // namespace quadratic
