// Reals to text and back, in the forms the user types and reads: the one
// interface of number/.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "number/real.h"
#include "text/digit_runs.h"

namespace quadratic {

// Reads a coefficient as typed: any script's decimal digits, Unicode blanks
// around it, underscores between digits, inf/infinity/nan in any case (the
// grammar is in decimal_scan.h). Empty when the text is not a number;
// overflow and underflow give infinity, zero or the nearest subnormal, never
// a failure. `known`, a run of ASCII digits in the text that the caller has
// already found, is not looked at again.
std::optional<real> parse_real(std::string_view text, const known_digit_run& known = {});

// A text that parse_real reads, as its reader sees it: every script's digits
// folded to ASCII, underscores and blanks dropped ("-١_٢.5e3" gives
// "-12.5e3"). The web page works exactly with it.
std::string plain_decimal_text(std::string_view text);

enum class point_zero : bool { off, on };
enum class forced_sign : bool { off, on };

// Writes a real in the shortest digits that read back to it: positionally
// for 10^-4 <= |x| < 10^16, with ".0" after an integer when `point_zero` is
// on, and as d.ddde±XX otherwise; "+" before a positive value when
// `forced_sign` is on; -0.0, inf, -inf and nan as such.
std::string format_real(real x, point_zero zero_option, forced_sign sign_option);

}  // namespace quadratic
