// A line of input as it is kept for the echo. A coefficient line may be
// hundreds of megabytes long, so it grows in place (realloc moves the pages
// of a large block rather than copying them) and is never held twice.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string_view>
#include <utility>

namespace quadratic {

class line_text {
 public:
  line_text() = default;
  explicit line_text(std::string_view text) { append(text); }
  line_text(line_text&& other) noexcept
      : data_(std::exchange(other.data_, nullptr)),
        size_(std::exchange(other.size_, 0)),
        capacity_(std::exchange(other.capacity_, 0)) {}
  line_text& operator=(line_text&& other) noexcept {
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    std::swap(capacity_, other.capacity_);
    return *this;
  }
  line_text(const line_text&) = delete;
  line_text& operator=(const line_text&) = delete;
  ~line_text() { std::free(data_); }

  operator std::string_view() const { return {data_, size_}; }
  std::string_view view() const { return *this; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

  // Room for at least `extra` more bytes after the end; fill it, then commit.
  char* room(std::size_t extra) {
    if (capacity_ - size_ < extra) {
      std::size_t wanted = capacity_ < 64 ? 64 : capacity_ * 2;
      if (wanted - size_ < extra) wanted = size_ + extra;
      void* grown = std::realloc(data_, wanted);
      if (grown == nullptr) throw std::bad_alloc();
      data_ = static_cast<char*>(grown);
      capacity_ = wanted;
    }
    return data_ + size_;
  }
  std::size_t spare() const { return capacity_ - size_; }
  void commit(std::size_t count) { size_ += count; }
  void append(std::string_view text) {
    if (text.empty()) return;
    std::memcpy(room(text.size()), text.data(), text.size());
    commit(text.size());
  }
  void truncate(std::size_t size) { size_ = size < size_ ? size : size_; }
  void drop_front(std::size_t count) {
    std::memmove(data_, data_ + count, size_ - count);
    size_ -= count;
  }
  void clear() { size_ = 0; }

 private:
  char* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

}  // namespace quadratic
