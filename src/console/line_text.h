// A line of input as it is kept for the echo. A coefficient line may be
// hundreds of megabytes long, so it grows without being copied and is never
// held twice; where its memory comes from is the platform's business.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>
#include <utility>

#include "platform/line_memory.h"
#include "text/digit_runs.h"

namespace quadratic {

class line_text {
 public:
  line_text() = default;
  line_text(line_text&& other) noexcept { swap(other); }
  line_text& operator=(line_text&& other) noexcept {
    swap(other);
    return *this;
  }
  line_text(const line_text&) = delete;
  line_text& operator=(const line_text&) = delete;
  ~line_text() { release_line_memory(memory_); }

  operator std::string_view() const { return {memory_.data, size_}; }
  std::size_t size() const { return size_; }

  // Room for at least `extra` more bytes after the end, to fill and then
  // commit; nullptr when there is no memory for it.
  [[nodiscard]] char* room(std::size_t extra) {
    if (memory_.capacity - size_ < extra && !grow_line_memory(memory_, size_, size_ + extra)) {
      return nullptr;
    }
    prepare_line_memory(memory_, size_ + extra);
    return memory_.data + size_;
  }
  std::size_t spare() const { return memory_.capacity - size_; }
  void commit(std::size_t count) {
    size_ += count;
    digit_run_ = {};
  }
  // False when there is no memory for the text.
  [[nodiscard]] bool append(std::string_view text) {
    if (text.empty()) return true;
    char* into = room(text.size());
    if (into == nullptr) return false;
    std::memcpy(into, text.data(), text.size());
    commit(text.size());
    return true;
  }
  void truncate(std::size_t size) {
    size_ = std::min(size, size_);
    digit_run_ = {};
  }
  void drop_front(std::size_t count) {
    std::memmove(memory_.data, memory_.data + count, size_ - count);
    size_ -= count;
    digit_run_ = {};
  }
  void clear() {
    size_ = 0;
    digit_run_ = {};
  }

  // The longest run of ASCII digits in the line, as its source found it while
  // looking for the line's end; none once the text changes.
  const known_digit_run& digit_run() const { return digit_run_; }
  void set_digit_run(const known_digit_run& run) { digit_run_ = run; }

 private:
  void swap(line_text& other) noexcept {
    std::swap(memory_, other.memory_);
    std::swap(size_, other.size_);
    std::swap(digit_run_, other.digit_run_);
  }

  line_memory memory_;
  std::size_t size_ = 0;
  known_digit_run digit_run_;
};

}  // namespace quadratic
