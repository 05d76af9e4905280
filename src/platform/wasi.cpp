// WebAssembly under WASI (node, or the web page's own WASI calls): the
// standard streams are plain descriptors that block, a terminal takes
// bytes, and a long line lives on the heap (no mappings here).
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/heap_line_memory.h"
#include "platform/line_memory.h"
#include "platform/system_calls.h"

namespace quadratic {

void set_up_standard_streams() {}
console_calls* console_of(int) { return nullptr; }
void pause_if_console_is_ours() {}

namespace {

// One call moves at most this much, well inside a 32-bit size.
constexpr std::size_t most_per_call = std::size_t{1} << 30;

class wasi_calls final : public descriptor_calls {
 public:
  long read(int descriptor, char* into, std::size_t size) override {
    const auto got = ::read(descriptor, into, std::min(size, most_per_call));
    return got >= 0 ? static_cast<long>(got) : -errno;
  }
  long write(int descriptor, const char* from, std::size_t size) override {
    const auto written = ::write(descriptor, from, std::min(size, most_per_call));
    return written >= 0 ? static_cast<long>(written) : -errno;
  }
  // WASI's descriptors block; should one ever say EAGAIN, the next call
  // tells.
  void wait_until_ready(int, bool) override {}
  void step_back(int descriptor, std::size_t count) override {
    lseek(descriptor, -static_cast<off_t>(count), SEEK_CUR);  // fails on a pipe: nothing to do
  }
  bool is_terminal(int descriptor) override { return isatty(descriptor) == 1; }
  void expect_long_input(int) override {}
};

}  // namespace

descriptor_calls& system_calls() {
  static wasi_calls calls;
  return calls;
}

bool grow_line_memory(line_memory& memory, std::size_t, std::size_t needed) {
  return heap_line_memory::grow(memory, needed);
}
void prepare_line_memory(line_memory&, std::size_t) {}
void release_line_memory(line_memory& memory) { heap_line_memory::release(memory); }

}  // namespace quadratic
