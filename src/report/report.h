// The equation a·x² + b·x + c = 0: which case it is, its roots, and its
// report lines.
#pragma once

#include <limits>

#include "console/text_sink.h"
#include "number/complex_text.h"
#include "number/real.h"

namespace quadratic {

// The cases as the report tells them apart.
enum class equation_case {
  indeterminate,      // a = b = c = 0: every x
  impossible,         // a = b = 0, c not: no x
  linear,             // a = 0, b not: the one root x
  discriminant_only,  // a not 0 and the discriminant not a number: its line alone
  double_root,        // d = 0: x
  two_roots,          // d > 0: x1 and x2
  complex_roots,      // d < 0: x1 and x2, complex, or real infinities when d is -inf
};

// A root as the report writes it: a real, or a complex value.
struct root {
  complex_value value;
  bool is_complex;
};

// A point of the plane: the parabola's vertex.
struct point {
  real x;
  real y;
};

// Everything the report says of an equation, as computed for it, and the
// vertex it does not print: the web page draws from these very values.
struct solution {
  equation_case kind;
  real d;     // the discriminant, when a is not 0
  int count;  // the roots written: 0, 1 or 2
  root roots[2];
  // When a is not 0: -b/(2a), and -d/(4a).
  point vertex{std::numeric_limits<real>::quiet_NaN(), std::numeric_limits<real>::quiet_NaN()};
};

solution solve(real a, real b, real c);

// Writes the report lines for a·x² + b·x + c = 0.
void report_solutions(text_sink& out, real a, real b, real c);

}  // namespace quadratic
