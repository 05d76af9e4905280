// Reading and writing reals against the C library doing the same job, in
// the same run: parse_real against strtod, format_real against
// snprintf("%.17g").
#include <benchmark/benchmark.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "number/number_text.h"

namespace {

// What users type: short integers, a few decimals, an exponent now and then.
const std::vector<std::string>& typical_texts() {
  static const std::vector<std::string> texts = {
      "1", "-3", "2", "0.5", "12.75", "-0.001", "1e-7", "3.14159", "100", "-2.5e3", "42", "0.1"};
  return texts;
}

// Reals as reports show them: roots with all their digits, integers, tiny values.
const std::vector<double>& typical_reals() {
  // Built once, on the first call, which comes before the caller's timed loop. The fixed seed
  // gives both formatting benchmarks the same 64 reals: the six listed and 58 drawn.
  static const std::vector<double> reals = [] {
    std::vector<double> values = {1.0, 2.0, -16.0, 0.5, 9999999999999996.0, -7.450580596923828e-09};
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> spread(-1000, 1000);
    // Dividing by 7 keeps the values within about ±143 and leaves fractions that mostly need 16 or
    // 17 digits, the costly case for a formatter.
    for (int i = 0; i < 58; ++i) values.push_back(spread(random) / 7);
    return values;
  }();
  return reals;
}

void parse_real_typical(benchmark::State& state) {
  const auto& texts = typical_texts();
  for (auto _ : state) {
    for (const auto& text : texts) benchmark::DoNotOptimize(quadratic::parse_real(text));
  }
  // One iteration reads the whole list, so 12 items count per iteration and the rate is per text,
  // not per pass.
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(parse_real_typical);

void strtod_typical(benchmark::State& state) {
  // strtod takes its decimal point from LC_NUMERIC; under a comma locale "0.5" would stop at the
  // point and read as 0, timing less work.
  std::setlocale(LC_NUMERIC, "C");
  const auto& texts = typical_texts();
  for (auto _ : state) {
    for (const auto& text : texts) benchmark::DoNotOptimize(std::strtod(text.c_str(), nullptr));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(strtod_typical);

void format_real_typical(benchmark::State& state) {
  const auto& reals = typical_reals();
  for (auto _ : state) {
    for (const double x : reals) {
      benchmark::DoNotOptimize(
          quadratic::format_real(x, quadratic::point_zero::on, quadratic::forced_sign::off));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(reals.size()));
}
BENCHMARK(format_real_typical);

void snprintf_typical(benchmark::State& state) {
  const auto& reals = typical_reals();
  // Enough for any double: sign, 17 digits, point and an exponent such as e-308 make 24
  // characters, and the terminator 25.
  char text[32];
  for (auto _ : state) {
    for (const double x : reals) {
      benchmark::DoNotOptimize(std::snprintf(text, sizeof text, "%.17g", x));
      // The returned value is only the length, so the buffer is also marked as used to keep the
      // digits from being optimized away.
      benchmark::DoNotOptimize(text);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(reals.size()));
}
BENCHMARK(snprintf_typical);

// Long lines: a mebibyte of digits, and one of other scripts' digits and blanks.
std::string long_digits() {
  // Grows by ten bytes from two, so it ends at 1048582 bytes, six past the mebibyte.
  std::string text = "1.";
  while (text.size() < (1u << 20)) text += "4142135623";
  return text;
}

std::string long_unicode_digits() {
  // In UTF-8 each of these digits takes two bytes, so at equal size this text holds about half as
  // many digits as long_digits; compare byte rates with that in mind.
  std::string text = "\u3000\u0661.";  // ideographic space, Arabic-Indic one
  while (text.size() < (1u << 20)) text += "\u0664\u0661\u0664\u0662\u0661\u0663\u0665";
  return text + "\u00A0";
}

void parse_real_long(benchmark::State& state, const std::string& text) {
  for (auto _ : state) benchmark::DoNotOptimize(quadratic::parse_real(text));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
// The text is built as the call's argument, before the loop starts the clock, and lives until the
// call returns.
BENCHMARK_CAPTURE(parse_real_long, digits_1MiB, long_digits());
BENCHMARK_CAPTURE(parse_real_long, unicode_digits_1MiB, long_unicode_digits());

void strtod_long(benchmark::State& state, const std::string& text) {
  std::setlocale(LC_NUMERIC, "C");
  for (auto _ : state) benchmark::DoNotOptimize(std::strtod(text.c_str(), nullptr));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
// No Unicode counterpart: in the C locale strtod would stop at the leading ideographic space
// without reading a digit.
BENCHMARK_CAPTURE(strtod_long, digits_1MiB, long_digits());

}  // namespace

// Defines main, so it must stay outside the unnamed namespace.
BENCHMARK_MAIN();
