// Reading and writing reals: the rules as tables of text and value, then
// checks against an independent reader and on random bit patterns.
#include "number/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <string>

#include "number/shortest_digits.h"
#include "same_real.h"

namespace {

using quadratic::forced_sign;
using quadratic::format_real;
using quadratic::parse_real;
using quadratic::point_zero;

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double min_subnormal = 0x1p-1074;
constexpr double max_finite = std::numeric_limits<double>::max();

// Reads as the expected real, bit for bit (or as not-a-number).
testing::AssertionResult reads_as(std::optional<double> actual, double expected) {
  if (!actual) return testing::AssertionFailure() << "not a number";
  if (same_real(*actual, expected)) return testing::AssertionSuccess();
  return testing::AssertionFailure() << std::hexfloat << *actual << " instead of " << expected;
}

struct read_case {
  std::string text;
  double value;
};

TEST(ParseReal, ReadsTheAcceptedForms) {
  const read_case cases[] = {
      {"1", 1},
      {" 1 ", 1},
      {"\t-3\r", -3},
      {"5.", 5},
      {".5", 0.5},
      {"+3", 3},
      {"007", 7},
      {"1E2", 100},
      {"1e0", 1},
      {"2.5e-3", 0.0025},
      {"-0", -0.0},
      {"0.0e5", 0.0},
      {"1_0", 10},
      {"2.5e1_0", 2.5e10},
      {"1_000.000_1", 1000.0001},
      {"Infinity", inf},
      {"INF", inf},
      {"-inf", -inf},
      {"+iNfInItY", inf},
      {"nan", nan},
      {"-NaN", nan},
      // Other scripts' digits and Unicode blanks.
      {"١٢٣", 123},               // Arabic-Indic
      {"\u00A0 ٣.٥\u3000", 3.5},  // no-break space, ideographic space
      {"１_０", 10},              // fullwidth, joined by an underscore
      {"४e२", 400},               // Devanagari in the exponent
      {"\u2003-7\u2028", -7},     // em space, line separator
      {"\xC2\x85"
       "8",
       8},                // next line (U+0085) is white space
      {"\U0001D7D9", 1},  // mathematical double-struck one
  };
  for (const auto& c : cases) EXPECT_TRUE(reads_as(parse_real(c.text), c.value)) << c.text;
}

// The text the page works exactly with: what the reader saw, folded.
TEST(PlainDecimalText, FoldsDigitsAndDropsUnderscoresAndBlanks) {
  const struct {
    const char* typed;
    const char* plain;
  } cases[] = {
      {"-3", "-3"},
      {" +1_000.5e-3\t", "+1000.5e-3"},
      {"\u0661\u0662.\u0665", "12.5"},            // Arabic-Indic
      {"\uFF11\uFF12_\uFF13E+\uFF14", "123E+4"},  // fullwidth
      {"\u00A0\u2003-0.1\u3000", "-0.1"},         // Unicode blanks
      {"-Infinity", "-Infinity"},
      {"NaN", "NaN"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(parse_real(c.typed)) << c.typed;
    EXPECT_EQ(quadratic::plain_decimal_text(c.typed), c.plain) << c.typed;
  }
}

TEST(ParseReal, RefusesWhatIsNotANumber) {
  const std::string cases[] = {
      "",
      "   ",
      "infinit",
      "infinityy",
      "in_f",
      "nanx",
      "1,5",
      "0x10",
      "1_",
      "_1",
      "1__0",
      "1_.5",
      "1._5",
      "1e_5",
      "1_e5",
      "-_1",
      "1 _2",
      "1_ 2",
      "1 2",
      ".",
      "-.",
      "e5",
      "1e",
      "1e+",
      "+",
      "--1",
      "+-1",
      "1e5.0",
      "1.2.3",
      "1-",
      "x",
      "α",
      "1\x7F",
      "²",
      "nan(1)",
      "-nan(x)",
      "0x1p3",
      "infinity(",
      "1e5 x",
      "1\u00A0_2",         // an underscore next to a Unicode blank
      "\xC0\xB1",          // overlong form of "1"
      "\xED\xA0\x80",      // an encoded surrogate
      "1\xE0",             // a cut-off sequence
      "\x85",              // a stray continuation byte
      "\xF4\x90\x80\x80",  // past U+10FFFF
      std::string("1\0", 2),
      // The neighbours of the digits, inside a long run's first block.
      std::string(100, '1') + "/" + std::string(100, '1'),
      std::string(100, '1') + ":" + std::string(100, '1'),
  };
  for (const auto& text : cases) EXPECT_FALSE(parse_real(text)) << text;
}

TEST(ParseReal, RoundsCorrectlyHoweverManyDigits) {
  const std::string zeros(1000, '0');
  std::string arabic_indic_zeros;
  for (int i = 0; i < 1000; ++i) arabic_indic_zeros += "\u0660";
  const read_case cases[] = {
      // 2^53 + 1 lies halfway between two reals: ties go to the even one.
      {"9007199254740993", 9007199254740992.0},
      {"9007199254740995", 9007199254740996.0},
      // A digit far beyond the first 800 still decides a halfway case.
      {"9007199254740993." + zeros + "1", 9007199254740994.0},
      {"9007199254740993" + zeros + "1e-1001", 9007199254740994.0},
      {"9007199254740993." + zeros, 9007199254740992.0},
      // Past 4096 bytes a text goes straight to the full reader.
      {"9007199254740993." + zeros + zeros + zeros + zeros + zeros + "1", 9007199254740994.0},
      {"9007199254740993." + zeros + zeros + zeros + zeros + zeros, 9007199254740992.0},
      {"9007199254740993." + arabic_indic_zeros, 9007199254740992.0},
      {"9007199254740993." + arabic_indic_zeros + "\u0661", 9007199254740994.0},
      {"0." + zeros + "1e1001", 1.0},
      {"1" + zeros, inf},
      {"-0." + zeros + "1", -0.0},
      // Overflow and underflow give infinity, zero or the nearest subnormal.
      {"1e400", inf},
      {"-1e400", -inf},
      {"1e-400", 0.0},
      {"-1e-400", -0.0},
      {"1e99999999999999999999999999", inf},
      {"1e-99999999999999999999999999", 0.0},
      {"0e99999999999999999999999999", 0.0},
      {"1.7976931348623157e308", max_finite},
      {"1.7976931348623158e308", max_finite},
      {"1.7976931348623159e308", inf},
      {"5e-324", min_subnormal},
      {"2.4703282292062328e-324", min_subnormal},  // just above half the smallest
      {"2.4703282292062327e-324", 0.0},            // just below
      {"-2.4703282292062327e-324", -0.0},
      {"2.2250738585072011e-308", 0x0.fffffffffffffp-1022},
      {"2.2250738585072014e-308", 0x1p-1022},
      {"0.1", 0.1},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(reads_as(parse_real(c.text), c.value)) << c.text.substr(0, 60);
  }
}

// A run of digits the line's reader found is taken as found, and the digits
// after it are still read: the same value as a text read alone, past the
// 4096 bytes that go straight to the full reader, whether the run is whole,
// a first part of the digits, or none of them.
TEST(ParseReal, TakesTheKnownDigitRunAsFound) {
  using quadratic::known_digit_run;
  const std::string zeros(5000, '0');
  struct known_case {
    std::string text;
    known_digit_run known;
    double value;
  };
  const known_case cases[] = {
      {"9007199254740993" + zeros + "1e-5001", {0, 5017, 5017}, 9007199254740994.0},
      {"9007199254740993" + zeros + "1e-5001", {0, 16, 16}, 9007199254740994.0},   // a first part
      {"9007199254740993" + zeros + "e-5000", {0, 5016, 16}, 9007199254740992.0},  // halfway
      {"-0." + zeros + "3e5001", {3, 5004, 5004}, -3.0},
      {"-0." + zeros + "3e5001", {3, 5003, 3}, -3.0},  // the zeros alone
      {" 1" + zeros + "e-5000 ", {1, 5002, 2}, 1.0},
      {"1" + zeros + "e-5000", {1, 9, 1}, 1.0},     // not where a run starts
      {"1" + zeros + "e-5000", {0, 9999, 1}, 1.0},  // past the text's end
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(reads_as(parse_real(c.text, c.known), c.value)) << c.text.substr(0, 30);
  }
}

// 1 + 2^-53 lies halfway between 1 and the next real; one non-zero digit
// past the 800 kept ones must still round it up. The digit goes at every
// byte of two of the blocks the run is scanned in (and of the words and
// bytes after them), with zeros after it to every length of a block.
TEST(ParseReal, SeesANonZeroDigitAtEveryPlacePastTheKeptOnes) {
  const std::string half_ulp = "00000000000000011102230246251565404236316680908203125";
  const double above = 0x1.0000000000001p0;
  for (std::size_t place = 800; place < 800 + 129; ++place) {
    for (std::size_t after = 0; after < 65; ++after) {
      const std::string text = "+1." + half_ulp + std::string(place - 1 - half_ulp.size(), '0') +
                               "1" + std::string(after, '0');
      EXPECT_TRUE(reads_as(parse_real(text), above))
          << "digit " << place << ", " << after << " after";
    }
  }
  EXPECT_TRUE(reads_as(parse_real("+1." + half_ulp + std::string(800, '0')), 1.0));
}

struct write_case {
  double value;
  point_zero zero;
  forced_sign sign;
  const char* text;
};

TEST(FormatReal, WritesTheLayoutRules) {
  constexpr auto on = point_zero::on, off = point_zero::off;
  constexpr auto plain = forced_sign::off, sign = forced_sign::on;
  const write_case cases[] = {
      {2, on, plain, "2.0"},
      {2, off, plain, "2"},
      {10, on, plain, "10.0"},
      {12.5, on, plain, "12.5"},
      {0.5, on, plain, "0.5"},
      {0.1, on, plain, "0.1"},
      {0.0, on, plain, "0.0"},
      {-0.0, on, plain, "-0.0"},
      {0.0, off, plain, "0"},
      {-0.0, off, plain, "-0"},
      // Positional from 10^-4 up to sixteen integer digits; exponent form beyond.
      {1e-4, on, plain, "0.0001"},
      {0.001234, on, plain, "0.001234"},
      {1e-5, on, plain, "1e-05"},
      {1.5e-7, on, plain, "1.5e-07"},
      {1e15, on, plain, "1000000000000000.0"},
      {9999999999999998.0, on, plain, "9999999999999998.0"},
      {1e16, on, plain, "1e+16"},
      {1.25e16, on, plain, "1.25e+16"},
      {1e100, on, plain, "1e+100"},
      {-1.5e-300, on, plain, "-1.5e-300"},
      {123456.789, on, plain, "123456.789"},
      {min_subnormal, on, plain, "5e-324"},
      {max_finite, on, plain, "1.7976931348623157e+308"},
      {-100000000.0, on, plain, "-100000000.0"},
      // Infinities and not-a-number, whatever its sign bit.
      {inf, on, plain, "inf"},
      {-inf, on, plain, "-inf"},
      {nan, on, plain, "nan"},
      {-nan, on, plain, "nan"},
      // The forced sign, as imaginary parts take it.
      {2, off, sign, "+2"},
      {0.0, off, sign, "+0"},
      {-0.0, off, sign, "-0"},
      {-2, off, sign, "-2"},
      {0.5, off, sign, "+0.5"},
      {inf, off, sign, "+inf"},
      {nan, off, sign, "+nan"},
      {-nan, off, sign, "+nan"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(format_real(c.value, c.zero, c.sign), c.text) << std::hexfloat << c.value;
  }
}

TEST(ParseReal, AgreesWithStrtodOnRandomDecimalTexts) {
  ASSERT_NE(std::setlocale(LC_NUMERIC, "C"), nullptr);
  std::mt19937_64 random(20261215);
  std::uniform_int_distribution<int> digit_count(1, 30), exponent(-360, 340), digit(0, 9);
  for (int i = 0; i < 200000; ++i) {
    std::string text = random() % 2 ? "-" : "";
    const int digits = digit_count(random);
    const int point = static_cast<int>(random() % static_cast<unsigned>(digits + 1));
    for (int k = 0; k < digits; ++k) {
      if (k == point) text += '.';
      text += static_cast<char>('0' + digit(random));
    }
    text += 'e' + std::to_string(exponent(random));
    const double expected = std::strtod(text.c_str(), nullptr);
    EXPECT_TRUE(reads_as(parse_real(text), expected)) << text;
    // A blank in front takes the reader's full path rather than the shortcut.
    EXPECT_TRUE(reads_as(parse_real(" " + text), expected)) << text;
  }
}

TEST(FormatReal, EveryFormReadsBackToTheSameBits) {
  std::mt19937_64 random(42);
  for (int i = 0; i < 200000; ++i) {
    const double x = std::bit_cast<double>(random());
    for (const auto zero : {point_zero::on, point_zero::off}) {
      for (const auto sign : {forced_sign::on, forced_sign::off}) {
        const std::string text = format_real(x, zero, sign);
        ASSERT_TRUE(reads_as(parse_real(text), x)) << text;
      }
    }
  }
}

// Where the C++ library has no std::to_chars for reals (the WebAssembly
// build), the shortest digits are found by search; they must be the very
// digits std::to_chars gives: on random bit patterns, and on every power of
// two and its neighbours, where the reals that read back are fewer below
// than above.
// Where the C++ library writes no reals (the WebAssembly build), {fmt}'s
// digits serve; they must be std::to_chars's, wherever both are (the
// host's test build has both).
TEST(ShortestDigits, FmtFindsWhatToCharsFinds) {
#if !defined(__cpp_lib_to_chars) || !defined(QUADRATIC_SHORTEST_WITH_FMT)
  GTEST_SKIP() << "std::to_chars and {fmt} are not both in this build";
#else
  const auto same = [](double x) {
    const auto expected = quadratic::shortest_digits_by_to_chars(x);
    const auto found = quadratic::shortest_digits_by_fmt(x);
    return std::string(expected.digits, expected.count) == std::string(found.digits, found.count) &&
           expected.p == found.p;
  };
  std::mt19937_64 random(11);
  for (int i = 0; i < 100000; ++i) {
    const double x = std::fabs(std::bit_cast<double>(random()));
    if (std::isfinite(x)) {
      ASSERT_TRUE(same(x)) << std::hexfloat << x;
    }
  }
  for (int e = -1074; e <= 1023; ++e) {
    const double power = std::ldexp(1.0, e);
    for (const double x : {power, std::nextafter(power, 0.0), std::nextafter(power, inf)}) {
      if (std::isfinite(x) && x > 0) {
        ASSERT_TRUE(same(x)) << std::hexfloat << x;
      }
    }
  }
  for (const double x :
       {0.0, min_subnormal, max_finite, 0.1, 0.3, 1e23, 5e-324, 9007199254740993.0}) {
    ASSERT_TRUE(same(x)) << x;
  }
#endif
}

// Test vectors gathered from other number parsers' suites (tests/data/):
// each line has the double's bits in its third field, then the text.
TEST(ParseReal, MatchesPublishedTestVectors) {
  int checked = 0;
  for (const char* name : {"freetype-2-7.txt", "google-wuffs.txt", "lemire-fast-float.txt",
                           "more-test-cases.txt", "tencent-rapidjson.txt"}) {
    const std::string path = std::string(NUMBER_PARSING_DATA_DIR) + "/" + name;
    std::ifstream file(path);
    ASSERT_TRUE(file.is_open()) << "no published vectors at " << path;
    std::string line;
    while (std::getline(file, line)) {
      std::istringstream fields(line);
      std::string half, single, bits, text;
      if (!(fields >> half >> single >> bits >> text)) continue;
      const double expected = std::bit_cast<double>(std::stoull(bits, nullptr, 16));
      const auto value = parse_real(text);
      ASSERT_TRUE(reads_as(value, expected)) << name << ": " << text;
      ASSERT_TRUE(reads_as(parse_real(text + " "), expected)) << text;
      EXPECT_TRUE(
          reads_as(parse_real(format_real(*value, point_zero::on, forced_sign::off)), expected))
          << text;
      ++checked;
    }
  }
  EXPECT_GT(checked, 20000);
}

}  // namespace
