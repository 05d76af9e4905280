// WebAssembly under WASI (node, or the web page's own WASI calls): the
// standard streams are plain descriptors that block, a terminal takes
// bytes, and a long line lives on the heap (heap_line_memory.cpp; there
// are no mappings).
#include "platform/system_calls.h"
#include "platform/unix_descriptor_calls.h"

namespace quadratic {

void set_up_standard_streams() {}
console_calls* console_of(int) { return nullptr; }
void pause_if_console_is_ours() {}

namespace {

// No poll here: WASI's descriptors block, and the web page answers no such
// call. Should a read ever say EAGAIN, the next call tells.
class wasi_calls final : public unix_descriptor_calls {
 public:
  void wait_until_ready(int, bool) override {}
  void expect_long_input(int) override {}
};

}  // namespace

descriptor_calls& system_calls() {
  static wasi_calls calls;
  return calls;
}

}  // namespace quadratic
