// Writes src/text/unicode_tables.h: the Unicode facts that reading a number needs
// (which characters are white space, which are decimal digits and of what
// value), and which characters do not show and so are escaped in a message,
// taken from ICU once so that the program itself needs no ICU.
//
// Usage: make_unicode_tables OUTPUT_HEADER
#include <unicode/uchar.h>
#include <unicode/uversion.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr UChar32 first_non_ascii = 0x80;
constexpr UChar32 last_code_point = 0x10FFFF;

bool is_decimal_digit(UChar32 c) { return u_charType(c) == U_DECIMAL_DIGIT_NUMBER; }

// Characters that take no room, change the order of what follows, or start
// a new line or paragraph where a terminal shows them: format characters,
// default-ignorable code points, bidirectional controls, and the line and
// paragraph separators (U+2028, U+2029).
bool is_invisible(UChar32 c) {
  return u_charType(c) == U_FORMAT_CHAR || u_charType(c) == U_LINE_SEPARATOR ||
         u_charType(c) == U_PARAGRAPH_SEPARATOR ||
         u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ||
         u_hasBinaryProperty(c, UCHAR_BIDI_CONTROL);
}

using ranges = std::vector<std::pair<UChar32, UChar32>>;

// The code points from U+0080 on for which `has` holds, as runs.
template <class Predicate>
ranges runs_of(Predicate has) {
  ranges runs;
  for (UChar32 c = first_non_ascii; c <= last_code_point; ++c) {
    if (!has(c)) continue;
    if (!runs.empty() && runs.back().second == c - 1) {
      runs.back().second = c;
    } else {
      runs.emplace_back(c, c);
    }
  }
  return runs;
}

void write_ranges(std::FILE* out, const ranges& runs) {
  for (auto [first, last] : runs) {
    std::fprintf(out, "    {0x%04X, 0x%04X},\n", static_cast<unsigned>(first),
                 static_cast<unsigned>(last));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_HEADER\n", argv[0]);
    return 2;
  }

  const ranges blanks = runs_of([](UChar32 c) { return u_isUWhiteSpace(c) != 0; });
  const ranges invisible = runs_of(is_invisible);

  // Decimal digits come in runs of ten, zero to nine; the table keeps the
  // zero of each run. Anything else would need a richer table, so refuse it.
  std::vector<UChar32> zeros;
  for (UChar32 c = first_non_ascii; c <= last_code_point; ++c) {
    if (!is_decimal_digit(c)) continue;
    const int value = u_charDigitValue(c);
    if (value == 0) {
      zeros.push_back(c);
    } else if (zeros.empty() || c - zeros.back() != value || value > 9) {
      std::fprintf(stderr, "U+%04X: digit %d is not in a run of ten from zero\n",
                   static_cast<unsigned>(c), value);
      return 1;
    }
  }

  std::FILE* out = std::fopen(argv[1], "w");
  if (out == nullptr) {
    std::perror(argv[1]);
    return 1;
  }
  std::fprintf(
      out,
      "// Made by tools/make_unicode_tables.cpp from ICU %s (Unicode %s). Do not edit.\n"
      "// clang-format off\n"
      "#pragma once\n\n"
      "namespace quadratic::unicode_tables {\n\n"
      "// Code points at or above U+0080 that are white space: first and last of each run.\n"
      "inline constexpr char32_t white_space[][2] = {\n",
      U_ICU_VERSION, U_UNICODE_VERSION);
  write_ranges(out, blanks);
  std::fprintf(out,
               "};\n\n"
               "// Code points at or above U+0080 that are the digit zero of a run of ten\n"
               "// decimal digits, zero to nine, in ascending order.\n"
               "inline constexpr char32_t digit_zeros[] = {\n");
  for (std::size_t i = 0; i < zeros.size(); ++i) {
    std::fprintf(out, "%s0x%04X,%s", i % 8 == 0 ? "    " : " ", static_cast<unsigned>(zeros[i]),
                 i % 8 == 7 || i + 1 == zeros.size() ? "\n" : "");
  }
  std::fprintf(out,
               "};\n\n"
               "// Code points at or above U+0080 that do not show: format characters,\n"
               "// default-ignorable code points and bidirectional controls. First and last\n"
               "// of each run, in ascending order.\n"
               "inline constexpr char32_t invisible[][2] = {\n");
  write_ranges(out, invisible);
  std::fprintf(out, "};\n\n}  // namespace quadratic::unicode_tables\n");
  if (std::fclose(out) != 0) {
    std::perror(argv[1]);
    return 1;
  }
  return 0;
}
