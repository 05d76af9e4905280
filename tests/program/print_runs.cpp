// Prints the table's rows as JSON, for the web page's test, which types them
// in a browser: {"prompts": [a, b, c], "runs": [{"what", "input", "output",
// "errors", "status"}]}, each text as the hexadecimal of its bytes (some rows
// are not UTF-8 on purpose); the prompts, after which a terminal shows each
// typed line.
#include <cstdio>
#include <string>

#include "dialogue_text.h"
#include "run_cases.h"

namespace {

std::string hex(const std::string& bytes) {
  static constexpr char digits[] = "0123456789abcdef";
  std::string text;
  for (const unsigned char byte : bytes) {
    text += digits[byte >> 4];
    text += digits[byte & 15];
  }
  return text;
}

}  // namespace

int main() {
  std::string json = "{\"prompts\":[\"" + hex(dialogue_text::prompt_a) + "\",\"" +
                     hex(dialogue_text::prompt_b) + "\",\"" + hex(dialogue_text::prompt_c) +
                     "\"],\n\"runs\":[";
  bool first = true;
  for (const auto* rows : {&shared_runs(), &probe_runs()}) {
    for (const auto& row : *rows) {
      json += std::string(first ? "\n" : ",\n") + "{\"what\":\"" + row.what + "\",\"input\":\"" +
              hex(row.input) + "\",\"output\":\"" + hex(row.output) + "\",\"errors\":\"" +
              hex(row.errors) + "\",\"status\":" + std::to_string(row.status) + "}";
      first = false;
    }
  }
  json += "\n]}\n";
  return std::fputs(json.c_str(), stdout) >= 0 && std::fflush(stdout) == 0 ? 0 : 1;
}
