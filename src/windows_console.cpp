#if defined(_WIN32)

#include "windows_console.h"

#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace quadratic {

void* console_handle(unsigned long standard_handle) {
  HANDLE handle = GetStdHandle(standard_handle);
  DWORD mode;
  return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) ? handle : nullptr;
}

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

long console_source::read_some(char* into, std::size_t room, std::size_t, int& error) {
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

}  // namespace quadratic

#endif
