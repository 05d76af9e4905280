// The tables that let the program read any script's digits and blanks
// without ICU must say exactly what ICU says, for every code point.
#include <gtest/gtest.h>
#include <unicode/uchar.h>

#include "number/unicode_fold.h"
#include "text/invisible.h"

namespace {

char fold_by_icu(UChar32 c) {
  if (c < 0x7F) return static_cast<char>(c);
  if (u_isUWhiteSpace(c)) return ' ';
  if (u_charType(c) == U_DECIMAL_DIGIT_NUMBER) return static_cast<char>('0' + u_charDigitValue(c));
  return quadratic::not_a_number_char;
}

bool invisible_by_icu(UChar32 c) {
  return c >= 0x80 && (u_charType(c) == U_FORMAT_CHAR || u_charType(c) == U_LINE_SEPARATOR ||
                       u_charType(c) == U_PARAGRAPH_SEPARATOR ||
                       u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ||
                       u_hasBinaryProperty(c, UCHAR_BIDI_CONTROL));
}

TEST(UnicodeTables, AgreeWithIcuOnEveryCodePoint) {
  int mismatches = 0;
  for (UChar32 c = 0; c <= 0x10FFFF; ++c) {
    const char expected = fold_by_icu(c);
    const char actual = quadratic::fold_to_ascii(static_cast<char32_t>(c));
    if (expected != actual && ++mismatches <= 10) {
      ADD_FAILURE() << "U+" << std::hex << c << ": tables say " << int{actual} << ", ICU says "
                    << int{expected};
    }
    const bool invisible = quadratic::is_invisible(static_cast<char32_t>(c));
    if (invisible != invisible_by_icu(c) && ++mismatches <= 10) {
      ADD_FAILURE() << "U+" << std::hex << c << ": tables say " << (invisible ? "" : "not ")
                    << "invisible, ICU says otherwise";
    }
  }
  EXPECT_EQ(mismatches, 0);
}

}  // namespace
