// Memory for one line of input. A coefficient line may be hundreds of
// megabytes long: the memory grows without the line being held twice, and
// where it comes from is each system's business (posix.cpp: a mapping that
// grows; heap_line_memory.cpp everywhere else).
#pragma once

#include <cstddef>

namespace quadratic {

struct line_memory {
  char* data = nullptr;
  std::size_t capacity = 0;
  std::size_t ready = 0;  // bytes already backed by pages, where that is tracked
};

// Grows `memory` to at least `needed` bytes, keeping its first `used`: by a
// good step when it can, so that a growing line is moved seldom, and by just
// what is needed when memory is short. False when not even that is there
// (the memory is then unchanged).
bool grow_line_memory(line_memory& memory, std::size_t used, std::size_t needed);
// About to write up to byte `end`: back the pages ahead of time where that
// saves faults.
void prepare_line_memory(line_memory& memory, std::size_t end);
void release_line_memory(line_memory& memory);

}  // namespace quadratic
