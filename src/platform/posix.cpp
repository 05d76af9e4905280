// Linux and other POSIX systems: the standard streams are plain descriptors,
// a terminal takes bytes, and a long line lives in a mapping of its own on
// Linux.
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#include "platform/aligned_mapping.h"
#include "platform/heap_line_memory.h"
#include "platform/line_memory.h"
#include "platform/system_calls.h"
#include "platform/unix_descriptor_calls.h"

namespace quadratic {

void set_up_standard_streams() {}
console_calls* console_of(int) { return nullptr; }
void pause_if_console_is_ours() {}

namespace {

class posix_calls final : public unix_descriptor_calls {
 public:
  void wait_until_ready(int descriptor, bool for_writing) override {
    // A descriptor in non-blocking mode (a terminal left so, or a pipe handed
    // over so): sleep in poll until it is ready. Whatever poll says, the next
    // call tells.
    pollfd entry{descriptor, static_cast<short>(for_writing ? POLLOUT : POLLIN), 0};
    poll(&entry, 1, -1);
  }
  void expect_long_input(int descriptor) override {
#if defined(F_SETPIPE_SZ)
    // A long line through a pipe: a wider pipe means fewer reads and fewer
    // switches between writer and reader. Only a hint; on a file it fails.
    fcntl(descriptor, F_SETPIPE_SZ, 1 << 20);
#else
    (void)descriptor;
#endif
  }
};

}  // namespace

descriptor_calls& system_calls() {
  static posix_calls calls;
  return calls;
}

#if defined(__linux__)

// On Linux a long line lives in its own mapping: it grows by moving page
// tables (mremap) rather than bytes, and asks for huge pages, because every
// fresh page costs a fault when the line is read into it (tens of thousands
// for a line of a hundred megabytes, a few dozen in huge pages).
namespace {

constexpr std::size_t huge_page = std::size_t{1} << 21;
constexpr std::size_t mapped_from = std::size_t{1} << 18;

// Memory from mapped_from on is always a mapping, below it always heap.
bool is_mapped(const line_memory& memory) { return memory.capacity >= mapped_from; }

// A fresh mapping of `size` bytes that starts on a huge-page boundary.
void* map_aligned(std::size_t size) {
  void* raw =
      mmap(nullptr, size + huge_page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) return raw;
  const trimmed_mapping trim =
      trim_to_alignment(reinterpret_cast<std::uintptr_t>(raw), size, huge_page);
  if (trim.head_size > 0) munmap(raw, trim.head_size);
  if (trim.tail_size > 0) munmap(reinterpret_cast<void*>(trim.tail_start), trim.tail_size);
  return reinterpret_cast<void*>(trim.aligned);
}

bool grow_to(line_memory& memory, std::size_t used, std::size_t size) {
  if (size < mapped_from) return heap_line_memory::grow_to(memory, size);
  size = (size + huge_page - 1) & ~(huge_page - 1);
  void* grown;
  if (is_mapped(memory)) {
    grown = mremap(memory.data, memory.capacity, size, MREMAP_MAYMOVE);
    if (grown == MAP_FAILED) return false;
  } else {
    grown = map_aligned(size);
    if (grown == MAP_FAILED) return false;
    if (used > 0) std::memcpy(grown, memory.data, used);
    std::free(memory.data);
    memory.ready = used;
  }
#if defined(MADV_HUGEPAGE)
  madvise(grown, size, MADV_HUGEPAGE);
#endif
  memory.data = static_cast<char*>(grown);
  memory.capacity = size;
  return true;
}

}  // namespace

bool grow_line_memory(line_memory& memory, std::size_t used, std::size_t needed) {
  // Doubling while on the heap. A mapping grows by a quarter: mremap moves
  // no bytes, so small steps cost little, and the line can take most of the
  // memory there is rather than half of it.
  const std::size_t step = is_mapped(memory) ? memory.capacity / 4 : memory.capacity;
  const std::size_t generous = std::max({needed, memory.capacity + step, std::size_t{64}});
  return grow_to(memory, used, generous) || (generous > needed && grow_to(memory, used, needed));
}

// Fault the pages in ahead of the reads, a huge page at a time, in one call
// each instead of one fault for every page.
void prepare_line_memory(line_memory& memory, std::size_t end) {
#if defined(MADV_POPULATE_WRITE)
  if (!is_mapped(memory) || end <= memory.ready) return;
  const std::size_t from = memory.ready & ~(huge_page - 1);
  const std::size_t to = std::min(memory.capacity, (end + huge_page - 1) & ~(huge_page - 1));
  madvise(memory.data + from, to - from, MADV_POPULATE_WRITE);
  memory.ready = to;
#else
  (void)memory;
  (void)end;
#endif
}

void release_line_memory(line_memory& memory) {
  if (!is_mapped(memory)) return heap_line_memory::release(memory);
  munmap(memory.data, memory.capacity);
  memory = {};
}

#endif  // elsewhere a long line lives on the heap (heap_line_memory.cpp)

}  // namespace quadratic
