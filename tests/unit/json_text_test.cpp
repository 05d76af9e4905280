// Texts as JSON strings: what must be escaped is, and nothing else.
#include "text/json_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(JsonText, EscapesQuotesBackslashesAndControlsOnly) {
  const struct {
    std::string text, json;
  } cases[] = {
      {"", R"("")"},
      {"-1.5e-300", R"("-1.5e-300")"},
      {"(1.0+2.0j)", R"x("(1.0+2.0j)")x"},
      {"a\"b", R"("a\"b")"},
      {"a\\b", R"("a\\b")"},
      {std::string("\n\x01\x1f\0", 4), R"("\u000a\u0001\u001f\u0000")"},
      {"\x7f Δ ١", "\"\x7f Δ ١\""},
  };
  for (const auto& row : cases) {
    std::string json;
    quadratic::append_json_string(json, row.text);
    EXPECT_EQ(json, row.json) << row.text;
  }
}

}  // namespace
