// The program at a real terminal, as a person types at it: tmux runs it in
// a pane, send-keys types, capture-pane reads the screen, which is compared
// whole. The program is QUADRATIC_PROGRAM, or the command in
// QUADRATIC_COMMAND (the Windows build under wine, which gives it a real
// console in the pane).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "dialogue_text.h"
#include "start_process.h"

namespace {

using namespace dialogue_text;

// Runs tmux with these arguments on the server at `socket`; its output.
std::string tmux(const std::string& socket, const std::vector<std::string>& arguments) {
  std::vector<std::string> words = {"tmux", "-u", "-S", socket};
  words.insert(words.end(), arguments.begin(), arguments.end());
  int out[2];
  if (pipe(out) != 0) return {};
  const pid_t child = start_process(words, {-1, out[1], -1}, [&] { close(out[0]); });
  close(out[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t got; (got = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, got);
  close(out[0]);
  wait_for_process(child);
  return text;
}

// The program's command as the shell in the pane runs it.
std::string program_command_line() {
  std::string line;
  for (const auto& word : program_command()) line += (line.empty() ? "" : " ") + word;
  return line;
}

// One program run in a pane of its own, on a tmux server of its own, whose
// socket is the test's to remove: tmux leaves it behind when killed.
class terminal {
 public:
  explicit terminal(const std::string& command_line = program_command_line()) {
    static int sessions = 0;
    socket_ = std::filesystem::temp_directory_path() /
              ("quadratic-test-" + std::to_string(getpid()) + "-" + std::to_string(++sessions));
    // The shell reports the status on the screen, and keeps the pane open.
    tmux({"new-session", "-d", "-s", "run", "-x", "160", "-y", "50",
          command_line + "; echo \"[status $?]\"; sleep 600"});
  }
  ~terminal() {
    tmux({"kill-server"});
    std::filesystem::remove(socket_);
  }
  const std::filesystem::path& socket() const { return socket_; }

  void type(const std::string& text) {
    // Wine's console puts the terminal in raw mode only once the program
    // reads: keys typed the moment a prompt shows may still be echoed by the
    // terminal as well. Let it settle first.
    if (under_wine()) std::this_thread::sleep_for(std::chrono::milliseconds(400));
    tmux({"send-keys", "-t", "run", "-l", "--", text});
  }
  void press(const std::string& key) { tmux({"send-keys", "-t", "run", key}); }
  // Types a line and waits until the program has taken it.
  void answer(const std::string& text, const std::string& next_prompt) {
    type(text);
    press("Enter");
    wait_for(next_prompt);
  }
  // Types the three coefficients, each at its prompt.
  bool type_coefficients(const std::string& a, const std::string& b, const std::string& c) {
    if (!wait_for(prompt_a)) return false;
    answer(a, prompt_b);
    answer(b, prompt_c);
    type(c);
    press("Enter");
    return true;
  }

  // The whole screen, scrolled-off lines and wrapped ones joined included,
  // each line without the blanks that end it (tmux keeps none).
  std::string screen() {
    std::istringstream lines(tmux({"capture-pane", "-p", "-J", "-S", "-", "-t", "run"}));
    std::string text, line, blank_lines;
    while (std::getline(lines, line)) {
      line.erase(line.find_last_not_of(' ') + 1);
      if (line.empty()) {
        blank_lines += "\n";  // kept only if something follows
      } else {
        text += blank_lines + line + "\n";
        blank_lines.clear();
      }
    }
    return text;
  }

  // Waits (at most half a minute: wine starts slowly) until the screen shows
  // `text` where it ends.
  bool wait_for(const std::string& text) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
      std::string shown = screen();
      if (!shown.empty()) shown.pop_back();
      if (shown.ends_with(trimmed(text))) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ADD_FAILURE() << "waited in vain for «" << text << "»; the screen:\n" << screen();
    return false;
  }

  // After the closing line or a message: under wine the program has the
  // console to itself, as after a double-click, and asks for a key.
  std::string finish(int status) {
    if (under_wine()) {
      wait_for(pause_line);
      press("x");
    }
    wait_for("[status " + std::to_string(status) + "]");
    return screen();
  }

  std::string tmux(const std::vector<std::string>& arguments) { return ::tmux(socket_, arguments); }

  // The program's process: the child of the pane's shell.
  pid_t program() {
    const std::string shell = tmux({"display-message", "-p", "-t", "run", "#{pane_pid}"});
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
      const auto fields = process_fields(entry.path() / "stat");
      if (fields.size() > 4 && fields[4] + "\n" == shell) return std::stoi(fields[1]);
    }
    return -1;
  }

  // The processor time a process has used so far, in clock ticks.
  static long processor_ticks(pid_t process) {
    const auto fields = process_fields("/proc/" + std::to_string(process) + "/stat");
    return fields.size() > 15 ? std::stol(fields[14]) + std::stol(fields[15]) : -1;
  }

  // The fields of /proc/PID/stat, numbered as proc(5) numbers them, with
  // the name (field 2, which may hold blanks) left empty.
  static std::vector<std::string> process_fields(const std::filesystem::path& stat) {
    std::ifstream file(stat);
    std::string line;
    if (!std::getline(file, line) || line.rfind(')') == std::string::npos) return {};
    std::istringstream rest(line.substr(line.rfind(')') + 1));
    std::vector<std::string> fields = {"", line.substr(0, line.find(' ')), ""};
    for (std::string field; rest >> field;) fields.push_back(field);
    return fields;
  }

  static std::string trimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }

  inline static const std::string pause_line =
      "Πατήστε ένα πλήκτρο για να κλείσει το παράθυρο . . . ";

 private:
  std::filesystem::path socket_;
};

// What the screen shows after the program ends: each line trimmed of its
// final blanks, the pause line under wine, then the shell's status line.
std::string shown(const std::string& lines, int status) {
  std::istringstream in(lines + (under_wine() ? terminal::pause_line + "\n" : ""));
  std::string text;
  for (std::string line; std::getline(in, line);) text += terminal::trimmed(line) + "\n";
  return text + "[status " + std::to_string(status) + "]\n";
}

// The screen of a run typed a, b, c: each typed text after its prompt, then
// the echo line and what follows it.
std::string typed_run(const std::string& a, const std::string& b, const std::string& c,
                      const std::string& rest) {
  const std::string prompts = greeting + prompt_a + prompt_b + prompt_c;
  const std::string echo = until_echo(a, b, c).substr(prompts.size());
  return greeting + prompt_a + a + "\n" + prompt_b + b + "\n" + prompt_c + c + "\n" + echo + rest;
}

struct session {
  const char* what;
  const char* a;
  const char* b;
  const char* c;
  std::string after_echo;  // what follows the echo line
  int status;
};

void PrintTo(const session& s, std::ostream* out) { *out << s.what; }

class TypedRun : public testing::TestWithParam<session> {};

TEST_P(TypedRun, ShowsOnTheScreenAsTyped) {
  const auto& s = GetParam();
  terminal pane;
  ASSERT_TRUE(pane.type_coefficients(s.a, s.b, s.c));
  EXPECT_EQ(pane.finish(s.status), shown(typed_run(s.a, s.b, s.c, s.after_echo), s.status));
}

INSTANTIATE_TEST_SUITE_P(
    Terminal, TypedRun,
    testing::Values(
        session{"typical", "1", "-3", "2", typical_report + closing, 0},
        // Arabic-Indic one; a no-break space and minus three; fullwidth two.
        session{"other_scripts", "١", "\u00A0-٣", "２", typical_report + closing, 0},
        // The message on a line of its own, after the echo.
        session{"bad_text", "1", "1,5", "2",
                message::not_a_number("b", "1,5", "εδώ η υποδιαστολή γράφεται με τελεία: 1.5"), 1}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(Terminal, EndOfInputAtAPromptIsTold) {
  if (under_wine()) {
    // Wine's console in a Unix terminal does not deliver Ctrl+Z (the line
    // arrives without it) nor treat Ctrl+D as an end: input cannot be ended
    // there by a key. The console reader's Ctrl+Z rule is tested in-process.
    GTEST_SKIP() << "wine's console delivers no end-of-input key";
  }
  terminal pane;
  ASSERT_TRUE(pane.wait_for(prompt_a));
  pane.answer("1", prompt_b);
  pane.press("C-d");
  EXPECT_EQ(pane.finish(1),
            shown(greeting + prompt_a + "1\n" + prompt_b + "\n" + message::input_ended("b"), 1));
}

// The longest line each terminal takes arrives whole. A Windows console
// reads 4,096 UTF-16 units at a time: 5,000 digits take two reads. A Linux
// terminal keeps at most 4,095 bytes of a line being typed (the line
// discipline's buffer); longer lines come through pipes and files, which
// the end-to-end table covers.
TEST(Terminal, TakesTheLongestLineItHolds) {
  // Plain digits: wine's console in a Unix terminal decodes what it reads
  // from the terminal in pieces, and a character whose bytes a piece splits
  // (every few thousand bytes) arrives as two U+FFFD; a character outside
  // the Basic Multilingual Plane arrives as four. The pair split between two
  // console reads is tested in-process instead.
  const std::string a = std::string(under_wine() ? 4999 : 4094, '0') + "1";
  terminal pane;
  ASSERT_TRUE(pane.type_coefficients(a, "-3", "2"));
  // Wine's console breaks a long line at the pane's width itself, so the
  // screen is compared without its line breaks (and without printing
  // thousands of digits).
  const auto unbroken = [](std::string text) {
    std::erase(text, '\n');
    return text;
  };
  const std::string screen = pane.finish(0);
  EXPECT_TRUE(unbroken(screen) ==
              unbroken(shown(typed_run(a, "-3", "2", typical_report + closing), 0)))
      << screen.substr(screen.size() - std::min<std::size_t>(screen.size(), 600));
}

// A program that waits for a line waits in the system, using no processor
// time (one that retried a read that would block spun a whole core).
TEST(Terminal, WaitsForALineWithoutUsingTheProcessor) {
  terminal pane;
  ASSERT_TRUE(pane.wait_for(prompt_a));
  const pid_t program = pane.program();
  ASSERT_GT(program, 0);
  const long before = terminal::processor_ticks(program);
  std::this_thread::sleep_for(std::chrono::seconds(2));
  const long used = terminal::processor_ticks(program) - before;
  EXPECT_LT(used, sysconf(_SC_CLK_TCK) / 4) << "clock ticks used in 2 s of waiting";
  ASSERT_TRUE(pane.type_coefficients("1", "-3", "2"));
  pane.finish(0);
}

// Started by wine's cmd, which shares the console with it, the program ends
// as in a command window, without asking for a key: only a console that is
// the program's alone (a double-click's, or wine's at a terminal) asks.
TEST(Terminal, OnAConsoleAShellSharesEndsWithoutAKey) {
  if (!under_wine()) GTEST_SKIP() << "a Windows console shared with cmd: under wine only";
  const std::vector<std::string> words = program_command();
  std::string windows_path = "Z:" + words.back();
  std::replace(windows_path.begin(), windows_path.end(), '/', '\\');
  terminal pane(words.front() + " cmd /c '" + windows_path + "'");
  ASSERT_TRUE(pane.type_coefficients("1", "-3", "2"));
  ASSERT_TRUE(pane.wait_for("[status 0]"));
  const std::string screen = pane.screen();
  EXPECT_NE(screen.find(terminal::trimmed(closing)), std::string::npos) << screen;
  EXPECT_EQ(screen.find(terminal::trimmed(terminal::pause_line)), std::string::npos) << screen;
}

// A run leaves no tmux server's socket behind, however it ends.
TEST(Terminal, LeavesNoSocketBehind) {
  std::filesystem::path socket;
  {
    terminal pane;
    socket = pane.socket();
    ASSERT_TRUE(pane.wait_for(prompt_a));
    EXPECT_TRUE(std::filesystem::exists(socket));
  }
  EXPECT_FALSE(std::filesystem::exists(socket)) << socket;
}

}  // namespace
