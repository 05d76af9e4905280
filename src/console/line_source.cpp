#include "console/line_source.h"

#include <algorithm>
#include <cerrno>
#include <utility>

namespace quadratic {

namespace {

// The line that ends at line_feed, without its line end.
std::string_view without_line_end(std::string_view text, std::size_t line_feed) {
  std::size_t length = line_feed;
  if (length > 0 && text[length - 1] == '\r') --length;
  return text.substr(0, length);
}

// Reads fill whatever room the buffer has, at least this much: small for
// the three short lines of a typical run, and doubling for a long one.
constexpr std::size_t least_room = 1 << 10;
// Each read at most this much, so that what follows a long line, copied out
// when the line keeps the buffer, is never large.
constexpr std::size_t most_read = 1 << 20;
// A line at least this long keeps the buffer it was read into rather than
// being copied, so that it is never in memory twice; and once this much of
// one line has come, the stream hears that more is coming.
constexpr std::size_t long_line = 1 << 20;

}  // namespace

read_status stream_source::read_line(line_text& line) {
  for (;;) {
    const std::size_t line_feed = finder_.find(pending_, scanned_);
    if (line_feed != std::string_view::npos) return take_line(line, line_feed);
    scanned_ = pending_.size();
    // Descriptors retry an interrupted read; only a console says EINTR, for
    // Ctrl+C.
    if (error_ != 0) return error_ == EINTR ? read_status::interrupted : read_status::failure;
    if (at_end_) return take_last_line(line);
    if (!read_more()) return read_status::no_memory;
  }
}

// The line that ends at `line_feed`: copied out, or, when it is long and
// fills the buffer from its start, the buffer itself.
read_status stream_source::take_line(line_text& line, std::size_t line_feed) {
  const std::string_view text =
      without_line_end(std::string_view(pending_).substr(start_), line_feed - start_);
  const known_digit_run digits = finder_.take_longest(start_);
  if (start_ == 0 && text.size() >= long_line) {
    if (!hand_over(line, text.size(), line_feed)) return read_status::no_memory;
  } else {
    line.clear();
    if (!line.append(text)) return read_status::no_memory;
    start_ = line_feed + 1;
  }
  line.set_digit_run(digits);
  scanned_ = start_;
  return read_status::line;
}

// The buffer becomes the line, cut at `length`; what was read after the
// line feed moves to a buffer of its own.
bool stream_source::hand_over(line_text& line, std::size_t length, std::size_t line_feed) {
  line_text rest;
  if (!rest.append(std::string_view(pending_).substr(line_feed + 1))) return false;
  pending_.truncate(length);
  line = std::move(pending_);
  pending_ = std::move(rest);
  start_ = 0;
  return true;
}

// At the end of input: what is left is a last line without a line end.
read_status stream_source::take_last_line(line_text& line) {
  if (start_ == pending_.size()) return read_status::end_of_input;
  const known_digit_run digits = finder_.take_longest(start_);
  pending_.drop_front(start_);
  line = std::move(pending_);
  line.set_digit_run(digits);
  pending_ = line_text();
  start_ = scanned_ = 0;
  return read_status::line;
}

// One read into the room after what is pending; false when there is no
// memory for the room. The end of input and a failure are remembered.
bool stream_source::read_more() {
  if (start_ > 0) {
    // Only the unreturned tail moves, once per read.
    pending_.drop_front(start_);
    finder_.shift(start_);
    scanned_ -= start_;
    start_ = 0;
  }
  if (!long_line_told_ && pending_.size() >= long_line) {
    long_line_told_ = true;
    expect_long_line();
  }
  char* room = pending_.room(least_room);
  if (room == nullptr) return false;
  const long got = read_some(room, std::min(pending_.spare(), most_read));
  if (got > 0) pending_.commit(static_cast<std::size_t>(got));
  if (got == 0) at_end_ = true;
  if (got < 0) error_ = static_cast<int>(-got);
  return true;
}

void stream_source::give_back_unread() {
  const std::size_t unread = pending_.size() - start_;
  if (unread > 0) step_back(unread);
  pending_.clear();
  finder_.forget();
  start_ = scanned_ = 0;
}

long descriptor_source::read_some(char* into, std::size_t room) {
  for (;;) {
    const long got = calls_.read(descriptor_, into, room);
    if (got >= 0) return got;
    if (got == -EAGAIN || got == -EWOULDBLOCK) {
      calls_.wait_until_ready(descriptor_, false);
    } else if (got != -EINTR) {
      return got;
    }
  }
}

}  // namespace quadratic
