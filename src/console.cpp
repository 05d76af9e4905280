#include "console.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace quadratic {

void write_item(text_sink& out, std::string_view text) { out.write(text); }

void write_item(text_sink& out, real x) {
  out.write(format_real(x, point_zero::on, forced_sign::off));
}

void descriptor_sink::write(std::string_view text) {
  if (buffer_.size() + text.size() <= buffer_size) {
    buffer_.append(text);
    return;
  }
  write_through(buffer_);
  buffer_.clear();
  if (text.size() < buffer_size) {
    buffer_.append(text);
  } else {
    write_through(text);  // a long echo goes out as it is, without a copy
  }
}

bool descriptor_sink::flush() {
  write_through(buffer_);
  buffer_.clear();
  return error_ == 0;
}

std::string descriptor_sink::failure_reason() const { return std::strerror(error_); }

void descriptor_sink::write_through(std::string_view text) {
  while (!text.empty() && error_ == 0) {
    const ssize_t written = ::write(descriptor_, text.data(), text.size());
    if (written < 0) {
      if (errno != EINTR) error_ = errno;
    } else {
      text.remove_prefix(static_cast<std::size_t>(written));
    }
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

read_status string_source::read_line(std::string& line) {
  if (input_.empty()) return read_status::end_of_input;
  const std::size_t line_feed = input_.find('\n');
  if (line_feed == std::string_view::npos) {
    line.assign(input_);
    input_ = {};
  } else {
    line.assign(without_line_end(input_, line_feed));
    input_.remove_prefix(line_feed + 1);
  }
  return read_status::line;
}

read_status descriptor_source::read_line(std::string& line) {
  constexpr std::size_t chunk = 1 << 16;
  for (;;) {
    const void* found = std::memchr(pending_.data() + scanned_, '\n', pending_.size() - scanned_);
    if (found != nullptr) {
      const auto line_feed = static_cast<std::size_t>(static_cast<const char*>(found) - pending_.data());
      std::string rest = pending_.substr(line_feed + 1);
      pending_.resize(without_line_end(pending_, line_feed).size());
      line = std::move(pending_);
      pending_ = std::move(rest);
      scanned_ = 0;
      return read_status::line;
    }
    scanned_ = pending_.size();
    if (error_ != 0) return read_status::failure;
    if (at_end_) {
      if (pending_.empty()) return read_status::end_of_input;
      line = std::move(pending_);
      pending_.clear();
      scanned_ = 0;
      return read_status::line;
    }
    const std::size_t old_size = pending_.size();
    pending_.resize(old_size + chunk);
    ssize_t got;
    do {
      got = ::read(descriptor_, pending_.data() + old_size, chunk);
    } while (got < 0 && errno == EINTR);
    pending_.resize(old_size + static_cast<std::size_t>(got < 0 ? 0 : got));
    if (got == 0) at_end_ = true;
    if (got < 0) error_ = errno;
  }
}

std::string descriptor_source::failure_reason() const { return std::strerror(error_); }

}  // namespace quadratic
