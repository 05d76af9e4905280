// Windows: the standard streams in binary mode, and a real console spoken to
// in UTF-16 (ReadConsoleW, WriteConsoleW), so that Greek letters and other
// scripts' digits show and arrive as they are whatever the console's code
// page. Pipes and files stay plain UTF-8 bytes, as on every system.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

#include "platform/system_calls.h"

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
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      return ENOENT;
    case ERROR_DIRECTORY:
      return EISDIR;
    case ERROR_INVALID_FUNCTION:
    case ERROR_INVALID_PARAMETER:
      return EINVAL;
    default:
      return EIO;
  }
}

// ReadConsoleW and WriteConsoleW on one console handle.
class windows_console final : public console_calls {
 public:
  explicit windows_console(HANDLE console) : console_(console) {}

  long read_units(char16_t* into, std::size_t room) override {
    static_assert(sizeof(wchar_t) == sizeof(char16_t));
    DWORD got = 0;
    SetLastError(ERROR_SUCCESS);  // a success leaves the last error as it was
    const BOOL done = ReadConsoleW(console_, into, static_cast<DWORD>(room), &got, nullptr);
    // Ctrl+C ends a console read with no characters: as a success on some
    // versions of Windows, as a failure on others, the reason
    // ERROR_OPERATION_ABORTED either way. It is an interrupt, not the end of
    // the input, and the default handler is ending the process meanwhile.
    if (got == 0 && GetLastError() == ERROR_OPERATION_ABORTED) return -EINTR;
    if (!done) return -errno_from_windows(GetLastError());
    return static_cast<long>(got);
  }

  long write_units(const char16_t* units, std::size_t count) override {
    while (count > 0) {
      DWORD written = 0;
      if (!WriteConsoleW(console_, units, static_cast<DWORD>(count), &written, nullptr)) {
        return -errno_from_windows(GetLastError());
      }
      if (written == 0) return -EIO;
      units += written;
      count -= written;
    }
    return 0;
  }

 private:
  HANDLE console_;
};

constexpr DWORD standard_handles[] = {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE};

}  // namespace

// Bytes in and out as they are: line ends are the program's business, not
// the C runtime's.
void set_up_standard_streams() {
  for (const int descriptor : {standard_input, standard_output, standard_error}) {
    _setmode(descriptor, _O_BINARY);
  }
}

console_calls* console_of(int descriptor) {
  static std::optional<windows_console> consoles[3];
  if (descriptor < 0 || descriptor > 2) return nullptr;
  if (!consoles[descriptor]) {
    if (HANDLE console = console_handle(standard_handles[descriptor])) {
      consoles[descriptor].emplace(console);
    }
  }
  return consoles[descriptor] ? &*consoles[descriptor] : nullptr;
}

// Only when the console is the program's own alone (a double-click made it,
// and closes it with the program), and only when the program reads and
// writes that console; never with pipes or files, nor on a console shared
// with a shell. The prompt is Windows' own pause's, in Greek.
void pause_if_console_is_ours() {
  DWORD processes[2];
  HANDLE input = console_handle(STD_INPUT_HANDLE);
  HANDLE output = console_handle(STD_OUTPUT_HANDLE);
  if (GetConsoleProcessList(processes, 2) != 1 || input == nullptr || output == nullptr) return;
  windows_console screen(output);
  static constexpr std::u16string_view prompt =
      u"Πατήστε ένα πλήκτρο για να κλείσει το παράθυρο . . . ";
  screen.write_units(prompt.data(), prompt.size());
  FlushConsoleInputBuffer(input);
  for (;;) {
    INPUT_RECORD record;
    DWORD got = 0;
    if (!ReadConsoleInputW(input, &record, 1, &got) || got == 0) return;
    if (record.EventType == KEY_EVENT && record.Event.KeyEvent.bKeyDown) break;
  }
  screen.write_units(u"\n", 1);
}

namespace {

// Pipes and files through the C runtime's descriptors.
class windows_calls final : public descriptor_calls {
 public:
  long read(int descriptor, char* into, std::size_t size) override {
    _doserrno = 0;
    const int got = _read(descriptor, into, static_cast<unsigned>(std::min(size, most_per_call)));
    if (got >= 0) return got;
    // As for writes: the Windows error says more than the C runtime's errno.
    return _doserrno != 0 ? -errno_from_windows(_doserrno) : -errno;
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

}  // namespace quadratic
