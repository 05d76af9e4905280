// What the web page asks of the module besides running it: its plot reads
// the coefficients as the program read them, with parse_real, and never
// with a reader of its own. Built into the WebAssembly program only.
#include <cstddef>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "number/number_text.h"

namespace {

char* room = nullptr;

}  // namespace

// Room in the module's memory for a text of `size` bytes, which the page
// writes there before read_real; null when there is no memory for it.
extern "C" __attribute__((export_name("text_room"))) char* text_room(std::size_t size) {
  char* grown = static_cast<char*>(std::realloc(room, size == 0 ? 1 : size));
  if (grown != nullptr) room = grown;
  return grown;
}

// The text in the room read as a coefficient; not-a-number when it is none,
// which the page never asks after a run that reached the report.
extern "C" __attribute__((export_name("read_real"))) double read_real(std::size_t size) {
  const auto value = quadratic::parse_real(std::string_view(room, size));
  return value ? *value : std::numeric_limits<double>::quiet_NaN();
}
