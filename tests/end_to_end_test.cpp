// The built program run as a user's script runs it: input piped in, output
// and status read back. The program is QUADRATIC_PROGRAM, or the command in
// the environment variable QUADRATIC_COMMAND (words split at blanks), so the
// same table can run a build of the program for another system.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dialogue_text.h"

namespace {

using namespace dialogue_text;

// Where the child's standard output leads: a temporary file that is read back, /dev/full, where
// every write fails for lack of space, or no open descriptor at all.
enum class output_to { file, full_device, closed };

struct result {
  std::string output;
  std::string errors;
  int status;
};

// Both the variable and the built-in path are split at blanks, so a path that holds a blank
// becomes two words. The first word is what execvp looks up; the rest come before a test's own
// arguments.
std::vector<std::string> program_command() {
  const char* command = std::getenv("QUADRATIC_COMMAND");
  std::istringstream words(command != nullptr ? command : QUADRATIC_PROGRAM);
  std::vector<std::string> argv;
  for (std::string word; words >> word;) argv.push_back(word);
  return argv;
}

class temporary_file {
 public:
  explicit temporary_file(const std::string& content = "") {
    // mkstemp overwrites the X's in place, so path_ afterwards holds the real name, which
    // content() and the destructor need.
    descriptor_ = mkstemp(path_.data());
    if (descriptor_ < 0 || ::write(descriptor_, content.data(), content.size()) !=
                               static_cast<ssize_t>(content.size())) {
      ADD_FAILURE() << "cannot make a temporary file";
    }
    // The child shares this descriptor's offset. Without the rewind it would start after the
    // content just written and see an empty input.
    lseek(descriptor_, 0, SEEK_SET);
  }
  ~temporary_file() {
    close(descriptor_);
    unlink(path_.c_str());
  }
  int descriptor() const { return descriptor_; }
  // Opening the file anew by its path starts at byte 0, whatever offset the child's writes left on
  // the shared descriptor.
  std::string content() const {
    std::ifstream file(path_, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }

 private:
  std::string path_ = testing::TempDir() + "quadratic-XXXXXX";
  int descriptor_;
};

// Starts the command in a forked child with its three standard streams redirected, waits for it,
// then reads the files back. With files instead of pipes, the parent can simply wait: no full pipe
// can block the child.
result run_program(const std::string& input, const std::vector<std::string>& arguments = {},
                   output_to where = output_to::file) {
  std::vector<std::string> words = program_command();
  words.insert(words.end(), arguments.begin(), arguments.end());
  temporary_file in(input), out, err;
  const pid_t child = fork();
  if (child == 0) {
    dup2(in.descriptor(), STDIN_FILENO);
    if (where == output_to::closed) {
      close(STDOUT_FILENO);
    } else if (where == output_to::full_device) {
      dup2(open("/dev/full", O_WRONLY), STDOUT_FILENO);
    } else {
      dup2(out.descriptor(), STDOUT_FILENO);
    }
    dup2(err.descriptor(), STDERR_FILENO);
    // The pointers refer to the strings in `words`, which must stay unchanged until execvp; the
    // null pointer ends the list.
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    // Reached only when execvp fails. _exit ends the copied test process without running its exit
    // handlers or flushing its buffers a second time; 127 is the shell's status for a command not
    // found.
    _exit(127);
  }
  int status = 0;
  // The files are complete only once the child has ended, so this wait comes before they are read.
  // Death by a signal gives 128 plus its number: SIGABRT, 6 on Linux, gives 134, apart from the 0,
  // 1 and 2 expected here.
  waitpid(child, &status, 0);
  return {out.content(), err.content(),
          WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status)};
}

struct run_case {
  const char* what;
  std::string input;
  std::string output;
  int status;
  // Last and with a default, so that rows for successful runs can leave it out.
  std::string errors = "";
};

// GoogleTest finds this through the namespace of run_case and prints the row's name instead of its
// raw bytes.
void PrintTo(const run_case& c, std::ostream* out) { *out << c.what; }

class Program : public testing::TestWithParam<run_case> {};

TEST_P(Program, WritesExactOutputAndStatus) {
  const auto& c = GetParam();
  const result got = run_program(c.input);
  EXPECT_EQ(got.output, c.output);
  EXPECT_EQ(got.status, c.status);
  EXPECT_EQ(got.errors, c.errors);
}

// `what` becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores. The not_a_number row expects the escape byte raw in the echo but as \x1B in the
// message.
INSTANTIATE_TEST_SUITE_P(
    Runs, Program,
    testing::Values(
        run_case{"typical", "1\n-3\n2\n", run("1", "-3", "2", typical_report), 0},
        run_case{"crlf", "1\r\n-3\r\n2\r\n", run("1", "-3", "2", typical_report), 0},
        run_case{"no_final_line_end", "1\n-3\n2", run("1", "-3", "2", typical_report), 0},
        run_case{"unicode_digits_and_blanks", "١\n\u00A0-٣\n２\n",
                 run("١", "\u00A0-٣", "２", typical_report), 0},
        run_case{"indeterminate", "0\n0\n0\n", run("0", "0", "0", "Η εξίσωση είναι αόριστη.\n"),
                 0},
        run_case{"complex", "1\n0\n1\n",
                 run("1", "0", "1",
                     "Η διακρίνουσα είναι Δ =  -4.0\n"
                     "Η εξίσωση δεν έχει πραγματικές λύσεις,...\n"
                     "έχει όμως δύο συζυγείς μιγαδικές λύσεις.\n"
                     "x1 =  (-6.123233995736766e-17-1j)\n"
                     "x2 =  (6.123233995736766e-17+1j)\n"),
                 0},
        run_case{"not_a_number", "1\n2\n\x1b[2Jx\n", until_echo("1", "2", "\x1b[2Jx"), 1,
                 "quadratic: ο συντελεστής c δεν είναι πραγματικός αριθμός: «\\x1B[2Jx»\n"},
        run_case{"no_input", "", greeting + prompt_a, 1,
                 "quadratic: η είσοδος τελείωσε χωρίς τον συντελεστή a\n"},
        run_case{"ends_before_b", "1\n", greeting + prompt_a + prompt_b, 1,
                 "quadratic: η είσοδος τελείωσε χωρίς τον συντελεστή b\n"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(Program, ArgumentsChangeNothing) {
  const result got = run_program("1\n-3\n2\n", {"--help", "-v", "x"});
  EXPECT_EQ(got.output, run("1", "-3", "2", typical_report));
  EXPECT_EQ(got.status, 0);
}

TEST(Program, OutputThatCannotBeWrittenFails) {
  // The reason differs between the two cases, so only the start of the message is compared: rfind
  // from position 0 can match nowhere else.
  for (const auto where : {output_to::full_device, output_to::closed}) {
    const result got = run_program("1\n-3\n2\n", {}, where);
    EXPECT_EQ(got.status, 2);
    EXPECT_EQ(got.errors.rfind("quadratic: σφάλμα εγγραφής στην τυπική έξοδο: ", 0), 0u)
        << got.errors;
  }
}

}  // namespace
