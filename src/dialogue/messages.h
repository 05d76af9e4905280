// Every message the program writes on standard error, built in one place:
// one line each, in Greek, after the program's name.
#pragma once

#include <string>
#include <string_view>

namespace quadratic::messages {

// The input ended before coefficient `name` was typed; when an earlier line
// held a carriage return, the input most likely ends its lines with CR
// alone (old Mac files), which is read as one line, and the message says so.
std::string input_ended(std::string_view name, bool carriage_returns_seen);
// Reading standard input failed, for the reason `error` (an errno value).
std::string input_failed(int error);
// The line of coefficient `name` does not fit in the memory there is.
std::string line_needs_more_memory(std::string_view name);
// Anything else found no memory: a fixed text, which needs none.
inline constexpr std::string_view no_memory = "quadratic: δεν υπάρχει αρκετή μνήμη\n";
// Writing standard output failed, for the reason `error`.
std::string output_failed(int error);
// The text of coefficient `name` is not a number, with a hint where one
// helps: a look-alike character named, or, for the first line of the input
// (`starts_input`, with the line after it), an encoding the program does
// not read.
std::string not_a_number(std::string_view name, std::string_view text, bool starts_input,
                         std::string_view next_line);

// Why a system call failed, in Greek: an errno value as users meet it.
std::string system_reason(int error);

}  // namespace quadratic::messages
