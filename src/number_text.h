// Reals to text and back, in the forms the user types and reads.
#pragma once

#include <optional>
#include <string_view>

#include "real_to_text.h"

namespace quadratic {

// Reads a coefficient as typed: any script's decimal digits, Unicode blanks
// around it, underscores between digits, inf/infinity/nan in any case.
// Empty when the text is not a number; overflow and underflow give infinity,
// zero or the nearest subnormal, never a failure.
std::optional<real> parse_real(std::string_view text);

}  // namespace quadratic
