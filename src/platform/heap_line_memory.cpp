// Where a long line lives on the heap (Windows, WASI, POSIX systems other
// than Linux): realloc moves it when it must.
#include "platform/heap_line_memory.h"

#include "platform/line_memory.h"

namespace quadratic {

bool grow_line_memory(line_memory& memory, std::size_t, std::size_t needed) {
  return heap_line_memory::grow(memory, needed);
}

void prepare_line_memory(line_memory&, std::size_t) {}

void release_line_memory(line_memory& memory) { heap_line_memory::release(memory); }

}  // namespace quadratic
