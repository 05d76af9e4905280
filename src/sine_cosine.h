// Sine and cosine computed by the program itself, the same bits on every
// platform: the C runtimes differ here (one Windows runtime uses the x87
// fsincos, whose reduction by a 66-bit pi puts cos(pi/2) wrong from the
// fifth digit on), and the complex roots print the cosine of an angle next
// to pi/2 to all its digits.
//
// The method is the classic one: reduce the argument by pi/2 in three
// pieces of extra precision (Cody and Waite), then evaluate minimax
// polynomials on [-pi/4, pi/4] (the coefficients are those published with
// Sun's fdlibm). Errors stay below one unit in the last place.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

namespace quadratic {

struct sine_and_cosine {
  double sine;
  double cosine;
};

namespace sine_cosine_detail {

inline int exponent_bits(double x) {
  return static_cast<int>((std::bit_cast<std::uint64_t>(x) >> 52) & 0x7FF);
}

// sin(x + y) for |x| <= pi/4, y the tail of x.
inline double kernel_sine(double x, double y) {
  constexpr double s1 = -1.66666666666666324348e-01, s2 = 8.33333333332248946124e-03,
                   s3 = -1.98412698298579493134e-04, s4 = 2.75573137070700676789e-06,
                   s5 = -2.50507602534068634195e-08, s6 = 1.58969099521155010221e-10;
  const double z = x * x;
  const double v = z * x;
  const double r = s2 + z * (s3 + z * (s4 + z * (s5 + z * s6)));
  return x - ((z * (0.5 * y - v * r) - y) - v * s1);
}

// cos(x + y) for |x| <= pi/4, y the tail of x.
inline double kernel_cosine(double x, double y) {
  constexpr double c1 = 4.16666666666666019037e-02, c2 = -1.38888888888741095749e-03,
                   c3 = 2.48015872894767294178e-05, c4 = -2.75573143513906633035e-07,
                   c5 = 2.08757232129817482790e-09, c6 = -1.13596475577881948265e-11;
  const double z = x * x;
  const double r = z * (c1 + z * (c2 + z * (c3 + z * (c4 + z * (c5 + z * c6)))));
  if (std::fabs(x) < 0.3) return 1.0 - (0.5 * z - (z * r - x * y));
  // 1 - z/2 loses bits here; take a quarter of x out exactly first.
  const double quarter = std::fabs(x) > 0.78125
                             ? 0.28125
                             : std::bit_cast<double>((std::bit_cast<std::uint64_t>(std::fabs(x)) -
                                                      (std::uint64_t{2} << 52)) &
                                                     0xFFFFFFFF00000000u);
  const double half_z = 0.5 * z - quarter;
  const double a = 1.0 - quarter;
  return a - (half_z - (z * r - x * y));
}

}  // namespace sine_cosine_detail

// Within the range where the three-piece reduction is exact (|x| below
// about 2^19 pi/2); past it, and for infinities and not-a-number, the C
// runtime's answer stands.
inline sine_and_cosine sine_cosine(double x) {
  using namespace sine_cosine_detail;
  constexpr double two_over_pi = 6.36619772367581382433e-01;
  constexpr double pio2_1 = 1.57079632673412561417e+00, pio2_1t = 6.07710050650619224932e-11,
                   pio2_2 = 6.07710050630396597660e-11, pio2_2t = 2.02226624879595063154e-21,
                   pio2_3 = 2.02226624871116645580e-21, pio2_3t = 8.47842766036889956997e-32;
  if (!(std::fabs(x) < 823549.6)) return {std::sin(x), std::cos(x)};
  if (std::fabs(x) <= 0.7853981633974483) return {kernel_sine(x, 0.0), kernel_cosine(x, 0.0)};

  // x = n·pi/2 + (y0 + y1), with |y0 + y1| <= pi/4.
  const double fn = std::nearbyint(x * two_over_pi);
  const int n = static_cast<int>(fn);
  double r = x - fn * pio2_1;
  double w = fn * pio2_1t;
  double y0 = r - w;
  const int exponent = exponent_bits(x);
  if (exponent - exponent_bits(y0) > 16) {
    // Much cancelled: take the next 33 bits of pi/2 in.
    double t = r;
    w = fn * pio2_2;
    r = t - w;
    w = fn * pio2_2t - ((t - r) - w);
    y0 = r - w;
    if (exponent - exponent_bits(y0) > 49) {
      t = r;
      w = fn * pio2_3;
      r = t - w;
      w = fn * pio2_3t - ((t - r) - w);
      y0 = r - w;
    }
  }
  const double y1 = (r - y0) - w;

  const double s = kernel_sine(y0, y1);
  const double c = kernel_cosine(y0, y1);
  switch (n & 3) {
    case 0:
      return {s, c};
    case 1:
      return {c, -s};
    case 2:
      return {-s, -c};
    default:
      return {-c, s};
  }
}

}  // namespace quadratic
