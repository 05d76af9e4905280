// Writes cmake/startup_layout.ld: where the static program's linker puts the
// code and read-only data that a typical run uses, so that they lie together.
//
// A short run is mostly the kernel mapping the program in, and every stretch
// of the file it touches first costs a page fault. Left in link order, what a
// run executes is spread over the whole text (the C library's start-up, its
// string functions, malloc, the float conversions, the dialogue), and so is
// what it reads. This tool runs the program once on a typical input,
// single-stepping it under ptrace to see every instruction it executes (on
// this machine's CPU, so the C library's choice among its SSE, AVX and AVX-512
// versions is the one that counts), finds the input sections those
// instructions lie in from the linker's map, and writes a script that places
// those sections first. The read-only data part is fixed: the program's own,
// and the tables of to_chars and from_chars.
//
// Usage: make_startup_layout PROGRAM LINK_MAP INPUT OUTPUT_SCRIPT
// PROGRAM must be the unstripped program that LINK_MAP describes.
#include <fcntl.h>
#include <sys/ptrace.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct input_section {
  std::uint64_t address;
  std::uint64_t size;
  std::string name;  // .text.something
  std::string file;  // path, or path/archive.a(member.o)
};

// Every distinct instruction address the program executes, in the order first
// executed.
std::vector<std::uint64_t> trace_run(const char* program, const char* input) {
  const pid_t child = fork();
  if (child < 0) {
    std::perror("fork");
    std::exit(1);
  }
  if (child == 0) {
    const int in = open(input, O_RDONLY);
    const int out = open("/dev/null", O_WRONLY);
    if (in < 0 || out < 0) _exit(127);
    dup2(in, 0);
    dup2(out, 1);
    dup2(out, 2);
    ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  std::vector<std::uint64_t> order;
  std::set<std::uint64_t> seen;
  int status = 0;
  waitpid(child, &status, 0);  // stopped at the first instruction after exec
  while (WIFSTOPPED(status)) {
    user_regs_struct registers{};
    ptrace(PTRACE_GETREGS, child, nullptr, &registers);
    if (seen.insert(registers.rip).second) order.push_back(registers.rip);
    ptrace(PTRACE_SINGLESTEP, child, nullptr, nullptr);
    waitpid(child, &status, 0);
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "make_startup_layout: the traced run did not end with status 0\n");
    std::exit(1);
  }
  return order;
}

// The input sections of .text in a GNU ld map (-Wl,-Map). A section line is
// " .text.name 0xADDRESS 0xSIZE file", or the name alone on a line when it is
// long, with the rest on the next.
std::vector<input_section> read_text_sections(const char* map_path) {
  std::ifstream map(map_path);
  if (!map) {
    std::fprintf(stderr, "make_startup_layout: cannot read %s\n", map_path);
    std::exit(1);
  }
  std::vector<input_section> sections;
  std::string line;
  bool in_memory_map = false;
  std::string pending_name;
  while (std::getline(map, line)) {
    if (line.rfind("Linker script and memory map", 0) == 0) in_memory_map = true;
    if (!in_memory_map) continue;
    std::istringstream words(line);
    std::string first;
    words >> first;
    std::string name;
    if (line.rfind(" .text", 0) == 0) {
      name = first;
      if (!(words >> std::ws) || words.eof()) {
        pending_name = name;
        continue;
      }
    } else if (!pending_name.empty() && first.rfind("0x", 0) == 0) {
      name = pending_name;
      words.str(line);
      words.clear();
    } else {
      pending_name.clear();
      continue;
    }
    pending_name.clear();
    std::string address, size, file;
    if (!(words >> address >> size >> file)) continue;
    const input_section section{std::stoull(address, nullptr, 16), std::stoull(size, nullptr, 16),
                                name, file};
    if (section.address != 0 && section.size != 0) sections.push_back(section);
  }
  std::sort(sections.begin(), sections.end(),
            [](const input_section& x, const input_section& y) { return x.address < y.address; });
  return sections;
}

std::string base_name(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// The pattern of the linker script that selects this file. Archives of the
// system keep their member names from version to version; the versioned name
// of the static libm does not.
std::string file_pattern(const std::string& file) {
  const std::string name = base_name(file);
  const auto open = name.find('(');
  if (open == std::string::npos) return "*" + name;
  std::string archive = name.substr(0, open);
  const std::string member = name.substr(open + 1, name.size() - open - 2);
  if (archive.rfind("libm-", 0) == 0) archive = "libm*.a";
  return "*" + archive + ":" + member;
}

bool is_own_code(const std::string& file) {
  return file.find("libquadratic_core.a(") != std::string::npos ||
         base_name(file).rfind("main.cpp.o", 0) == 0;
}

constexpr const char* header =
    R"(/* Layout of the static program, for a fast start (GNU ld). Written by
   tools/make_startup_layout from a traced typical run: do not edit by hand;
   `cmake --build <dir> --target startup_layout` writes it anew.

   A short run is mostly the kernel mapping the program in, and every stretch
   of the file that a run touches first costs it a page fault. In link order,
   the code a run executes is spread over the whole text and the data it
   reads over the whole of .rodata; here they are gathered in one place each.
   Only addresses change: a pattern that matches nothing leaves its section
   where it was. */
SECTIONS
{
  .text.run :
  {
)";

constexpr const char* rodata_part = R"(  }
}
INSERT BEFORE .text;

/* The read-only data of a run: the program's own texts and tables, the digit
   tables of to_chars and from_chars. After the rest
   of .rodata, beside the C library's own data that its start-up reads. */
SECTIONS
{
  .rodata.run :
  {
    *libquadratic_core.a:*(.rodata .rodata.*)
    *main.cpp.o(.rodata .rodata.*)
    *libstdc++.a:floating_to_chars.o(.rodata.cst* .rodata.*DIGIT_TABLE* .rodata.*DOUBLE_POW5*)
    *libstdc++.a:floating_from_chars.o(.rodata .rodata.*)
  }
}
INSERT AFTER .rodata;
)";

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s PROGRAM LINK_MAP INPUT OUTPUT_SCRIPT\n", argv[0]);
    return 2;
  }
  const std::vector<std::uint64_t> executed = trace_run(argv[1], argv[3]);
  const std::vector<input_section> sections = read_text_sections(argv[2]);

  // The sections the run executes, in the order it first enters them. The
  // program's own code goes in whole, file by file, so that the layout
  // outlives small changes to it; library code by its exact sections.
  std::vector<std::string> patterns;
  std::set<std::string> placed;
  for (const std::uint64_t address : executed) {
    const auto after = std::upper_bound(
        sections.begin(), sections.end(), address,
        [](std::uint64_t a, const input_section& section) { return a < section.address; });
    if (after == sections.begin()) continue;
    const input_section& section = *std::prev(after);
    if (address >= section.address + section.size) continue;
    const std::string pattern = is_own_code(section.file)
                                    ? file_pattern(section.file) + "(.text .text.*)"
                                    : file_pattern(section.file) + "(" + section.name + ")";
    if (placed.insert(pattern).second) patterns.push_back(pattern);
  }

  std::ofstream out(argv[4]);
  out << header;
  for (const std::string& pattern : patterns) out << "    " << pattern << "\n";
  out << rodata_part;
  if (!out.flush()) {
    std::fprintf(stderr, "make_startup_layout: cannot write %s\n", argv[4]);
    return 1;
  }
  std::printf("%zu distinct instructions executed; %zu patterns placed first\n", executed.size(),
              patterns.size());
  return 0;
}
