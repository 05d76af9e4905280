// The whole run: greeting, the three coefficients, the echo of the equation,
// the report and the closing line.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "console.h"

namespace quadratic {

// Exit statuses of a run.
inline constexpr int exit_success = 0;
inline constexpr int exit_bad_input = 1;  // a coefficient is not a number, or is missing
inline constexpr int exit_io_error = 2;   // standard input or output failed

// Runs the dialogue on the given console and returns the exit status. Bad
// input and failed output are told on `errors`, one line each.
int run_dialogue(line_source& input, text_sink& output, text_sink& errors);

// A typed text as it may be shown in the error message: control characters
// and bytes that are not UTF-8 escaped, so that nothing typed can drive the
// terminal through the message, and a long text cut once it fills
// `max_columns` columns. (The echo line on standard output shows the text as
// typed.)
std::string printable_text(std::string_view text, std::size_t max_columns = 64);

}  // namespace quadratic
