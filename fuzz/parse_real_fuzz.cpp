// Any bytes as a coefficient: no crash, and whatever is accepted is written
// as text that reads back to the very same real.
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_check.h"
#include "number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quadratic;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto value = parse_real(text);
  if (!value) return 0;
  const auto back = parse_real(format_real(*value, point_zero::on, forced_sign::off));
  FUZZ_CHECK(back.has_value());
  FUZZ_CHECK(std::isnan(*value)
                 ? std::isnan(*back)
                 : std::bit_cast<std::uint64_t>(*back) == std::bit_cast<std::uint64_t>(*value));
  return 0;
}
