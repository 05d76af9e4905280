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

// Writes the report lines for a·x² + b·x + c = 0.
void report_solutions(text_sink& out, real a, real b, real c);

// The lines for a negative discriminant d (a not zero): the two announcing
// lines and the complex roots, or real ones when d is -inf.
void report_complex_roots(text_sink& out, real a, real b, real d);

}  // namespace quadratic
