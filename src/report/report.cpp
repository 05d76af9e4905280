#include "report/report.h"

#include <cmath>
#include <limits>

#include "report/complex_text.h"
#include "report/power_and_angle.h"
#include "report/write_line.h"

namespace quadratic {

// The arithmetic below is grouped exactly as the printed digits require:
// the textbook formula, cancellation and all, and the square root taken as
// a power so that its special values are those of pow.

void report_solutions(text_sink& out, real a, real b, real c) {
  if (a == 0) {
    if (b == 0) {
      write_line(out, c == 0 ? "Η εξίσωση είναι αόριστη." : "Η εξίσωση είναι αδύνατη.");
      return;
    }
    const real x = (-c) / b;
    write_line(out, "Η εξίσωση έχει μια λύση, x = ", x);
    return;
  }

  // Every label that a value follows ends in a blank of its own, so the
  // report shows two blanks before each value: "Δ =  1.0", "x1 =  2.0".
  const real d = (b * b) - ((4 * a) * c);
  const real r = power_one_half(d);
  write_line(out, "Η διακρίνουσα είναι Δ = ", d);
  if (d < 0) report_complex_roots(out, a, b, d);
  // Two separate tests, not an else-chain with the one above, and no test
  // for not-a-number: a nan discriminant fails all three comparisons, and
  // its line is the whole report.
  if (d == 0) {
    write_line(out, "Η εξίσωση έχει μια διπλή λύση. x = ", (-b) / (2 * a));
  } else if (d > 0) {
    write_line(out, "Η εξίσωση έχει δύο πραγματικές λύσεις.");
    const real x1 = ((-b) - r) / (2 * a);
    const real x2 = ((-b) + r) / (2 * a);
    write_line(out, "x1 = ", x1);
    write_line(out, "x2 = ", x2);
  }
}

void report_complex_roots(text_sink& out, real a, real b, real d) {
  write_line(out, "Η εξίσωση δεν έχει πραγματικές λύσεις,...");
  write_line(out, "έχει όμως δύο συζυγείς μιγαδικές λύσεις.");

  if (d == -std::numeric_limits<real>::infinity()) {
    // (4a)c overflowed to +inf, or a coefficient is infinite: the root of
    // the discriminant is the real +inf and so are the roots real.
    const real r = std::numeric_limits<real>::infinity();
    write_line(out, "x1 = ", ((-b) - r) / (2 * a));
    write_line(out, "x2 = ", ((-b) + r) / (2 * a));
    return;
  }

  // The root in polar form. The angle is the real nearest π/2, whose cosine
  // is not zero: the root keeps a tiny real part ε = m·cos h, and the two
  // roots carry it, so they are not exactly conjugate.
  // The angle h = atan2(+0, d) × 0.5 is the same double for every finite
  // negative d, so its sine and cosine are constants (see power_and_angle.h).
  const real m = power_one_half(std::fabs(d));
  const complex_value r{m * negative_root_angle::cosine, m * negative_root_angle::sine};
  const complex_value minus_b{-b, 0.0};
  const real two_a = 2 * a;
  const complex_value x1{(minus_b.re - r.re) / two_a, (minus_b.im - r.im) / two_a};
  const complex_value x2{(minus_b.re + r.re) / two_a, (minus_b.im + r.im) / two_a};
  write_line(out, "x1 = ", x1);
  write_line(out, "x2 = ", x2);
}

}  // namespace quadratic
