#include "console.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace quadratic {

void write_item(text_sink& out, std::string_view text) { out.write(text); }

void write_item(text_sink& out, real x) {
  out.write(format_real(x, point_zero::on, forced_sign::off));
}

void descriptor_sink::write(std::string_view text) {
  if (text.empty()) return;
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
  buffered_ = 0;
  return error_ == 0;
}

std::string descriptor_sink::failure_reason() const { return describe_system_error(error_); }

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

std::string describe_system_error(int error) {
  switch (error) {
    case ENOSPC:
      return "δεν υπάρχει χώρος στη συσκευή";
    case EPIPE:
      return "ο αναγνώστης της σωλήνωσης έχει κλείσει";
    case EBADF:
      return "η ροή δεν είναι ανοιχτή";
    case EISDIR:
      return "είναι κατάλογος";
    case EIO:
      return "σφάλμα εισόδου/εξόδου της συσκευής";
    case EFBIG:
      return "το αρχείο ξεπερνά το μέγιστο μέγεθος";
    default:
      return std::strerror(error);
  }
}

namespace {

// The line that ends at line_feed, without its line end.
std::string_view without_line_end(std::string_view text, std::size_t line_feed) {
  std::size_t length = line_feed;
  if (length > 0 && text[length - 1] == '\r') --length;
  return text.substr(0, length);
}

}  // namespace

read_status string_source::read_line(line_text& line) {
  if (input_.empty()) return read_status::end_of_input;
  line.clear();
  const std::size_t line_feed = input_.find('\n');
  // A last line without a line feed is taken whole, a carriage return too.
  const bool last = line_feed == std::string_view::npos;
  if (!line.append(last ? input_ : without_line_end(input_, line_feed))) {
    return read_status::too_long;
  }
  input_.remove_prefix(last ? input_.size() : line_feed + 1);
  return read_status::line;
}

read_status stream_source::read_line(line_text& line) {
  // Reads fill whatever room the buffer has, at least this much: small for
  // the three short lines of a typical run, and doubling for a long one.
  constexpr std::size_t least_room = 1 << 10;
  // Each read at most this much, so that what follows a long line, copied
  // out when the line keeps the buffer, is never large.
  constexpr std::size_t most_read = 1 << 20;
  // A line at least this long keeps the buffer it was read into rather than
  // being copied, so that it is never in memory twice.
  constexpr std::size_t handover = 1 << 20;
  // Past this much of one line, the source hears that more is coming.
  constexpr std::size_t long_line = 1 << 20;
  for (;;) {
    const std::string_view pending = pending_;
    const std::size_t line_feed = pending.find('\n', scanned_);
    if (line_feed != std::string_view::npos) {
      const std::string_view text = without_line_end(pending.substr(start_), line_feed - start_);
      if (start_ == 0 && text.size() >= handover) {
        line_text rest;
        if (!rest.append(pending.substr(line_feed + 1))) return read_status::too_long;
        pending_.truncate(text.size());
        line = std::move(pending_);
        pending_ = std::move(rest);
        start_ = 0;
      } else {
        line.clear();
        if (!line.append(text)) return read_status::too_long;
        start_ = line_feed + 1;
      }
      scanned_ = start_;
      return read_status::line;
    }
    scanned_ = pending.size();
    if (error_ != 0) return read_status::failure;
    if (at_end_) {
      if (start_ == pending.size()) return read_status::end_of_input;
      pending_.drop_front(start_);
      line = std::move(pending_);
      pending_ = line_text();
      start_ = scanned_ = 0;
      return read_status::line;
    }
    if (start_ > 0) {
      // Only the unreturned tail moves, once per read.
      pending_.drop_front(start_);
      scanned_ -= start_;
      start_ = 0;
    }
    if (!long_line_told_ && pending_.size() >= long_line) {
      long_line_told_ = true;
      expect_long_line();
    }
    char* room = pending_.room(least_room);
    if (room == nullptr) return read_status::too_long;
    const long got = read_some(room, std::min(pending_.spare(), most_read), error_);
    if (got > 0) pending_.commit(static_cast<std::size_t>(got));
    if (got == 0) at_end_ = true;
  }
}

std::string stream_source::failure_reason() const { return describe_system_error(error_); }

void stream_source::give_back_unread() {
  const std::size_t unread = pending_.size() - start_;
  if (unread > 0) step_back(unread);
  pending_.clear();
  start_ = scanned_ = 0;
}

long descriptor_source::read_some(char* into, std::size_t room, int& error) {
  for (;;) {
    const long got = calls_.read(descriptor_, into, room);
    if (got >= 0) return got;
    if (got == -EAGAIN || got == -EWOULDBLOCK) {
      calls_.wait_until_ready(descriptor_, false);
    } else if (got != -EINTR) {
      error = static_cast<int>(-got);
      return -1;
    }
  }
}

}  // namespace quadratic
