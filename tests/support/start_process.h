// Starting a process, for the tests of the built program: the program
// itself (QUADRATIC_PROGRAM, or the command in QUADRATIC_COMMAND, such as
// the Windows build under wine, the Arm build under qemu or the WebAssembly
// build under node), and tmux.
#pragma once

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

// The command that runs the program under test, split into words at blanks.
inline std::vector<std::string> program_command() {
  const char* command = std::getenv("QUADRATIC_COMMAND");
  std::istringstream words(command != nullptr ? command : QUADRATIC_PROGRAM);
  std::vector<std::string> argv;
  for (std::string word; words >> word;) argv.push_back(word);
  return argv;
}

// Whether the program runs under an emulator (wine, qemu, node's WASI).
inline bool runs_under(const char* emulator) {
  return std::getenv("QUADRATIC_COMMAND") != nullptr &&
         program_command()[0].find(emulator) != std::string::npos;
}
inline bool under_wine() { return runs_under("wine"); }
// The page's runtime under node (web/tools/wasi-run.mjs).
inline bool under_node() { return runs_under("node"); }
inline bool emulated() { return under_wine() || runs_under("qemu") || under_node(); }

// Starts `words` with the given descriptors as its standard input, output
// and error (-1: the test's own), after `prepare` has run in the child;
// returns its process id.
inline pid_t start_process(std::vector<std::string> words, std::array<int, 3> standard,
                           const std::function<void()>& prepare = {}) {
  const pid_t child = fork();
  if (child != 0) return child;
  for (int i = 0; i < 3; ++i) {
    if (standard[i] >= 0) dup2(standard[i], i);
  }
  // Only the three standard descriptors go on: a daemon it starts (the tmux
  // server) would otherwise hold a pipe's end open for good, and the program
  // would hold the test's own, such as a pseudo-terminal's master side.
  close_range(3, ~0U, 0);
  if (prepare) prepare();
  std::vector<char*> argv;
  for (auto& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  execvp(argv[0], argv.data());
  _exit(127);
}

// Waits for the process to end: its exit status, or 128 + the signal that
// ended it, as a shell tells it.
inline int wait_for_process(pid_t child) {
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
