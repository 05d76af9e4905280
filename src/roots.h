// The equation a·x² + b·x + c = 0: which case it is, its roots, and the
// report lines.
#pragma once

#include <string>

#include "console.h"

namespace quadratic {

struct complex_value {
  real re;
  real im;
};

// The complex text form: 2j alone when the real part is +0, otherwise
// (re±imj) with the imaginary part always signed.
std::string format_complex(const complex_value& z);
void write_item(text_sink& out, const complex_value& z);

// x raised to the power 0.5, correctly rounded, with the special values of
// the power function: +0 for ±0, +inf for ±inf, nan for a negative x or nan.
real power_one_half(real x);

// The angle of the square root of a negative discriminant d, atan2(+0, d)
// × 0.5, and its sine and cosine. They are the same three doubles for every
// finite negative d: atan2(+0, d) is then the double nearest π (C, Annex F),
// fl(π) = 0x1.921fb54442d18p+1, and halving it is exact. fl(π) lies below π
// by 1.2246467991473532e-16, so h lies below π/2 by half that: sin h rounds
// to 1, and cos h = sin(π/2 − h) is that half, 6.123233995736766e-17, to
// the last digit (the cubic term is 1e-49 of it).
namespace negative_root_angle {
inline constexpr real h = 0x1.921fb54442d18p+0;
inline constexpr real sine = 1.0;
inline constexpr real cosine = 0x1.1a62633145c07p-54;
}  // namespace negative_root_angle

// Writes the report lines for a·x² + b·x + c = 0.
void report_solutions(text_sink& out, real a, real b, real c);

// The lines for a negative discriminant d (a not zero): the two announcing
// lines and the complex roots, or real ones when d is -inf.
void report_complex_roots(text_sink& out, real a, real b, real d);

}  // namespace quadratic
