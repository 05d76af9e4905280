// A console that speaks UTF-16, as the Windows console does: typed text
// comes in as UTF-16 units and leaves as UTF-8 lines; text goes out as UTF-8
// and reaches the console as UTF-16, in pieces of bounded size. Only the two
// calls that move units are the system's (console_calls); everything else is
// here, where tests reach it on any system.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "console/line_source.h"
#include "console/text_sink.h"
#include "platform/system_calls.h"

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

class utf16_console_source final : public stream_source {
 public:
  explicit utf16_console_source(console_calls& console) : console_(console) {}

 private:
  long read_some(char* into, std::size_t room) override;

  console_calls& console_;

  std::string converted_;        // UTF-8 read from the console, not yet handed out
  char16_t high_surrogate_ = 0;  // half a pair, held for its other half
  bool at_line_start_ = true;
  bool ended_ = false;
};

class utf16_console_sink final : public text_sink {
 public:
  explicit utf16_console_sink(console_calls& console) : console_(console) {}

  // Text is converted and written in pieces of this many bytes at most, so
  // that a long line costs no more memory than a short one.
  static constexpr std::size_t piece = 1 << 14;

  void write(std::string_view text) override;
  bool flush() override;
  int failure() const override { return error_; }
  bool is_terminal() const override { return true; }

 private:
  void write_pending(bool final);

  console_calls& console_;

  std::string pending_;  // UTF-8 not yet written, at most `piece` bytes
  int error_ = 0;
};

}  // namespace quadratic
