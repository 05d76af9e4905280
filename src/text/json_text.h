// A text as a JSON string, for the values the web page reads: quotes,
// backslashes and control characters escaped, every other byte as it is
// (the texts are UTF-8).
#pragma once

#include <string>
#include <string_view>

namespace quadratic {

inline void append_json_string(std::string& json, std::string_view text) {
  static constexpr char hex[] = "0123456789abcdef";
  json += '"';
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (byte < 0x20) {
      json += "\\u00";
      json += hex[byte >> 4];
      json += hex[byte & 0xF];
    } else {
      json += c;
    }
  }
  json += '"';
}

}  // namespace quadratic
