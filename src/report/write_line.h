// The one way out for every line the program writes, the report's and the
// dialogue's alike: a line of items, each in its text form, separated by
// single blanks. A literal that ends in a blank of its own thus shows two
// blanks before the value that follows it ("x1 =  2.0").
#pragma once

#include <string_view>

#include "console/text_sink.h"
#include "number/complex_text.h"
#include "number/real.h"

namespace quadratic {

void write_item(text_sink& out, std::string_view text);
// A real with point-zero on and forced sign off.
void write_item(text_sink& out, real x);
void write_item(text_sink& out, const complex_value& z);

// One line: the items separated by single blanks, then the line end.
template <class First, class... Rest>
void write_line(text_sink& out, const First& first, const Rest&... rest) {
  write_item(out, first);
  ((out.write(" "), write_item(out, rest)), ...);
  out.write("\n");
}

}  // namespace quadratic
