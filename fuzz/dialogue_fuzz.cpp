// Any bytes as the whole input of a run: the output starts with the
// greeting, a run that writes the closing line succeeds, and one that does
// not fails with a message. The same run through descriptors whose reads
// and writes come in pieces, interrupted or would-block (steps taken from
// the first bytes), writes the very same bytes with the same status; and so
// does a run typed at a Windows console, in UTF-16 pieces that split
// surrogate pairs, when the bytes are UTF-8 a console can deliver.
#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/line_source.h"
#include "console/text_sink.h"
#include "console/utf16_console.h"
#include "dialogue/dialogue.h"
#include "dialogue_text.h"
#include "fuzz_check.h"
#include "scripted_calls.h"
#include "string_streams.h"
#include "text/utf8.h"

namespace {

// A step for one call from a byte: mostly short pieces, now and then an
// interrupted or would-block call.
long step_from(std::uint8_t byte) {
  switch (byte % 8) {
    case 0:
      return -EINTR;
    case 1:
      return -EAGAIN;
    default:
      return 1 + byte / 8;
  }
}

// The bytes as a console delivers them, in pieces of UTF-16 units sized by
// `sizes`; nothing when they are not UTF-8, or hold what a console reads as
// a key of its own (Ctrl+Z ends the input, a lone NUL is Ctrl+C).
std::vector<std::u16string> console_pieces(std::string_view bytes, const std::uint8_t* sizes,
                                           std::size_t size_count) {
  std::u16string units;
  for (std::size_t pos = 0; pos < bytes.size();) {
    const char32_t cp = quadratic::decode_utf8(bytes, pos);
    if (cp == quadratic::not_well_formed || cp == 0 || cp == 0x1A) return {};
    if (cp >= 0x10000) {
      units += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
      units += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
      units += static_cast<char16_t>(cp);
    }
  }
  std::vector<std::u16string> pieces;
  for (std::size_t at = 0, i = 0; at < units.size(); ++i) {
    const std::size_t take = size_count == 0 ? units.size() : 1 + sizes[i % size_count] % 32;
    pieces.push_back(units.substr(at, take));
    at += take;
  }
  return pieces;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quadratic;
  using dialogue_text::closing;
  using dialogue_text::greeting;

  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  string_source input(bytes);
  const bool errors_on_terminal = size % 3 == 0;
  string_sink output(size % 2 == 0), errors(errors_on_terminal);
  const int status = run_dialogue(input, output, errors);

  const std::string& text = output.text();
  FUZZ_CHECK(text.starts_with(greeting));
  const bool complete = text.ends_with(closing);
  FUZZ_CHECK(complete == (status == exit_success));
  FUZZ_CHECK(complete == errors.text().empty());
  if (!complete) {
    FUZZ_CHECK(status == exit_bad_input);
    // One line, and never the raw escape character of a terminal sequence.
    FUZZ_CHECK(errors.text().ends_with("\n"));
    // An empty first line only on a terminal.
    FUZZ_CHECK(errors.text().starts_with("quadratic: ") ||
               (errors_on_terminal && errors.text().starts_with("\nquadratic: ")));
    FUZZ_CHECK(errors.text().find('\x1b') == std::string::npos);
    // Bounded whatever the line's length: the text shows at most 64
    // columns, at most four bytes each, twice when a hint shows it as it
    // would read (64 fullwidth digits and a comma take over 500 bytes).
    FUZZ_CHECK(errors.text().size() < 1200);
  }

  scripted_calls calls;
  calls.input = std::string(bytes);
  for (std::size_t i = 0; i < 4 && i < size; ++i) {
    calls.read_steps.push_back(step_from(data[i]));
    calls.write_steps.push_back(step_from(data[size - 1 - i]));
  }
  calls.read_steps.push_back(0);  // never only failures
  calls.write_steps.push_back(0);
  calls.terminal = size % 2 == 0;
  char buffer[64];
  descriptor_source descriptor_input(0, calls);
  descriptor_sink descriptor_output(1, buffer, calls);
  string_sink descriptor_errors(errors_on_terminal);
  FUZZ_CHECK(run_dialogue(descriptor_input, descriptor_output, descriptor_errors) == status);
  FUZZ_CHECK(calls.written == text);
  FUZZ_CHECK(descriptor_errors.text() == errors.text());

  auto pieces = console_pieces(bytes, data, std::min<std::size_t>(size, 8));
  if (pieces.empty()) return 0;
  scripted_console keys(std::move(pieces));
  utf16_console_source console_input(keys);
  string_sink console_output(size % 2 == 0), console_errors(errors_on_terminal);
  FUZZ_CHECK(run_dialogue(console_input, console_output, console_errors) == status);
  FUZZ_CHECK(console_output.text() == text);
  FUZZ_CHECK(console_errors.text() == errors.text());
  return 0;
}
