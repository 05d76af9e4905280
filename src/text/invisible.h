// Characters that do not show: a message escapes them, so that a text which
// looks like a number but is not says why.
#pragma once

#include <algorithm>
#include <iterator>

#include "text/unicode_tables.h"

namespace quadratic {

// Format characters (a byte order mark, U+200B, U+2060, U+00AD),
// default-ignorable code points, bidirectional controls, and the line and
// paragraph separators (U+2028, U+2029), which a terminal may break a line at.
inline bool is_invisible(char32_t cp) {
  using unicode_tables::invisible;
  const auto* after = std::upper_bound(std::begin(invisible), std::end(invisible), cp,
                                       [](char32_t c, const auto& range) { return c < range[0]; });
  return after != std::begin(invisible) && cp <= after[-1][1];
}

}  // namespace quadratic
