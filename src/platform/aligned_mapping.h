// A mapping made larger than needed and trimmed to start on a boundary (a
// huge page): which pieces of it go back to the system. Every byte of the
// larger mapping is in exactly one of the head, the kept part and the tail,
// and nothing outside it is touched.
#pragma once

#include <cstddef>
#include <cstdint>

namespace quadratic {

struct trimmed_mapping {
  std::uintptr_t head_size;   // from the start, given back
  std::uintptr_t aligned;     // the kept part, `size` bytes from here
  std::uintptr_t tail_start;  // given back from here to the mapping's end
  std::uintptr_t tail_size;
};

// For a mapping of size + alignment bytes at `start`; `alignment` a power
// of two.
constexpr trimmed_mapping trim_to_alignment(std::uintptr_t start, std::size_t size,
                                            std::size_t alignment) {
  const std::uintptr_t aligned = (start + alignment - 1) & ~std::uintptr_t{alignment - 1};
  const std::uintptr_t head = aligned - start;
  return {head, aligned, aligned + size, alignment - head};
}

}  // namespace quadratic
