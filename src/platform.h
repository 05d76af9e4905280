// What differs between the systems the program runs on, behind one small
// interface: the standard streams, and the memory a long line lives in.
// Each system has its own file (platform_posix.cpp, platform_windows.cpp);
// the build picks one.
#pragma once

#include <cstddef>

namespace quadratic {

class line_source;
class text_sink;

// Runs `dialogue` on the program's standard input, output and error, set up
// as this system needs, and returns its exit status.
using dialogue_function = int (*)(line_source& input, text_sink& output, text_sink& errors);
int run_on_standard_streams(dialogue_function dialogue);

// Memory for one line of input. A coefficient line may be hundreds of
// megabytes long: the memory grows without the line being held twice.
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

// The calls on a descriptor that reading and writing make, behind an
// interface so that tests can stand in for the system: interrupted calls,
// descriptors that would block, short reads and writes.
class descriptor_calls {
 public:
  virtual ~descriptor_calls() = default;
  // Bytes moved (0 at the end of input), or minus an errno value.
  virtual long read(int descriptor, char* into, std::size_t size) = 0;
  virtual long write(int descriptor, const char* from, std::size_t size) = 0;
  // After EAGAIN: returns once the descriptor is ready, without spinning.
  virtual void wait_until_ready(int descriptor, bool for_writing) = 0;
  // Moves the offset of a seekable descriptor back by `count` bytes; does
  // nothing to a pipe or a terminal.
  virtual void step_back(int descriptor, std::size_t count) = 0;
  virtual bool is_terminal(int descriptor) = 0;
  // A long line is coming in: a hint to move it in larger pieces, where the
  // system takes one.
  virtual void expect_long_input(int descriptor) = 0;
};

// The system's own.
descriptor_calls& system_calls();

}  // namespace quadratic
