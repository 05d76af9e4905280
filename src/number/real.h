// The one number type of the program: an IEEE 754 double, rounded to
// nearest, with infinities and not-a-number flowing through every step.
#pragma once

namespace quadratic {

using real = double;

}  // namespace quadratic
