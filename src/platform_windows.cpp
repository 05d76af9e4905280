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
#include "heap_line_memory.h"
#include "platform.h"
#include "utf16_console.h"

namespace quadratic {

namespace {

// The console behind a standard handle, or nullptr when it is not one.
HANDLE console_handle(DWORD standard_handle) {
  HANDLE handle = GetStdHandle(standard_handle);
  DWORD mode;
  return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) ? handle : nullptr;
}

// The errno value that tells the same as a Windows error, so that a message
// gives the reason users know: a reader gone is a broken pipe.
int errno_from_windows(DWORD error) {
  switch (error) {
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
    case ERROR_PIPE_NOT_CONNECTED:
      return EPIPE;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_INVALID_HANDLE:
      return EBADF;
    case ERROR_ACCESS_DENIED:
      return EACCES;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
      return ENOMEM;
    default:
      return EIO;
  }
}

class console_sink final : public utf16_console_sink {
 public:
  explicit console_sink(HANDLE console) : console_(console) {}

 private:
  int write_units(const char16_t* units, std::size_t count) override {
    static_assert(sizeof(wchar_t) == sizeof(char16_t));
    while (count > 0) {
      DWORD written = 0;
      if (!WriteConsoleW(console_, units, static_cast<DWORD>(count), &written, nullptr)) {
        return errno_from_windows(GetLastError());
      }
      if (written == 0) return EIO;
      units += written;
      count -= written;
    }
    return 0;
  }

  HANDLE console_;
};

class console_source final : public utf16_console_source {
 public:
  explicit console_source(HANDLE console) : console_(console) {}

 private:
  long read_units(char16_t* into, std::size_t room, int& error) override {
    DWORD got = 0;
    if (!ReadConsoleW(console_, into, static_cast<DWORD>(room), &got, nullptr)) {
      error = errno_from_windows(GetLastError());
      return -1;
    }
    return static_cast<long>(got);
  }

  HANDLE console_;
};

// Bytes in and out as they are: line ends are the dialogue's business, not
// the C runtime's. A console is spoken to in UTF-16 instead.
std::unique_ptr<line_source> open_input() {
  _setmode(0, _O_BINARY);
  if (HANDLE console = console_handle(STD_INPUT_HANDLE)) {
    return std::make_unique<console_source>(console);
  }
  return std::make_unique<descriptor_source>(0);
}

std::unique_ptr<text_sink> open_output(int descriptor, DWORD standard_handle,
                                       std::span<char> buffer) {
  _setmode(descriptor, _O_BINARY);
  if (HANDLE console = console_handle(standard_handle)) {
    return std::make_unique<console_sink>(console);
  }
  return std::make_unique<descriptor_sink>(descriptor, buffer);
}

// Started by a double-click, the program has a console of its own, which
// Windows closes the moment the program ends: then, as Windows' own pause
// does, ask for a key first, so that the report can be read.
void pause_if_console_is_ours() {
  DWORD processes[2];
  HANDLE input = console_handle(STD_INPUT_HANDLE);
  HANDLE output = console_handle(STD_OUTPUT_HANDLE);
  if (!pause_before_exit(GetConsoleProcessList(processes, 2), input != nullptr,
                         output != nullptr)) {
    return;
  }
  console_sink screen(output);
  screen.write(pause_prompt);
  screen.flush();
  FlushConsoleInputBuffer(input);
  for (;;) {
    INPUT_RECORD record;
    DWORD got = 0;
    if (!ReadConsoleInputW(input, &record, 1, &got) || got == 0) return;
    if (record.EventType == KEY_EVENT && record.Event.KeyEvent.bKeyDown) break;
  }
  screen.write("\n");
  screen.flush();
}

}  // namespace

int run_on_standard_streams(dialogue_function dialogue) {
  // Output is buffered between prompts; a message on standard error is one
  // write anyway.
  char output_buffer[4096];
  int status;
  {
    const auto input = open_input();
    const auto output = open_output(1, STD_OUTPUT_HANDLE, output_buffer);
    const auto errors = open_output(2, STD_ERROR_HANDLE, {});
    status = dialogue(*input, *output, *errors);
  }
  pause_if_console_is_ours();
  return status;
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
    _doserrno = 0;
    const int written =
        _write(descriptor, from, static_cast<unsigned>(std::min(size, most_per_call)));
    if (written >= 0) return written;
    // The C runtime says EINVAL for a pipe whose reader has gone; the
    // Windows error it met says what happened.
    return _doserrno != 0 ? -errno_from_windows(_doserrno) : -errno;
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

}  // namespace

descriptor_calls& system_calls() {
  static windows_calls calls;
  return calls;
}

// A long line lives on the heap; the C runtime's realloc moves it when it
// must.
bool grow_line_memory(line_memory& memory, std::size_t, std::size_t needed) {
  return heap_line_memory::grow(memory, needed);
}

void prepare_line_memory(line_memory&, std::size_t) {}

void release_line_memory(line_memory& memory) { heap_line_memory::release(memory); }

}  // namespace quadratic
