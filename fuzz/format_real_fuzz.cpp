// Any 64-bit pattern as a real: every written form reads back exactly, by
// the program and by the C library's strtod, and the forms differ only where
// the options say.
#include <bit>
#include <clocale>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz_check.h"
#include "number/number_text.h"
#include "same_real.h"

namespace {

bool reads_back(const std::string& text, double x) {
  const auto back = quadratic::parse_real(text);
  if (!back || !same_real(*back, x)) return false;
  char* end = nullptr;
  const double by_strtod = std::strtod(text.c_str(), &end);
  return *end == '\0' && same_real(by_strtod, x);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quadratic;
  static const bool c_locale = std::setlocale(LC_ALL, "C") != nullptr;
  FUZZ_CHECK(c_locale);
  if (size != sizeof(std::uint64_t)) return 0;
  std::uint64_t bits;
  std::memcpy(&bits, data, sizeof bits);
  const double x = std::bit_cast<double>(bits);

  const std::string report = format_real(x, point_zero::on, forced_sign::off);
  const std::string bare = format_real(x, point_zero::off, forced_sign::off);
  const std::string signed_bare = format_real(x, point_zero::off, forced_sign::on);
  for (const auto* text : {&report, &bare, &signed_bare}) FUZZ_CHECK(reads_back(*text, x));

  // Point-zero only ever adds ".0" to a text without a point or exponent.
  FUZZ_CHECK(report == bare || report == bare + ".0");
  FUZZ_CHECK(report != bare + ".0" || bare.find_first_of(".e") == std::string::npos);
  // The forced sign adds a plus to what has no minus.
  FUZZ_CHECK(bare[0] == '-' ? signed_bare == bare : signed_bare == "+" + bare);
  FUZZ_CHECK(bare.size() <= 24);
  return 0;
}
