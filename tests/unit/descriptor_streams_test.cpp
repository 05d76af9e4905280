// Reading lines and writing text through descriptors, with the system played
// by a script: every split of the input, interrupted and would-block calls,
// short writes, failures, the hand-over of a long line, and what is given
// back to a shared input file; the memory a long line lives in.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "console/line_source.h"
#include "console/text_sink.h"
#include "platform/aligned_mapping.h"
#include "scripted_calls.h"

namespace {

using quadratic::descriptor_sink;
using quadratic::descriptor_source;
using quadratic::line_text;
using quadratic::read_status;

// All the lines a source gives, up to the end of input.
std::vector<std::string> read_all(quadratic::line_source& source) {
  std::vector<std::string> lines;
  line_text line;
  read_status status;
  while ((status = source.read_line(line)) == read_status::line) lines.emplace_back(line);
  EXPECT_EQ(status, read_status::end_of_input);
  return lines;
}

TEST(DescriptorSource, CutsTheSameLinesWhereverTheReadsSplitTheInput) {
  const std::string input = "1\r\n-3\n\n\r\n2\r\r\nlast";
  const std::vector<std::string> lines = {"1", "-3", "", "", "2\r", "last"};
  for (std::size_t split = 1; split <= input.size(); ++split) {
    scripted_calls calls;
    calls.input = input;
    calls.read_steps = {static_cast<long>(split), 0};
    descriptor_source source(0, calls);
    EXPECT_EQ(read_all(source), lines) << "first read " << split << " bytes";
  }
  scripted_calls byte_by_byte;
  byte_by_byte.input = input;
  byte_by_byte.read_steps = {1};
  descriptor_source source(0, byte_by_byte);
  EXPECT_EQ(read_all(source), lines);
}

TEST(DescriptorSource, RetriesInterruptedReadsAndWaitsWhenTheyWouldBlock) {
  scripted_calls calls;
  calls.input = "12\n-3\n2\n";
  calls.read_steps = {-EINTR, 2, -EAGAIN, 1, -EAGAIN, -EINTR, 3};
  descriptor_source source(0, calls);
  EXPECT_EQ(read_all(source), (std::vector<std::string>{"12", "-3", "2"}));
  // One wait for each read that would have blocked: no spinning.
  EXPECT_EQ(calls.waits, 3);
}

TEST(DescriptorSource, ReportsAFailedRead) {
  scripted_calls calls;
  calls.input = "1\n";
  calls.read_steps = {1, -EIO};
  descriptor_source source(0, calls);
  line_text line;
  EXPECT_EQ(source.read_line(line), read_status::failure);
  EXPECT_EQ(source.failure(), EIO);
}

// Lines of a mebibyte and more keep the buffer they were read into; the
// bytes after them must survive the hand-over, whatever the read sizes.
TEST(DescriptorSource, HandsLongLinesOverWhole) {
  constexpr std::size_t handover = 1 << 20;
  std::vector<std::string> lines;
  for (const std::size_t size : {handover - 1, handover, handover + 1, std::size_t{3}}) {
    lines.push_back(std::string(size, static_cast<char>('0' + lines.size())));
  }
  lines.back() += "\r";  // then a CR LF line end split over two reads
  std::string input;
  for (const auto& line : lines) input += line + "\n";
  lines.back().pop_back();
  for (const long step : {4099L, 65536L, 0L}) {
    scripted_calls calls;
    calls.input = input + "tail";
    calls.read_steps = {step};
    descriptor_source source(0, calls);
    std::vector<std::string> expected = lines;
    expected.push_back("tail");
    EXPECT_TRUE(read_all(source) == expected) << "reads of " << step;
  }
}

// The run of digits a line comes with is read as the number's digits
// without a second look: wherever the reads split the input, it must be
// digits of the line, with its last digit other than zero where it says.
// A run in the first bytes without a digit is found; a long line's run is
// found whole, however many reads it spans.
TEST(DescriptorSource, GivesEachLineARunOfItsDigitsFoundWhileCuttingIt) {
  const std::string blanks(70, ' ');
  const std::string long_run = std::string(3 << 20, '4') + "500";
  struct case_t {
    std::string line;
    std::size_t start, end, significant_end;  // start npos: none is needed
  };
  const std::vector<case_t> cases = {
      {"12300", 0, 5, 3},
      {"-0001200x77", 1, 8, 6},
      {"000", 0, 3, 0},
      {"1.5e300", 4, 7, 5},
      {"abc", std::string::npos, 0, 0},
      {"7" + blanks + "123456", std::string::npos, 0, 0},  // either run, past the blanks
      {"-" + long_run, 1, 1 + long_run.size(), long_run.size() - 1},
  };
  std::string input;
  for (const auto& c : cases) input += c.line + "\r\n";
  for (const long step : {1L, 3L, 4099L, 1L << 20, 0L}) {
    scripted_calls calls;
    calls.input = input;
    calls.read_steps = {step};
    descriptor_source source(0, calls);
    line_text line;
    for (const auto& c : cases) {
      ASSERT_EQ(source.read_line(line), read_status::line);
      const std::string_view text = line;
      const quadratic::known_digit_run run = line.digit_run();
      if (c.start != std::string::npos) {
        EXPECT_EQ(run.start, c.start) << c.line.substr(0, 20) << ", reads of " << step;
        EXPECT_EQ(run.end, c.end) << c.line.substr(0, 20) << ", reads of " << step;
        EXPECT_EQ(run.significant_end, c.significant_end) << c.line.substr(0, 20);
      } else if (run.found()) {
        ASSERT_LE(run.end, text.size());
        const std::string_view digits = text.substr(run.start, run.size());
        EXPECT_EQ(digits.find_first_not_of("0123456789"), std::string_view::npos) << step;
        EXPECT_EQ(run.significant_end, run.start + digits.find_last_not_of('0') + 1) << step;
      }
    }
  }
}

TEST(DescriptorSource, GivesBackWhatItReadAheadOfTheLastLine) {
  scripted_calls calls;
  calls.input = "1\n-3\r\n2\nnext\nequation\n";
  descriptor_source source(0, calls);
  line_text line;
  for (int i = 0; i < 3; ++i) ASSERT_EQ(source.read_line(line), read_status::line);
  source.give_back_unread();
  EXPECT_EQ(calls.delivered(), calls.input.size());
  EXPECT_EQ(calls.stepped_back, std::string("next\nequation\n").size());

  // After a long line that was handed over, too.
  scripted_calls long_calls;
  long_calls.input = std::string(2 << 20, '7') + "\nrest\n";
  long_calls.read_steps = {1 << 20, 4099};
  descriptor_source long_source(0, long_calls);
  ASSERT_EQ(long_source.read_line(line), read_status::line);
  EXPECT_EQ(line.size(), std::size_t{2 << 20});
  long_source.give_back_unread();
  EXPECT_GT(long_calls.stepped_back, 0u);
  EXPECT_EQ(long_calls.stepped_back, long_calls.delivered() - (2 << 20) - 1);
}

TEST(DescriptorSink, WritesEverythingThroughShortInterruptedAndBlockedWrites) {
  scripted_calls calls;
  calls.write_steps = {3, -EINTR, -EAGAIN, 5, 1, -EAGAIN};
  char buffer[16];
  descriptor_sink sink(1, buffer, calls);
  std::string expected;
  for (int i = 0; i < 50; ++i) {
    const std::string piece =
        "γραμμή " + std::to_string(i) + (i % 7 == 0 ? std::string(40, '.') : "");
    sink.write(piece);
    expected += piece;
  }
  EXPECT_TRUE(sink.flush());
  EXPECT_EQ(calls.written, expected);
  EXPECT_GT(calls.waits, 0);
}

TEST(DescriptorSink, ReportsAFailedWrite) {
  scripted_calls calls;
  calls.write_steps = {2, -ENOSPC};
  descriptor_sink sink(1, {}, calls);
  sink.write("1234");
  EXPECT_FALSE(sink.flush());
  EXPECT_EQ(calls.written, "12");
  EXPECT_EQ(sink.failure(), ENOSPC);
}

// A line that grows from nothing straight past the size where it moves to
// memory of its own: nothing is copied from nowhere.
TEST(LineText, GrowsFromEmptyPastEveryThreshold) {
  for (const std::size_t size : {std::size_t{1}, std::size_t{5} << 20, std::size_t{9} << 20}) {
    line_text line;
    char* room = line.room(size);
    ASSERT_NE(room, nullptr);
    room[size - 1] = 'x';
    line.commit(size);
    EXPECT_EQ(static_cast<std::string_view>(line).back(), 'x');
  }
}

// A line that already holds bytes and grows past the size where it moves
// from the heap to memory of its own keeps them.
TEST(LineText, KeepsItsBytesWhenItMoves) {
  for (const std::size_t held : {std::size_t{1}, std::size_t{1000}, std::size_t{3} << 20}) {
    line_text line;
    ASSERT_TRUE(line.append(std::string(held, '7')));
    ASSERT_NE(line.room(std::size_t{9} << 20), nullptr);
    EXPECT_EQ(static_cast<std::string_view>(line), std::string(held, '7')) << held;
  }
}

// A mapping trimmed to a huge-page boundary gives back its head and its
// tail, which with the kept part are exactly the mapping: nothing past its
// end, which may be another mapping, goes.
TEST(AlignedMapping, GivesBackExactlyWhatIsLeftAroundTheKeptPart) {
  constexpr std::uintptr_t huge = std::uintptr_t{2} << 20, size = std::uintptr_t{10} << 20;
  const struct {
    std::uintptr_t start, head, tail;
  } rows[] = {
      {64 * huge, 0, huge},                   // on the boundary: the whole extra page at the end
      {64 * huge + 4096, huge - 4096, 4096},  // just past it: almost all at the start
      {64 * huge + huge / 2, huge / 2, huge / 2},
      {65 * huge - 4096, 4096, huge - 4096},
  };
  for (const auto& row : rows) {
    const auto trim = quadratic::trim_to_alignment(row.start, size, huge);
    EXPECT_EQ(trim.head_size, row.head) << std::hex << row.start;
    EXPECT_EQ(trim.aligned, row.start + row.head) << std::hex << row.start;
    EXPECT_EQ(trim.aligned % huge, 0U);
    EXPECT_EQ(trim.tail_start, trim.aligned + size);
    EXPECT_EQ(trim.tail_size, row.tail) << std::hex << row.start;
    EXPECT_EQ(trim.tail_start + trim.tail_size, row.start + size + huge) << "ends with the mapping";
  }
}

}  // namespace
