// The system seam: every call the program makes on its standard streams,
// behind interfaces that tests can script (interrupted calls, descriptors
// that would block, short reads and writes, a console that fails). Each
// system has its own file here, posix.cpp, windows.cpp or wasi.cpp; the build picks
// one. Nothing in this folder knows the rest of the program.
#pragma once

#include <cstddef>

namespace quadratic {

// The calls on a descriptor that reading and writing make.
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

// A console that is read and written in UTF-16 units, as the Windows console
// is (ReadConsoleW, WriteConsoleW).
class console_calls {
 public:
  virtual ~console_calls() = default;
  // Units read (0: the console is closed), or minus an errno value; minus
  // EINTR when the user pressed Ctrl+C.
  virtual long read_units(char16_t* into, std::size_t room) = 0;
  // Writes all `count` units: 0, or minus an errno value.
  virtual long write_units(const char16_t* units, std::size_t count) = 0;
};

// Standard input, output and error.
inline constexpr int standard_input = 0;
inline constexpr int standard_output = 1;
inline constexpr int standard_error = 2;

// Puts the standard streams in the mode the program reads and writes them
// in: bytes as they are, line ends included.
void set_up_standard_streams();

// The UTF-16 console behind a standard descriptor, or nullptr where it is a
// pipe, a file, or a terminal that takes bytes (every terminal but a
// Windows console).
console_calls* console_of(int descriptor);

// Called as the program ends: started by a double-click, the program has a
// Windows console of its own, which closes with it; ask for a key first, so
// that the report can be read. Nothing anywhere else.
void pause_if_console_is_ours();

}  // namespace quadratic
