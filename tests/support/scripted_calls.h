// The system played by a script, through its seam: a descriptor whose every
// call the test decides (reads of a given size or interrupted, writes taken
// in part, descriptors that would block), and a UTF-16 console that delivers
// given pieces of typing and keeps what is written to it.
#pragma once

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/system_calls.h"

class scripted_calls final : public quadratic::descriptor_calls {
 public:
  // What the reads deliver, in order.
  std::string input;
  // One step per call, over and over: a positive count moves at most that
  // many bytes, a negative value fails with that errno value (-EINTR,
  // -EAGAIN, -EIO). Empty: every call moves all it may.
  std::vector<long> read_steps;
  std::vector<long> write_steps;

  std::string written;
  int waits = 0;
  std::size_t stepped_back = 0;
  bool terminal = false;

  // How much of the input the reads have delivered.
  std::size_t delivered() const { return offset_; }

  long read(int, char* into, std::size_t size) override {
    const long step = next(read_steps, read_call_);
    if (step < 0) return step;
    const std::size_t count = std::min({size, input.size() - offset_, limit(step)});
    input.copy(into, count, offset_);
    offset_ += count;
    return static_cast<long>(count);
  }
  long write(int, const char* from, std::size_t size) override {
    const long step = next(write_steps, write_call_);
    if (step < 0) return step;
    const std::size_t count = std::min(size, limit(step));
    written.append(from, count);
    return static_cast<long>(count);
  }
  void wait_until_ready(int, bool) override { ++waits; }
  void step_back(int, std::size_t count) override { stepped_back += count; }
  bool is_terminal(int) override { return terminal; }
  void expect_long_input(int) override {}

 private:
  static long next(const std::vector<long>& steps, std::size_t& call) {
    return steps.empty() ? 0 : steps[call++ % steps.size()];
  }
  static std::size_t limit(long step) {
    return step == 0 ? std::string::npos : static_cast<std::size_t>(step);
  }

  std::size_t offset_ = 0;
  std::size_t read_call_ = 0;
  std::size_t write_call_ = 0;
};

class scripted_console final : public quadratic::console_calls {
 public:
  scripted_console() = default;
  // Each read delivers the next piece, or as much of it as the read has
  // room for, the rest waiting for the next read, as a long paste arrives;
  // a piece of one unit 0 is Ctrl+C.
  explicit scripted_console(std::vector<std::u16string> reads) : reads_(std::move(reads)) {}
  static std::u16string ctrl_c() { return std::u16string(1, u'\0'); }

  std::u16string shown;
  std::size_t largest_write = 0;
  int fail_with = 0;  // an errno value every write fails with

  long read_units(char16_t* into, std::size_t room) override {
    if (next_ == reads_.size()) return 0;
    std::u16string& piece = reads_[next_];
    if (piece == ctrl_c()) {
      ++next_;
      return -EINTR;
    }
    const std::size_t count = std::min(piece.size(), room);
    piece.copy(into, count);
    piece.erase(0, count);
    if (piece.empty()) ++next_;
    return static_cast<long>(count);
  }
  long write_units(const char16_t* units, std::size_t count) override {
    if (fail_with != 0) return -fail_with;
    shown.append(units, count);
    largest_write = std::max(largest_write, count);
    return 0;
  }

 private:
  std::vector<std::u16string> reads_;
  std::size_t next_ = 0;
};
