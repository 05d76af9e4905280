// What the generated Unicode tables make of characters, the newest digits
// among them: a digit's value, a blank, a character that does not show.
// (unicode_tables_match_the_database holds the whole header to the Unicode
// Character Database it was made from.)
#include <gtest/gtest.h>

#include "number/number_text.h"
#include "number/unicode_fold.h"
#include "text/invisible.h"

namespace {

TEST(UnicodeTables, FoldDigitsAndBlanksOfEveryScript) {
  const struct {
    char32_t code_point;
    char folded;
  } rows[] = {
      {U'\u0660', '0'},
      {U'\u0669', '9'},
      {U'\uFF15', '5'},
      {U'\U0001D7D7', '9'},
      {U'\U0001E5F1', '0'},  // Ol Onal, Unicode 16
      {U'\U0001E5F2', '1'},
      {U'\U00016D71', '1'},  // Kirat Rai, Unicode 16
      {U'\U0001CCF1', '1'},  // outlined digits, Unicode 16
      {U'\U00011BF9', '9'},  // Sunuwar, Unicode 16
      {U'\u00A0', ' '},
      {U'\u3000', ' '},
      {U'\u2028', ' '},
      {U'A', 'A'},
      {U'\u0661' - 2, quadratic::not_a_number_char},
      {U'\U0001E5FB', quadratic::not_a_number_char},
      {U'\u00B2', quadratic::not_a_number_char},  // a superscript is no decimal digit
  };
  for (const auto& row : rows) {
    EXPECT_EQ(quadratic::fold_to_ascii(row.code_point), row.folded)
        << std::hex << static_cast<unsigned>(row.code_point);
  }
  EXPECT_EQ(quadratic::parse_real("\U00016D71\U00016D70.\U0001CCF5"), 10.5);
}

TEST(UnicodeTables, TellWhatDoesNotShow) {
  for (const char32_t shows : {U'a', U'\u00E9', U'\u0661', U'\u3000'}) {
    EXPECT_FALSE(quadratic::is_invisible(shows)) << std::hex << static_cast<unsigned>(shows);
  }
  for (const char32_t hidden :
       {U'\u00AD', U'\u200B', U'\u202E', U'\u2029', U'\uFEFF', U'\U000E0001', U'\U0001D173'}) {
    EXPECT_TRUE(quadratic::is_invisible(hidden)) << std::hex << static_cast<unsigned>(hidden);
  }
}

}  // namespace
