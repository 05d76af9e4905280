// The equation a·x² + b·x + c = 0: which case it is, and its report lines.
#pragma once

#include "console/text_sink.h"
#include "number/real.h"

namespace quadratic {

// Writes the report lines for a·x² + b·x + c = 0.
void report_solutions(text_sink& out, real a, real b, real c);

// The lines for a negative discriminant d (a not zero): the two announcing
// lines and the complex roots, or real ones when d is -inf.
void report_complex_roots(text_sink& out, real a, real b, real d);

}  // namespace quadratic
