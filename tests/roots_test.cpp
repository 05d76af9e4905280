// The report for every case of the equation, line for line.
#include "roots.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "sine_cosine.h"

namespace {

using quadratic::complex_value;
using quadratic::format_complex;

// Negated where a row needs minus infinity.
constexpr double inf = std::numeric_limits<double>::infinity();
// NaN equals nothing, itself included, so the tests here compare printed text, in which "nan" can
// be matched.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// The sink is made anew in each call, so a case's text holds that case's lines alone.
std::string report(double a, double b, double c) {
  quadratic::string_sink out;
  quadratic::report_solutions(out, a, b, c);
  return out.text();
}

// The lines are the full expected text, final newline included. As text, -0.0 and 0.0 differ,
// which a comparison of doubles would miss.
struct report_case {
  double a, b, c;
  std::string lines;
};

// The texts that end in two blanks are followed by a value. The same wording stands in
// dialogue_text.h, which this test does not include, so a change must reach both.
const std::string discriminant = "Η διακρίνουσα είναι Δ =  ";
const std::string two_real = "Η εξίσωση έχει δύο πραγματικές λύσεις.\n";
const std::string double_root = "Η εξίσωση έχει μια διπλή λύση. x =  ";
const std::string one_root = "Η εξίσωση έχει μια λύση, x =  ";
const std::string complex_pair =
    "Η εξίσωση δεν έχει πραγματικές λύσεις,...\n"
    "έχει όμως δύο συζυγείς μιγαδικές λύσεις.\n";

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// report_case; without it a failing row would be shown as raw bytes.
void PrintTo(const report_case& c, std::ostream* out) { *out << c.a << ", " << c.b << ", " << c.c; }

class Report : public testing::TestWithParam<report_case> {};

TEST_P(Report, WritesTheLinesOfItsCase) {
  const auto& c = GetParam();
  EXPECT_EQ(report(c.a, c.b, c.c), c.lines) << c.a << ", " << c.b << ", " << c.c;
}

// Here a is zero of either sign. The roots agree with -c / b: c = 0 gives -0.0 / 5 = -0.0, but
// -0.0 / -5 = 0.0. NaN is not equal to zero, so as c it makes the equation impossible, and as b it
// still leads to a division.
INSTANTIATE_TEST_SUITE_P(LinearAndDegenerate, Report,
                         testing::Values(report_case{0, 0, 0, "Η εξίσωση είναι αόριστη.\n"},
                                         report_case{-0.0, 0, -0.0, "Η εξίσωση είναι αόριστη.\n"},
                                         report_case{0, 0, 7, "Η εξίσωση είναι αδύνατη.\n"},
                                         report_case{0, 0, nan, "Η εξίσωση είναι αδύνατη.\n"},
                                         report_case{0, 5, 0, one_root + "-0.0\n"},
                                         report_case{0, -5, 0, one_root + "0.0\n"},
                                         report_case{0, 2, 4, one_root + "-2.0\n"},
                                         report_case{0, nan, 1, one_root + "nan\n"}));

// For 1, -3, 2 the discriminant is 9 - 8 = 1 and x1 takes the minus sign: (3 - 1) / 2 = 1, then (3
// + 1) / 2 = 2. A NaN discriminant is neither negative, zero nor positive, so its line stands
// alone. With b infinite, x2 is -inf + inf, which is NaN.
INSTANTIATE_TEST_SUITE_P(
    RealDiscriminant, Report,
    testing::Values(
        report_case{1, 2, 1, discriminant + "0.0\n" + double_root + "-1.0\n"},
        report_case{1, 0, 0, discriminant + "0.0\n" + double_root + "-0.0\n"},
        report_case{1, -3, 2, discriminant + "1.0\n" + two_real + "x1 =  1.0\nx2 =  2.0\n"},
        // With a negative the same roots come out the other way round.
        report_case{-1, 3, -2, discriminant + "1.0\n" + two_real + "x1 =  2.0\nx2 =  1.0\n"},
        // The textbook formula keeps its cancellation: x2 is not near -1e-08.
        report_case{1, 1e8, 1,
                    discriminant + "9999999999999996.0\n" + two_real +
                        "x1 =  -100000000.0\nx2 =  -7.450580596923828e-09\n"},
        report_case{nan, 1, 1, discriminant + "nan\n"},
        report_case{1, nan, 1, discriminant + "nan\n"},
        report_case{1, 1, nan, discriminant + "nan\n"},
        report_case{inf, 1, 0, discriminant + "nan\n"},
        report_case{1, inf, 1, discriminant + "inf\n" + two_real + "x1 =  -inf\nx2 =  nan\n"}));

// For 1, 2, 5 the root of -16 is about 2.4e-16+4j. Subtracting that real part from -2 and adding
// it round to different neighbours of -2, hence the unequal real parts after halving.
INSTANTIATE_TEST_SUITE_P(
    NegativeDiscriminant, Report,
    testing::Values(
        // The root of the discriminant keeps a tiny real part, so the roots
        // are not exactly conjugate.
        report_case{1, 2, 5,
                    discriminant + "-16.0\n" + complex_pair +
                        "x1 =  (-1.0000000000000002-2j)\nx2 =  (-0.9999999999999999+2j)\n"},
        report_case{1, 0, 1,
                    discriminant + "-4.0\n" + complex_pair +
                        "x1 =  (-6.123233995736766e-17-1j)\nx2 =  (6.123233995736766e-17+1j)\n"},
        report_case{1, 1, 1,
                    discriminant + "-3.0\n" + complex_pair +
                        "x1 =  (-0.5-0.8660254037844386j)\n"
                        "x2 =  (-0.49999999999999994+0.8660254037844386j)\n"},
        report_case{-1, 0, -4,
                    discriminant + "-16.0\n" + complex_pair +
                        "x1 =  (1.2246467991473532e-16+2j)\nx2 =  (-1.2246467991473532e-16-2j)\n"},
        // (4a)c overflows: the discriminant is -inf and the roots are real.
        report_case{1e200, 0, 1e200,
                    discriminant + "-inf\n" + complex_pair + "x1 =  -inf\nx2 =  inf\n"},
        report_case{inf, 0, 1, discriminant + "-inf\n" + complex_pair + "x1 =  nan\nx2 =  nan\n"}));

// The roots print the cosine of the angle next to pi/2 to every digit, so
// the program computes sine and cosine itself, alike on every platform.
TEST(SineCosine, WithinAnUlpOfTheCLibraryAndExactNextToHalfPi) {
  // This is the double nearest to pi/2, which falls short of it by about 6.1e-17; the cosine
  // equals that shortfall.
  const double h = std::atan2(+0.0, -1.0) * 0.5;
  EXPECT_EQ(quadratic::sine_cosine(h).cosine, 0x1.1a62633145c07p-54);  // 6.123233995736766e-17
  EXPECT_EQ(quadratic::sine_cosine(h).sine, 1.0);
  // The fixed seed repeats the same angles on each run, so a failure can be reproduced.
  std::mt19937_64 random(11);
  std::uniform_real_distribution<double> angle(-1e4, 1e4);
  for (int i = 0; i < 200000; ++i) {
    // Odd rounds keep the full range; even ones divide by 2^0 up to 2^58, which brings in angles
    // as small as 1e-14 and less.
    const double x = i % 2 ? angle(random) : std::ldexp(angle(random), -(i % 60));
    const auto [sine, cosine] = quadratic::sine_cosine(x);
    // The bound is the gap from the library's value to the next double above it, since 2.0 lies
    // above any sine.
    EXPECT_LE(std::fabs(sine - std::sin(x)),
              std::fabs(std::nextafter(std::sin(x), 2.0) - std::sin(x)))
        << std::hexfloat << x;
    EXPECT_LE(std::fabs(cosine - std::cos(x)),
              std::fabs(std::nextafter(std::cos(x), 2.0) - std::cos(x)))
        << std::hexfloat << x;
  }
}

struct complex_case {
  complex_value z;
  const char* text;
};

// The bare form needs a real part of positive zero. As -0.0 == 0.0, the sign has to be looked at
// separately: -0.0 gives "(-0+2j)".
TEST(FormatComplex, WritesBareOrParenthesisedForms) {
  // Whole parts print without ".0", unlike the real roots in the reports, and a negative zero
  // imaginary part keeps its minus.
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
