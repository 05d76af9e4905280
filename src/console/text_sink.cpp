/*
 * Gathers small texts in the buffer and sends them in order, keeping the first hard error, after
 * which nothing more reaches the descriptor.
 */
#include "console/text_sink.h"

#include <cerrno>
#include <cstring>

namespace quadratic {

void descriptor_sink::write(std::string_view text) {
  if (text.empty()) return;
  // With 4000 of 4096 bytes held, a 200-byte text flushes first, then is copied to the start.
  if (buffer_.size() - buffered_ < text.size()) {
    flush();
    if (text.size() >= buffer_.size()) {
      write_through(text);  // a long echo goes out as it is, without a copy
      return;
    }
  }
  std::memcpy(buffer_.data() + buffered_, text.data(), text.size());
  buffered_ += text.size();
}

bool descriptor_sink::flush() {
  write_through({buffer_.data(), buffered_});
  // Emptied even after an error: unsent bytes are dropped, and error_ keeps later flushes
  // returning false.
  buffered_ = 0;
  return error_ == 0;
}

bool descriptor_sink::is_terminal() const { return calls_.is_terminal(descriptor_); }

void descriptor_sink::write_through(std::string_view text) {
  while (!text.empty() && error_ == 0) {
    const long written = calls_.write(descriptor_, text.data(), text.size());
    if (written >= 0) {
      text.remove_prefix(static_cast<std::size_t>(written));
    } else if (written == -EAGAIN || written == -EWOULDBLOCK) {
      calls_.wait_until_ready(descriptor_, true);
    } else if (written != -EINTR) {
      error_ = static_cast<int>(-written);
    }
  }
}

}  // namespace quadratic
