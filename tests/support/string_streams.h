// The dialogue's streams as strings, for in-process runs: lines cut from a
// string as a descriptor source cuts them (a CR before the LF dropped, a
// last line without a line end taken whole), text gathered into one.
#pragma once

#include <string>
#include <string_view>

#include "console/line_source.h"
#include "console/text_sink.h"

namespace quadratic {

class string_source final : public line_source {
 public:
  explicit string_source(std::string_view input) : input_(input) {}
  read_status read_line(line_text& line) override {
    if (input_.empty()) return read_status::end_of_input;
    line.clear();
    const std::size_t line_feed = input_.find('\n');
    std::string_view text = input_.substr(0, line_feed);
    if (line_feed != std::string_view::npos && text.ends_with('\r')) text.remove_suffix(1);
    if (!line.append(text)) return read_status::no_memory;
    input_.remove_prefix(line_feed == std::string_view::npos ? input_.size() : line_feed + 1);
    return read_status::line;
  }

 private:
  std::string_view input_;
};

class string_sink final : public text_sink {
 public:
  explicit string_sink(bool terminal = false) : terminal_(terminal) {}
  bool is_terminal() const override { return terminal_; }
  void write(std::string_view text) override { text_.append(text); }
  bool flush() override { return true; }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
  bool terminal_;
};

}  // namespace quadratic
