// Every message the program writes on standard error, built in one place:
// one line each, in Greek, after the program's name.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quadratic::messages {

// The input ended before coefficient `name` was typed; when an earlier line
// held a carriage return, the input most likely ends its lines with CR
// alone (old Mac files), which is read as one line, and the message says so.
std::string input_ended(std::string_view name, bool carriage_returns_seen = false);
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
// (`starts_input`), an encoding the program does not read.
std::string not_a_number(std::string_view name, std::string_view text, bool starts_input);

// Why a system call failed, in Greek: an errno value as users meet it.
std::string system_reason(int error);

// A typed text as it may be shown in a message: control characters and
// bytes that are not UTF-8 escaped, so that nothing typed can drive the
// terminal through the message, and a long text cut once it fills
// `max_columns` columns. (The echo line on standard output shows the text as
// typed.)
std::string printable_text(std::string_view text, std::size_t max_columns = 64);

}  // namespace quadratic::messages
