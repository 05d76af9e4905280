// The arithmetic of the roots that is not the textbook formula itself: the
// square root taken as a power, and the angle of a negative discriminant's
// root.
#pragma once

#include "number/real.h"

namespace quadratic {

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

}  // namespace quadratic
