#include "report/report.h"

#include <cmath>
#include <limits>

#include "report/power_and_angle.h"
#include "report/write_line.h"

namespace quadratic {

namespace {

constexpr real nan = std::numeric_limits<real>::quiet_NaN();
constexpr real inf = std::numeric_limits<real>::infinity();

root real_root(real x) { return {{x, 0.0}, false}; }

// The roots of a negative discriminant d (a not zero): complex, or real
// infinities when d is -inf.
solution complex_roots(real a, real b, real d) {
  solution s{equation_case::complex_roots, d, 2, {}};
  if (d == -inf) {
    // (4a)c overflowed to +inf, or a coefficient is infinite: the root of
    // the discriminant is the real +inf and so are the roots real.
    const real r = inf;
    s.roots[0] = real_root(((-b) - r) / (2 * a));
    s.roots[1] = real_root(((-b) + r) / (2 * a));
    return s;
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
  s.roots[0] = {{(minus_b.re - r.re) / two_a, (minus_b.im - r.im) / two_a}, true};
  s.roots[1] = {{(minus_b.re + r.re) / two_a, (minus_b.im + r.im) / two_a}, true};
  return s;
}

void write_root(text_sink& out, const char* label, const root& x) {
  if (x.is_complex) {
    write_line(out, label, x.value);
  } else {
    write_line(out, label, x.value.re);
  }
}

// The lines for a negative discriminant: the two announcing lines and the
// roots.
void report_complex_roots(text_sink& out, const solution& s) {
  write_line(out, "Η εξίσωση δεν έχει πραγματικές λύσεις,...");
  write_line(out, "έχει όμως δύο συζυγείς μιγαδικές λύσεις.");
  write_root(out, "x1 = ", s.roots[0]);
  write_root(out, "x2 = ", s.roots[1]);
}

// The arithmetic below is grouped exactly as the printed digits require:
// the textbook formula, cancellation and all, and the square root taken as
// a power so that its special values are those of pow.
solution cases_and_roots(real a, real b, real c) {
  if (a == 0) {
    if (b == 0) {
      return {c == 0 ? equation_case::indeterminate : equation_case::impossible, nan, 0, {}};
    }
    return {equation_case::linear, nan, 1, {real_root((-c) / b), {}}};
  }

  const real d = (b * b) - ((4 * a) * c);
  const real r = power_one_half(d);
  if (d < 0) return complex_roots(a, b, d);
  if (d == 0) return {equation_case::double_root, d, 1, {real_root((-b) / (2 * a)), {}}};
  if (d > 0) {
    return {equation_case::two_roots,
            d,
            2,
            {real_root(((-b) - r) / (2 * a)), real_root(((-b) + r) / (2 * a))}};
  }
  // A nan discriminant fails all three comparisons: its line is the whole
  // report.
  return {equation_case::discriminant_only, d, 0, {}};
}

}  // namespace

// The vertex from the discriminant the case is decided by, −Δ/(4a) (as
// 0 − Δ/(4a), so that Δ = 0 gives +0): below the axis for two roots of an
// upward parabola, on it for a double root, above it for complex roots,
// where a·x² + b·x + c evaluated at −b/(2a) can land on either side.
solution solve(real a, real b, real c) {
  solution s = cases_and_roots(a, b, c);
  if (a != 0) s.vertex = {(-b) / (2 * a), 0 - s.d / (4 * a)};
  return s;
}

void report_solutions(text_sink& out, real a, real b, real c) {
  const solution s = solve(a, b, c);
  // Every label that a value follows ends in a blank of its own, so the
  // report shows two blanks before each value: "Δ =  1.0", "x1 =  2.0".
  switch (s.kind) {
    case equation_case::indeterminate:
      write_line(out, "Η εξίσωση είναι αόριστη.");
      return;
    case equation_case::impossible:
      write_line(out, "Η εξίσωση είναι αδύνατη.");
      return;
    case equation_case::linear:
      write_line(out, "Η εξίσωση έχει μια λύση, x = ", s.roots[0].value.re);
      return;
    case equation_case::discriminant_only:
      write_line(out, "Η διακρίνουσα είναι Δ = ", s.d);
      return;
    case equation_case::double_root:
      write_line(out, "Η διακρίνουσα είναι Δ = ", s.d);
      write_line(out, "Η εξίσωση έχει μια διπλή λύση. x = ", s.roots[0].value.re);
      return;
    case equation_case::two_roots:
      write_line(out, "Η διακρίνουσα είναι Δ = ", s.d);
      write_line(out, "Η εξίσωση έχει δύο πραγματικές λύσεις.");
      write_root(out, "x1 = ", s.roots[0]);
      write_root(out, "x2 = ", s.roots[1]);
      return;
    case equation_case::complex_roots:
      write_line(out, "Η διακρίνουσα είναι Δ = ", s.d);
      report_complex_roots(out, s);
      return;
  }
}

}  // namespace quadratic
