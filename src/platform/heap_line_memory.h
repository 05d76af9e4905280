// Line memory on the heap: all a short line needs, and where a long one
// lives too on the systems without mappings of their own
// (heap_line_memory.cpp: Windows, WASI, POSIX systems other than Linux).
// On Linux, posix.cpp keeps a line here until it is long.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdlib>

#include "platform/line_memory.h"

namespace quadratic::heap_line_memory {

inline bool grow_to(line_memory& memory, std::size_t size) {
  void* grown = std::realloc(memory.data, size);
  if (grown == nullptr) return false;
  memory.data = static_cast<char*>(grown);
  memory.capacity = size;
  return true;
}

// Doubling, or just what is needed when memory is short.
inline bool grow(line_memory& memory, std::size_t needed) {
  const std::size_t generous = std::max({needed, memory.capacity * 2, std::size_t{64}});
  return grow_to(memory, generous) || (generous > needed && grow_to(memory, needed));
}

inline void release(line_memory& memory) {
  std::free(memory.data);
  memory = {};
}

}  // namespace quadratic::heap_line_memory
