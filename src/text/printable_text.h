// Typed text as a message may show it, and what a text's bytes say of its
// encoding. Nothing typed may drive the terminal through a message, and a
// message stays short whatever was typed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quadratic {

struct printable {
  std::string shown;  // the text's start, escaped
  bool cut;           // whether the text goes on past it
};

// Control characters, characters that do not show and bytes that are not
// UTF-8 escaped (\x1B, \u200B, \U000E0001, \\, \t, \r), up to
// `max_columns` columns: an escape takes as many columns as it has
// characters, any other character one.
printable printable_text(std::string_view text, std::size_t max_columns);

// \xHH for a byte, \uHHHH or \UHHHHHHHH for a code point: `digits` hex
// digits of `value` after a backslash and `kind`.
void append_escape(std::string& out, char kind, unsigned value, int digits);

// Whether the input's first line is UTF-16 rather than UTF-8: it starts
// with UTF-16's byte order mark, either way round, or it and the line after
// it (`next_line`, after the line feed byte that ended it) hold at least two
// characters with every other byte zero. One character and a zero byte is
// too little to tell.
bool looks_like_utf16(std::string_view first_line, std::string_view next_line = {});

}  // namespace quadratic
