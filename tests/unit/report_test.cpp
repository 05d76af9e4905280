// The report for every case of the equation, line for line; the power at
// 0.5 and the angle of a negative discriminant's root; the complex text form.
#include "report/report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "dialogue_text.h"
#include "number/complex_text.h"
#include "report/power_and_angle.h"
#include "string_streams.h"

namespace {

using namespace dialogue_text;

using quadratic::complex_value;
using quadratic::format_complex;

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

std::string report(double a, double b, double c) {
  quadratic::string_sink out;
  quadratic::report_solutions(out, a, b, c);
  return out.text();
}

struct report_case {
  double a, b, c;
  std::string lines;
};

void PrintTo(const report_case& c, std::ostream* out) { *out << c.a << ", " << c.b << ", " << c.c; }

class Report : public testing::TestWithParam<report_case> {};

TEST_P(Report, WritesTheLinesOfItsCase) {
  const auto& c = GetParam();
  EXPECT_EQ(report(c.a, c.b, c.c), c.lines) << c.a << ", " << c.b << ", " << c.c;
}

INSTANTIATE_TEST_SUITE_P(LinearAndDegenerate, Report,
                         testing::Values(report_case{0, 0, 0, indeterminate},
                                         report_case{-0.0, 0, -0.0, indeterminate},
                                         report_case{0, 0, 7, impossible},
                                         report_case{0, 0, nan, impossible},
                                         report_case{0, 5, 0, one_root + "-0.0\n"},
                                         report_case{0, -5, 0, one_root + "0.0\n"},
                                         report_case{0, 2, 4, one_root + "-2.0\n"},
                                         report_case{0, nan, 1, one_root + "nan\n"}));

INSTANTIATE_TEST_SUITE_P(
    RealDiscriminant, Report,
    testing::Values(report_case{1, 2, 1, discriminant + "0.0\n" + double_root + "-1.0\n"},
                    report_case{1, 0, 0, discriminant + "0.0\n" + double_root + "-0.0\n"},
                    report_case{1, -3, 2, two_roots("1.0", "1.0", "2.0")},
                    // With a negative the same roots come out the other way round.
                    report_case{-1, 3, -2, two_roots("1.0", "2.0", "1.0")},
                    // The textbook formula keeps its cancellation: x2 is not near -1e-08.
                    report_case{
                        1, 1e8, 1,
                        two_roots("9999999999999996.0", "-100000000.0", "-7.450580596923828e-09")},
                    report_case{nan, 1, 1, discriminant + "nan\n"},
                    report_case{1, nan, 1, discriminant + "nan\n"},
                    report_case{1, 1, nan, discriminant + "nan\n"},
                    report_case{inf, 1, 0, discriminant + "nan\n"},
                    report_case{1, inf, 1, two_roots("inf", "-inf", "nan")}));

INSTANTIATE_TEST_SUITE_P(
    NegativeDiscriminant, Report,
    testing::Values(
        // The root of the discriminant keeps a tiny real part, so the roots
        // are not exactly conjugate.
        report_case{1, 2, 5,
                    two_roots("-16.0", "(-1.0000000000000002-2j)", "(-0.9999999999999999+2j)")},
        report_case{1, 0, 1,
                    two_roots("-4.0", "(-6.123233995736766e-17-1j)", "(6.123233995736766e-17+1j)")},
        report_case{1, 1, 1,
                    two_roots("-3.0", "(-0.5-0.8660254037844386j)",
                              "(-0.49999999999999994+0.8660254037844386j)")},
        report_case{
            -1, 0, -4,
            two_roots("-16.0", "(1.2246467991473532e-16+2j)", "(-1.2246467991473532e-16-2j)")},
        // (4a)c overflows: the discriminant is -inf and the roots are real.
        report_case{1e200, 0, 1e200, minus_inf_report},
        report_case{inf, 0, 1, two_roots("-inf", "nan", "nan")}));

struct power_case {
  double x;
  double power;  // x^0.5, correctly rounded
};

// The C runtimes' pow(x, 0.5) misround these (glibc, mingw-w64 or both); the
// program's power does not. Then pow's special values, subnormals, and the
// largest double.
TEST(PowerOneHalf, IsCorrectlyRoundedWithThePowerFunctionsSpecialValues) {
  const power_case cases[] = {
      {3.9999999999999996, 1.9999999999999998},     // mingw-w64 gives 2
      {2.143990706144145e+30, 1464237243804481.5},  // glibc
      {7.509870034266868e-51, 8.665950631215751e-26},
      {2.7489490022065375e-277, 5.2430420580103474e-139},
      {1.4212404879696693e-56, 1.1921579123462082e-28},  // mingw-w64
      {4.386298602317353e-228, 2.0943492073475603e-114},
      {1.7070402072076958e+144, 1.3065374878692519e+72},
      {4.8564550021186006e+284, 2.2037365999861692e+142},  // both
      {1.793943473471085e+128, 1.3393817504621618e+64},
      {5e-324, 2.2227587494850775e-162},
      {2.225073858507201e-308, 1.4916681462400412e-154},
      {2.2250738585072014e-308, 1.4916681462400413e-154},
      {1.7976931348623157e+308, 1.3407807929942596e+154},
      {1, 1},
      {4, 2},
      {inf, inf},
      {-inf, inf},
      {0.0, 0.0},
      {-0.0, 0.0},
  };
  for (const auto& c : cases) {
    const double got = quadratic::power_one_half(c.x);
    EXPECT_EQ(got, c.power) << std::hexfloat << c.x;
    EXPECT_FALSE(std::signbit(got)) << c.x;
  }
  for (const double x : {-1.0, -5e-324, -1.7976931348623157e+308, nan, -nan}) {
    EXPECT_TRUE(std::isnan(quadratic::power_one_half(x))) << x;
  }
}

// The angle of a negative discriminant's root and its sine and cosine are
// constants; the C runtime agrees for every kind of finite negative d.
TEST(NegativeRootAngle, IsWhatTheCRuntimeComputes) {
  namespace angle = quadratic::negative_root_angle;
  for (const double d :
       {-1.0, -4.0, -16.0, -3.0, -5e-324, -2.2250738585072014e-308, -1.7976931348623157e+308}) {
    EXPECT_EQ(std::atan2(+0.0, d) * 0.5, angle::h) << d;
  }
  EXPECT_EQ(std::sin(angle::h), angle::sine);
  EXPECT_EQ(std::cos(angle::h), angle::cosine);
}

struct vertex_case {
  double a, b, c;
  double x, y;
};

// The vertex: -b/(2a), and 0 - d/(4a), on the side of the axis that the
// case says: on it for a double root (+0, whatever a's sign), where the
// last row's ((a·x)·x + b·x) + c is not; none without a parabola.
TEST(Solve, FindsTheVertex) {
  const vertex_case cases[] = {
      {1, -3, 2, 1.5, -0.25}, {1, 0, -2, 0, -2},
      {-2, 4, 1, 1, 3},       {1, 2, 1, -1, 0},
      {-1, 2, -1, 1, 0},      {-8.5, -0.6, 8.0, -0.03529411764705882, 8.010588235294119},
  };
  for (const auto& v : cases) {
    const auto s = quadratic::solve(v.a, v.b, v.c);
    EXPECT_EQ(s.vertex.x, v.x) << v.a << " " << v.b << " " << v.c;
    EXPECT_EQ(s.vertex.y, v.y) << v.a << " " << v.b << " " << v.c;
    EXPECT_FALSE(std::signbit(s.vertex.y) && s.vertex.y == 0) << v.a << " " << v.b << " " << v.c;
  }
  for (const double b : {0.0, 2.0}) {
    const auto s = quadratic::solve(0, b, 1);
    EXPECT_TRUE(std::isnan(s.vertex.x) && std::isnan(s.vertex.y)) << b;
  }
}

struct complex_case {
  complex_value z;
  const char* text;
};

TEST(FormatComplex, WritesBareOrParenthesisedForms) {
  const complex_case cases[] = {
      {{0.0, 2}, "2j"},
      {{0.0, -2}, "-2j"},
      {{0.0, 0.5}, "0.5j"},
      {{0.0, nan}, "nanj"},
      {{-0.0, 2}, "(-0+2j)"},
      {{1, 2}, "(1+2j)"},
      {{-1, -2}, "(-1-2j)"},
      {{1.5, 0.0}, "(1.5+0j)"},
      {{1.5, -0.0}, "(1.5-0j)"},
      {{1e-17, 1e20}, "(1e-17+1e+20j)"},
      {{nan, inf}, "(nan+infj)"},
      {{-inf, nan}, "(-inf+nanj)"},
      {{inf, -inf}, "(inf-infj)"},
  };
  for (const auto& c : cases) EXPECT_EQ(format_complex(c.z), c.text);
}

}  // namespace
