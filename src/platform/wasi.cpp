// WebAssembly under WASI (the page's runtime in web/, in a browser or under
// node): the standard streams are plain descriptors that block, a terminal
// takes bytes, and a long line lives on the heap (heap_line_memory.cpp;
// there are no mappings).
#include <cstddef>

#include "platform/system_calls.h"
#include "platform/unix_descriptor_calls.h"

namespace quadratic {

void set_up_standard_streams() {}
console_calls* console_of(int) { return nullptr; }
void pause_if_console_is_ours() {}

namespace {

// No poll here: a read that must wait is the runtime's to wait for (it
// suspends the module), and it answers no such call.
class wasi_calls final : public unix_descriptor_calls {
 public:
  void wait_until_ready(int, bool) override {}
  void expect_long_input(int) override {}
};

// While a read waits for the user, the runtime unwinds the program's call
// stack (binaryen's Asyncify) into this buffer and later rewinds it. It is
// static, so the heap never reaches it however long a line grows; the
// header is where Asyncify expects it: the next free byte, then the end.
struct asyncify_data {
  unsigned char* next;
  unsigned char* end;
  alignas(16) unsigned char stack[16384];
};
asyncify_data suspended;

}  // namespace

descriptor_calls& system_calls() {
  static wasi_calls calls;
  return calls;
}

}  // namespace quadratic

// The buffer, emptied, for the runtime to unwind into.
extern "C" __attribute__((export_name("asyncify_data"))) void* asyncify_data() {
  auto& data = quadratic::suspended;
  data.next = data.stack;
  data.end = data.stack + sizeof data.stack;
  return &data;
}

// A pure virtual call is the program's own fault, and no message could help
// the reader; libc++abi's handler would write one through printf, which the
// module needs for nothing else.
extern "C" [[noreturn]] void __cxa_pure_virtual() { __builtin_trap(); }
