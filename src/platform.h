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

// Grows `memory` to at least `wanted` bytes, keeping its first `used`; false
// when there is no memory for it (the memory is then unchanged).
bool grow_line_memory(line_memory& memory, std::size_t used, std::size_t wanted);
// About to write up to byte `end`: back the pages ahead of time where that
// saves faults.
void prepare_line_memory(line_memory& memory, std::size_t end);
void release_line_memory(line_memory& memory);

// A long line is coming in through `descriptor`: a hint to move it in
// larger pieces, where the system takes one.
void expect_long_input(int descriptor);

}  // namespace quadratic
