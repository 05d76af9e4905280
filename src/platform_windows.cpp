// Windows: the standard streams in binary mode, and a real console spoken to
// in UTF-16 (WriteConsoleW, ReadConsoleW), so that Greek letters and other
// scripts' digits show and arrive as they are whatever the console's code
// page. Pipes and files stay plain UTF-8 bytes, as on every system.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "console.h"
#include "platform.h"

namespace quadratic {

namespace {

// The console behind a standard handle, or nullptr when it is not one.
void* console_handle(DWORD standard_handle) {
  HANDLE handle = GetStdHandle(standard_handle);
  DWORD mode;
  return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) ? handle : nullptr;
}

class console_sink final : public text_sink {
 public:
  explicit console_sink(void* console) : console_(console) {}
  void write(std::string_view text) override { pending_.append(text); }
  bool flush() override;
  std::string failure_reason() const override { return "WriteConsoleW failed"; }
  bool is_terminal() const override { return true; }

 private:
  void* console_;
  std::string pending_;  // UTF-8, written out whole at each flush
  bool failed_ = false;
};

class console_source final : public stream_source {
 public:
  explicit console_source(void* console) : console_(console) {}

 private:
  long read_some(char* into, std::size_t room, int& error) override;

  void* console_;
  std::string converted_;       // UTF-8 read from the console, not yet handed out
  wchar_t high_surrogate_ = 0;  // half a pair, read before its other half
};

bool console_sink::flush() {
  if (pending_.empty() || failed_) return !failed_;
  // Bytes that are not UTF-8 (a typed text echoed as it came) show as U+FFFD.
  const int utf8_size = static_cast<int>(pending_.size());
  const int wide_size = MultiByteToWideChar(CP_UTF8, 0, pending_.data(), utf8_size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(wide_size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, pending_.data(), utf8_size, wide.data(), wide_size);
  pending_.clear();
  for (std::size_t done = 0; done < wide.size();) {
    DWORD written = 0;
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(wide.size() - done, 1 << 14));
    if (!WriteConsoleW(console_, wide.data() + done, chunk, &written, nullptr) || written == 0) {
      failed_ = true;
      return false;
    }
    done += written;
  }
  return true;
}

long console_source::read_some(char* into, std::size_t room, int& error) {
  while (converted_.empty()) {
    wchar_t wide[4096];
    DWORD held = 0;
    if (high_surrogate_ != 0) {
      wide[held++] = high_surrogate_;
      high_surrogate_ = 0;
    }
    DWORD got = 0;
    if (!ReadConsoleW(console_, wide + held, 4096 - held, &got, nullptr)) {
      error = EIO;
      return -1;
    }
    // Ctrl+Z typed at the start of a line ends the input, as it does for
    // other console programs.
    if (got == 0 || wide[held] == 0x1A) return 0;
    DWORD total = held + got;
    // The first half of a surrogate pair waits for its second half.
    if (wide[total - 1] >= 0xD800 && wide[total - 1] <= 0xDBFF) high_surrogate_ = wide[--total];
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide, static_cast<int>(total), nullptr, 0,
                                         nullptr, nullptr);
    converted_.resize(static_cast<std::size_t>(size));
    WideCharToMultiByte(CP_UTF8, 0, wide, static_cast<int>(total), converted_.data(), size, nullptr,
                        nullptr);
  }
  const std::size_t count = std::min(room, converted_.size());
  std::memcpy(into, converted_.data(), count);
  converted_.erase(0, count);
  return static_cast<long>(count);
}

// Bytes in and out as they are: line ends are the dialogue's business, not
// the C runtime's. A console is spoken to in UTF-16 instead.
std::unique_ptr<line_source> open_input() {
  _setmode(0, _O_BINARY);
  if (void* console = console_handle(STD_INPUT_HANDLE)) {
    return std::make_unique<console_source>(console);
  }
  return std::make_unique<descriptor_source>(0);
}

std::unique_ptr<text_sink> open_output(int descriptor, DWORD standard_handle,
                                       std::span<char> buffer) {
  _setmode(descriptor, _O_BINARY);
  if (void* console = console_handle(standard_handle)) {
    return std::make_unique<console_sink>(console);
  }
  return std::make_unique<descriptor_sink>(descriptor, buffer);
}

}  // namespace

int run_on_standard_streams(dialogue_function dialogue) {
  // Output is buffered between prompts; a message on standard error is one
  // write anyway.
  char output_buffer[4096];
  const auto input = open_input();
  const auto output = open_output(1, STD_OUTPUT_HANDLE, output_buffer);
  const auto errors = open_output(2, STD_ERROR_HANDLE, {});
  return dialogue(*input, *output, *errors);
}

namespace {

// Pipes and files through the C runtime's descriptors.
class windows_calls final : public descriptor_calls {
 public:
  long read(int descriptor, char* into, std::size_t size) override {
    const int got = _read(descriptor, into, static_cast<unsigned>(std::min(size, most_per_call)));
    return got >= 0 ? got : -errno;
  }
  long write(int descriptor, const char* from, std::size_t size) override {
    const int written =
        _write(descriptor, from, static_cast<unsigned>(std::min(size, most_per_call)));
    return written >= 0 ? written : -errno;
  }
  // The C runtime's descriptors block; should one ever say EAGAIN, wait a
  // moment rather than spin.
  void wait_until_ready(int, bool) override { Sleep(1); }
  void step_back(int descriptor, std::size_t count) override {
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
    if (GetFileType(handle) == FILE_TYPE_DISK) {
      _lseeki64(descriptor, -static_cast<long long>(count), SEEK_CUR);
    }
  }
  // A console is spoken to by the console classes; a descriptor is a pipe,
  // a file or a device, never a screen a person reads.
  bool is_terminal(int) override { return false; }
  void expect_long_input(int) override {}

 private:
  static constexpr std::size_t most_per_call = std::size_t{1} << 30;
};

bool grow_in_heap(line_memory& memory, std::size_t size) {
  void* grown = std::realloc(memory.data, size);
  if (grown == nullptr) return false;
  memory.data = static_cast<char*>(grown);
  memory.capacity = size;
  return true;
}

}  // namespace

descriptor_calls& system_calls() {
  static windows_calls calls;
  return calls;
}

// A long line lives on the heap: doubling, or just what is needed when
// memory is short.
bool grow_line_memory(line_memory& memory, std::size_t, std::size_t needed) {
  const std::size_t generous = std::max({needed, memory.capacity * 2, std::size_t{64}});
  return grow_in_heap(memory, generous) || (generous > needed && grow_in_heap(memory, needed));
}

void prepare_line_memory(line_memory&, std::size_t) {}

void release_line_memory(line_memory& memory) {
  std::free(memory.data);
  memory = {};
}

}  // namespace quadratic
