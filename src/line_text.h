// A line of input as it is kept for the echo. A coefficient line may be
// hundreds of megabytes long, so it grows without being copied and is never
// held twice.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string_view>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace quadratic {

class line_text {
 public:
  line_text() = default;
  explicit line_text(std::string_view text) { append(text); }
  line_text(line_text&& other) noexcept { swap(other); }
  line_text& operator=(line_text&& other) noexcept {
    swap(other);
    return *this;
  }
  line_text(const line_text&) = delete;
  line_text& operator=(const line_text&) = delete;
  ~line_text() { release(); }

  operator std::string_view() const { return {data_, size_}; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

  // Room for at least `extra` more bytes after the end; fill it, then commit.
  char* room(std::size_t extra) {
    if (capacity_ - size_ < extra) grow(std::max({size_ + extra, capacity_ * 2, std::size_t{64}}));
    prepare(size_ + extra);
    return data_ + size_;
  }
  std::size_t spare() const { return capacity_ - size_; }
  void commit(std::size_t count) { size_ += count; }
  void append(std::string_view text) {
    if (text.empty()) return;
    std::memcpy(room(text.size()), text.data(), text.size());
    commit(text.size());
  }
  void truncate(std::size_t size) { size_ = std::min(size, size_); }
  void drop_front(std::size_t count) {
    std::memmove(data_, data_ + count, size_ - count);
    size_ -= count;
  }
  void clear() { size_ = 0; }

 private:
  void swap(line_text& other) noexcept {
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    std::swap(capacity_, other.capacity_);
    std::swap(mapped_, other.mapped_);
    std::swap(prepared_, other.prepared_);
  }

#if defined(__linux__) && defined(MADV_HUGEPAGE)
  // On Linux a long line lives in its own mapping: it grows by moving page
  // tables (mremap) rather than bytes, and asks for huge pages, because every
  // fresh page costs a fault when the line is read into it (tens of
  // thousands for a line of a hundred megabytes, a few dozen in huge pages).
  static constexpr std::size_t huge_page = std::size_t{1} << 21;
  static constexpr std::size_t mapped_from = 2 * huge_page;

  void grow(std::size_t wanted) {
    if (wanted < mapped_from) return grow_in_heap(wanted);
    wanted = (wanted + huge_page - 1) & ~(huge_page - 1);
    void* grown;
    if (mapped_) {
      grown = mremap(data_, capacity_, wanted, MREMAP_MAYMOVE);
    } else {
      // Over-map by a huge page to start the line on a huge-page boundary.
      void* raw = mmap(nullptr, wanted + huge_page, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
      grown = raw;
      if (raw != MAP_FAILED) {
        const auto start = reinterpret_cast<std::uintptr_t>(raw);
        const auto aligned = (start + huge_page - 1) & ~std::uintptr_t{huge_page - 1};
        if (aligned > start) munmap(raw, aligned - start);
        if (aligned - start < huge_page) {
          munmap(reinterpret_cast<void*>(aligned + wanted), huge_page - (aligned - start));
        }
        grown = reinterpret_cast<void*>(aligned);
        std::memcpy(grown, data_, size_);
        std::free(data_);
        prepared_ = size_;
      }
    }
    if (grown == MAP_FAILED) throw std::bad_alloc();
    madvise(grown, wanted, MADV_HUGEPAGE);
    data_ = static_cast<char*>(grown);
    capacity_ = wanted;
    mapped_ = true;
  }

  // Fault the pages in ahead of the reads, a huge page at a time, in one
  // call each instead of one fault for every page.
  void prepare(std::size_t end) {
#if defined(MADV_POPULATE_WRITE)
    if (!mapped_ || end <= prepared_) return;
    const std::size_t from = prepared_ & ~(huge_page - 1);
    const std::size_t to = std::min(capacity_, (end + huge_page - 1) & ~(huge_page - 1));
    madvise(data_ + from, to - from, MADV_POPULATE_WRITE);
    prepared_ = to;
#else
    (void)end;
#endif
  }

  void release() {
    if (mapped_) {
      munmap(data_, capacity_);
    } else {
      std::free(data_);
    }
  }
#else
  void grow(std::size_t wanted) { grow_in_heap(wanted); }
  void prepare(std::size_t) {}
  void release() { std::free(data_); }
#endif

  void grow_in_heap(std::size_t wanted) {
    void* grown = std::realloc(data_, wanted);
    if (grown == nullptr) throw std::bad_alloc();
    data_ = static_cast<char*>(grown);
    capacity_ = wanted;
  }

  char* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
  bool mapped_ = false;       // data_ is a mapping of its own, not heap
  std::size_t prepared_ = 0;  // bytes of a mapping already faulted in
};

}  // namespace quadratic
