// The built program run as a user's script runs it: input piped in, output
// and status read back. The rows shared with the in-process table run here
// against each target's build; what only a process shows (arguments,
// descriptors that fail, signals, long lines) is checked here alone. The
// program is QUADRATIC_PROGRAM, or the command in QUADRATIC_COMMAND (see
// start_process.h), so the same table runs every target's build.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "dialogue_text.h"
#include "run_cases.h"
#include "start_process.h"

namespace {

using namespace dialogue_text;

enum class output_to { file, full_device, closed, read_only, broken_pipe, terminal };

struct result {
  std::string output;
  std::string errors;
  int status;
};

class temporary_file {
 public:
  explicit temporary_file(const std::string& content = "") {
    descriptor_ = mkstemp(path_.data());
    if (descriptor_ < 0 || ::write(descriptor_, content.data(), content.size()) !=
                               static_cast<ssize_t>(content.size())) {
      ADD_FAILURE() << "cannot make a temporary file";
    }
    lseek(descriptor_, 0, SEEK_SET);
  }
  ~temporary_file() {
    close(descriptor_);
    unlink(path_.c_str());
  }
  int descriptor() const { return descriptor_; }
  std::string content() const {
    std::ifstream file(path_, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }

 private:
  std::string path_ = testing::TempDir() + "quadratic-XXXXXX";
  int descriptor_;
};

// How a run is started, beyond its input text.
struct launch {
  std::vector<std::string> arguments = {};
  output_to where = output_to::file;
  int input_descriptor = -1;  // read this open file instead of the input text
  bool input_closed = false;
  rlim_t memory_limit = 0;  // bytes of address space, 0 for no limit
};

result run_program(const std::string& input, const launch& how = {}) {
  std::vector<std::string> words = program_command();
  words.insert(words.end(), how.arguments.begin(), how.arguments.end());
  // Node reserves far more address space than it uses: the limit goes to
  // the module's memory instead, which is all the program has.
  const bool limit_node = how.memory_limit != 0 && under_node();
  if (limit_node) {
    words.insert(words.begin() + 1,
                 "--wasm-max-mem-pages=" + std::to_string(how.memory_limit >> 16));
  }
  temporary_file in(input), out, err;
  int pipe_ends[2] = {-1, -1};
  if (how.where == output_to::broken_pipe && pipe(pipe_ends) == 0) close(pipe_ends[0]);
  int terminal = -1;  // the master side of a pseudo-terminal
  if (how.where == output_to::terminal) {
    terminal = posix_openpt(O_RDWR | O_NOCTTY);
    if (terminal < 0 || grantpt(terminal) != 0 || unlockpt(terminal) != 0) {
      ADD_FAILURE() << "no pseudo-terminal";
    }
  }
  const int from = how.input_descriptor >= 0 ? how.input_descriptor : in.descriptor();
  int output = out.descriptor();
  if (how.where == output_to::broken_pipe) output = pipe_ends[1];
  if (how.where == output_to::full_device) output = open("/dev/full", O_WRONLY);
  if (how.where == output_to::read_only) output = open("/dev/null", O_RDONLY);
  if (how.where == output_to::terminal) output = open(ptsname(terminal), O_RDWR | O_NOCTTY);
  const pid_t child = start_process(words, {from, output, err.descriptor()}, [&] {
    if (how.where == output_to::closed) close(STDOUT_FILENO);
    if (how.input_closed) close(STDIN_FILENO);
    if (how.memory_limit != 0 && !limit_node) {
      const rlimit limit{how.memory_limit, how.memory_limit};
      setrlimit(RLIMIT_AS, &limit);
      setrlimit(RLIMIT_CORE, &limit);  // and no core file, should it abort
    }
  });
  if (pipe_ends[1] >= 0) close(pipe_ends[1]);
  if (output != out.descriptor() && output != pipe_ends[1] && output >= 0) close(output);
  const int status = wait_for_process(child);
  if (terminal >= 0) close(terminal);  // what the screen showed is not kept
  return {out.content(), err.content(), status};
}

class Program : public testing::TestWithParam<run_case> {};

TEST_P(Program, WritesExactOutputAndStatus) {
  const auto& c = GetParam();
  const result got = run_program(c.input);
  EXPECT_EQ(got.output, c.output);
  EXPECT_EQ(got.status, c.status);
  EXPECT_EQ(got.errors, c.errors);
}

INSTANTIATE_TEST_SUITE_P(Runs, Program, testing::ValuesIn(shared_runs()),
                         [](const auto& info) { return std::string(info.param.what); });

// Digits that a platform could change: every build prints the same.
INSTANTIATE_TEST_SUITE_P(SameBytesOnEveryTarget, Program, testing::ValuesIn(probe_runs()),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(Program, ArgumentsChangeNothing) {
  const result got = run_program("1\n-3\n2\n", {.arguments = {"--help", "-v", "x"}});
  EXPECT_EQ(got.output, run("1", "-3", "2", typical_report));
  EXPECT_EQ(got.status, 0);
}

// The failures users meet, each with its reason in Greek.
TEST(Program, OutputThatCannotBeWrittenFails) {
  const std::pair<output_to, std::string> cases[] = {
      {output_to::full_device, "δεν υπάρχει χώρος στη συσκευή"},
      {output_to::closed, "η ροή δεν είναι ανοιχτή για εγγραφή"},
      {output_to::read_only, "η ροή δεν είναι ανοιχτή για εγγραφή"},
  };
  for (const auto& [where, reason] : cases) {
    // Node opens a closed standard descriptor on /dev/null before any script runs.
    if (where == output_to::closed && under_node()) continue;
    const result got = run_program("1\n-3\n2\n", {.where = where});
    EXPECT_EQ(got.status, 2);
    EXPECT_EQ(got.errors, message::output_failed(reason));
  }
}

// Only a message that goes to a terminal can meet an unanswered prompt
// there: with the prompts on a terminal and the messages in a file, the file
// gets no empty first line.
TEST(Program, MessageInAFileStartsAtOnce) {
  if (under_wine()) GTEST_SKIP() << "wine makes a console of a terminal";
  const result got = run_program("1\n", {.where = output_to::terminal});
  EXPECT_EQ(got.status, 1);
  EXPECT_EQ(got.errors, message::input_ended("b"));
}

// Standard input that is a directory, or closed: the reason in Greek. Under
// wine the C runtime finds neither a stream it may read.
TEST(Program, InputThatCannotBeReadFails) {
  const std::string not_readable = "η ροή δεν δέχεται αυτή τη λειτουργία";
  const int directory = open("/", O_RDONLY | O_DIRECTORY);
  const result from_directory = run_program("", {.input_descriptor = directory});
  close(directory);
  EXPECT_EQ(from_directory.output, greeting + prompt_a);
  EXPECT_EQ(from_directory.status, 2);
  EXPECT_EQ(from_directory.errors,
            message::input_failed(under_wine() ? not_readable : "είναι κατάλογος"));

  if (under_node()) return;  // node opens a closed one on /dev/null
  const result closed = run_program("", {.input_closed = true});
  EXPECT_EQ(closed.status, 2);
  EXPECT_EQ(
      closed.errors,
      message::input_failed(under_wine() ? not_readable : "η ροή δεν είναι ανοιχτή για ανάγνωση"));
}

// Standard utilities leave a shared input file just past what they used, so
// that runs one after another each take their own lines.
TEST(Program, LeavesASharedInputFileAfterItsOwnLines) {
  if (under_node()) GTEST_SKIP() << "node has no call that moves a descriptor's offset back";
  temporary_file equations("1\n-3\n2\r\n1\n2\n1\n0\nx\n5\n7\n");
  const result first = run_program("", {.input_descriptor = equations.descriptor()});
  EXPECT_EQ(first.output, run("1", "-3", "2", typical_report));
  EXPECT_EQ(first.status, 0);
  const result second = run_program("", {.input_descriptor = equations.descriptor()});
  EXPECT_EQ(second.output, run("1", "2", "1", discriminant + "0.0\n" + double_root + "-1.0\n"));
  // A failing run, too, leaves what follows its lines.
  const result third = run_program("", {.input_descriptor = equations.descriptor()});
  EXPECT_EQ(third.status, 1);
  EXPECT_EQ(lseek(equations.descriptor(), 0, SEEK_CUR), 20);
  const result fourth = run_program("", {.input_descriptor = equations.descriptor()});
  EXPECT_EQ(fourth.errors, message::input_ended("b"));
}

// Without memory for a line: a Greek message and status 2, no abort, no
// core. A line may take most of the memory there is, not half of it.
TEST(Program, SaysWhenALineIsTooLongForTheMemory) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer needs more address space than the limit leaves";
#endif
  if (emulated() && !under_node()) {
    GTEST_SKIP() << "a memory limit would bind the emulator, not the program";
  }
  constexpr rlim_t limit = 100 << 20;
  const std::string fits(70 << 20, '7');
  const result big = run_program("1\n-3\n" + fits + "\n", {.memory_limit = limit});
  EXPECT_EQ(big.status, 0) << big.errors;
  EXPECT_TRUE(big.output == run("1", "-3", fits, minus_inf_report));

  // A hint costs no copy of the line: a long text with a comma is a plain
  // text that is not a number.
  const std::string comma = "1," + std::string(70 << 20, '5');
  const result hinted = run_program("1\n-3\n" + comma + "\n", {.memory_limit = limit});
  EXPECT_EQ(hinted.status, 1);
  EXPECT_EQ(hinted.errors,
            message::not_a_number("c", "1," + std::string(62, '5') + "… (" +
                                           std::to_string(comma.size()) + " οκτάδες)"));

  // Right after an empty line too (one byte read before it): the long line
  // is never held twice.
  const result after_empty = run_program("\n" + fits + "\n1\n", {.memory_limit = limit});
  EXPECT_EQ(after_empty.status, 1) << after_empty.errors;
  EXPECT_TRUE(after_empty.output == until_echo("", fits, "1"));

  const result too_big =
      run_program("1\n" + std::string(150 << 20, '7') + "\n2\n", {.memory_limit = limit});
  EXPECT_EQ(too_big.output, greeting + prompt_a + prompt_b);
  EXPECT_EQ(too_big.status, 2);
  EXPECT_EQ(too_big.errors, message::line_too_long("b"));
}

// Pipes in non-blocking mode, as a parent may hand them over: the program
// waits for them, with the same output as ever.
TEST(Program, WaitsForNonBlockingPipes) {
  const std::string long_text = "1" + std::string(4 << 20, '0');
  const std::string input = "1\n" + long_text + "\n2\n";
  int in[2], out[2];
  ASSERT_EQ(pipe(in), 0);
  ASSERT_EQ(pipe(out), 0);
  temporary_file err;
  const pid_t child = start_process(program_command(), {in[0], out[1], err.descriptor()}, [&] {
    for (const int end : {in[0], in[1], out[0], out[1]}) close(end);
    fcntl(STDIN_FILENO, F_SETFL, fcntl(STDIN_FILENO, F_GETFL) | O_NONBLOCK);
    fcntl(STDOUT_FILENO, F_SETFL, fcntl(STDOUT_FILENO, F_GETFL) | O_NONBLOCK);
  });
  close(in[0]);
  close(out[1]);
  // Nothing to read at first, and then nothing read back for a while. A
  // program that gave up early closes the pipe: no SIGPIPE here for that.
  const auto old_handler = std::signal(SIGPIPE, SIG_IGN);
  usleep(200000);
  for (std::size_t done = 0; done < input.size();) {
    const auto written = write(in[1], input.data() + done, input.size() - done);
    if (written <= 0) break;
    done += static_cast<std::size_t>(written);
  }
  close(in[1]);
  std::signal(SIGPIPE, old_handler);
  usleep(200000);
  std::string output;
  char buffer[1 << 16];
  for (ssize_t got; (got = read(out[0], buffer, sizeof buffer)) > 0;) output.append(buffer, got);
  close(out[0]);
  const int status = wait_for_process(child);
  EXPECT_TRUE(output == run("1", long_text, "2", two_roots("inf", "-inf", "nan")))
      << output.substr(0, 300);
  EXPECT_EQ(status, 0) << err.content();
  EXPECT_EQ(err.content(), "");
}

TEST(Program, EndsWhenTheReaderHasGone) {
  const result got = run_program("1\n-3\n2\n", {.where = output_to::broken_pipe});
  if (under_wine() || under_node()) {
    // Windows has no such signal, and node ignores it: the failed write is
    // told, with status 2.
    EXPECT_EQ(got.status, 2);
    EXPECT_EQ(got.errors, message::output_failed("ο αναγνώστης της σωλήνωσης έχει κλείσει"));
  } else {
    // Killed by SIGPIPE, like any filter.
    EXPECT_EQ(got.status, 128 + SIGPIPE);
    EXPECT_EQ(got.errors, "");
  }
}

// Long lines in every form a number can take, each read in one pass: other
// scripts' leading zeros, zeros after the point, underscores, blanks.
TEST(Program, ReadsLongLinesExactly) {
  constexpr std::size_t n = 1 << 20;
  std::string a, c;
  for (std::size_t i = 0; i < n / 2; ++i) a += "\u0660";  // Arabic-Indic zero
  a += "\u0661";
  const std::string b = "-0." + std::string(n, '0') + "3e" + std::to_string(n + 1);
  for (std::size_t i = 0; i < n / 2; ++i) c += "0_";
  c += "2";
  const result got = run_program(a + "\n" + b + "\n" + c + "\n");
  EXPECT_TRUE(got.output == run(a, b, c, typical_report))
      << got.output.substr(got.output.size() - 200);
  EXPECT_EQ(got.status, 0);

  std::string blanks;
  for (std::size_t i = 0; i < n / 3; ++i) blanks += "\u3000";
  const std::string huge = "1" + std::string(n, '0');
  const result wide = run_program(huge + "\n" + blanks + "0" + blanks + "\n1\n");
  EXPECT_TRUE(wide.output ==
              run(huge, blanks + "0" + blanks, "1", two_roots("-inf", "nan", "nan")));
  EXPECT_EQ(wide.status, 0);
}

TEST(Program, ShortensALongTextInTheMessage) {
  const std::string junk = std::string(1 << 20, '7') + "x";
  const result got = run_program("1\n" + junk + "\n2\n");
  EXPECT_EQ(got.status, 1);
  EXPECT_EQ(got.errors, message::not_a_number("b", std::string(64, '7') + "… (1048577 οκτάδες)"));
}

}  // namespace
