// A run whose allocations fail tells so with the memory message and status 2,
// in both builds of the dialogue: with exceptions, where std::bad_alloc
// unwinds to run_dialogue, and without them (the WebAssembly build), where
// the new-handler tells it and ends the process. This file is built once for
// each, and the dialogue's source compiled either way with it
// (DIALOGUE_WITHOUT_EXCEPTIONS tells which).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string_view>

#include "dialogue/dialogue.h"
#include "dialogue_text.h"
#include "string_streams.h"

namespace {

// Set once the run starts: from then on every allocation fails, as when
// malloc finds nothing. The C++ library's operator new calls the new-handler
// in that case and throws only when there is none.
bool allocations_fail = false;

}  // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
  if (!allocations_fail) {
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  }
  if (std::new_handler handler = std::get_new_handler()) handler();
  throw std::bad_alloc();
}
// Kept out of line: GCC, seeing malloc() and free() inlined where memory
// is taken and released, would warn of a mismatch that is none.
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

// A sink that needs no allocation: it writes to the process's own standard
// error at once, where a test of a process that ends finds it.
class stderr_sink final : public quadratic::text_sink {
 public:
  bool is_terminal() const override { return false; }
  void write(std::string_view text) override { std::fwrite(text.data(), 1, text.size(), stderr); }
  bool flush() override { return std::fflush(stderr) == 0; }
};

// The same for the prompts, into a fixed buffer.
class fixed_sink final : public quadratic::text_sink {
 public:
  bool is_terminal() const override { return false; }
  void write(std::string_view text) override {
    const std::size_t take = std::min(text.size(), buffer_.size() - size_);
    text.copy(buffer_.data() + size_, take);
    size_ += take;
  }
  bool flush() override { return true; }
  std::string_view text() const { return {buffer_.data(), size_}; }

 private:
  std::array<char, 4096> buffer_{};
  std::size_t size_ = 0;
};

// "x" for a: telling that it is not a number is the first thing the run
// allocates for.
int run_without_memory() {
  quadratic::string_source input("x\n2\n3\n");
  fixed_sink output;
  stderr_sink errors;
  allocations_fail = true;
  const int status = quadratic::run_dialogue(input, output, errors);
  allocations_fail = false;
  return status;
}

}  // namespace

#if !defined(DIALOGUE_WITHOUT_EXCEPTIONS)

TEST(OutOfMemory, UnwindsToTheMessageAndStatusTwo) {
  testing::internal::CaptureStderr();
  const int status = run_without_memory();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), dialogue_text::message::no_memory);
  EXPECT_EQ(status, quadratic::exit_io_error);
}

#else

TEST(OutOfMemoryWithoutExceptions, NewHandlerEndsWithTheMessageAndStatusTwo) {
  EXPECT_EXIT(run_without_memory(), testing::ExitedWithCode(quadratic::exit_io_error),
              "^" + dialogue_text::message::no_memory + "$");
}

#endif
