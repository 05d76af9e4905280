// The descriptor calls that every system with a C library of Unix descent
// makes the same way: POSIX systems (posix.cpp) and WASI (wasi.cpp). Each
// adds what it does when a descriptor would block and when a long line
// comes in.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>

#include "platform/system_calls.h"

namespace quadratic {

class unix_descriptor_calls : public descriptor_calls {
 public:
  long read(int descriptor, char* into, std::size_t size) override {
    const auto got = ::read(descriptor, into, std::min(size, most_per_call));
    return got >= 0 ? static_cast<long>(got) : -errno;
  }
  long write(int descriptor, const char* from, std::size_t size) override {
    const auto written = ::write(descriptor, from, std::min(size, most_per_call));
    return written >= 0 ? static_cast<long>(written) : -errno;
  }
  void step_back(int descriptor, std::size_t count) override {
    lseek(descriptor, -static_cast<off_t>(count), SEEK_CUR);  // fails on a pipe: nothing to do
  }
  bool is_terminal(int descriptor) override { return isatty(descriptor) == 1; }

 private:
  // One call moves at most this much, well inside what every system takes
  // (and inside a 32-bit size).
  static constexpr std::size_t most_per_call = std::size_t{1} << 30;
};

}  // namespace quadratic
