// Any bytes as a coefficient: no crash; whatever is accepted is what the C
// library's strtod reads from the same text in ASCII (digits of other
// scripts as ASCII digits, Unicode blanks as blanks, underscores dropped),
// and is written as text that reads back to the very same real. An ASCII
// text that strtod reads whole in the program's grammar is accepted.
#include <algorithm>
#include <bit>
#include <clocale>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "number/number_text.h"
#include "number/unicode_fold.h"
#include "same_real.h"
#include "text/utf8.h"

namespace {

// The text as plain ASCII, for a text the program has accepted.
std::string folded(std::string_view text) {
  std::string ascii;
  for (std::size_t pos = 0; pos < text.size();) {
    const char32_t cp = quadratic::decode_utf8(text, pos);
    const char c = quadratic::fold_to_ascii(cp);
    if (c != '_') ascii += c;
  }
  return ascii;
}

bool is_c_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// strtod's reading of the whole text: nothing but blanks may follow.
bool strtod_whole(const std::string& text, double& value) {
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  if (end == text.c_str()) return false;
  for (; *end != '\0'; ++end) {
    if (!is_c_space(*end)) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quadratic;
  static const bool c_locale = std::setlocale(LC_ALL, "C") != nullptr;
  FUZZ_CHECK(c_locale);
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto value = parse_real(text);

  const bool plain_ascii =
      text.find_first_of(std::string_view("_xXpP(\0", 7)) == std::string_view::npos &&
      std::all_of(text.begin(), text.end(), [](char c) { return c > 0 && c < 0x7F; });
  if (!value) {
    // strtod also reads hexadecimal and nan(...), which the program does not.
    double ignored;
    FUZZ_CHECK(!plain_ascii || !strtod_whole(std::string(text), ignored));
    return 0;
  }

  double expected;
  FUZZ_CHECK(strtod_whole(folded(text), expected));
  FUZZ_CHECK(same_real(*value, expected));

  const auto back = parse_real(format_real(*value, point_zero::on, forced_sign::off));
  FUZZ_CHECK(back.has_value() && same_real(*back, *value));
  return 0;
}
