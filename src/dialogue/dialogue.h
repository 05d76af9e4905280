// The whole run: greeting, the three coefficients, the echo of the equation,
// the report and the closing line.
#pragma once

#include "console/line_source.h"
#include "console/text_sink.h"

namespace quadratic {

// Exit statuses of a run.
inline constexpr int exit_success = 0;
inline constexpr int exit_bad_input = 1;  // a coefficient is not a number, or is missing
inline constexpr int exit_io_error = 2;   // standard input or output failed, or memory ran out
// Ctrl+C at a Windows console: the status of a console program that Ctrl+C
// ended (STATUS_CONTROL_C_EXIT).
inline constexpr int exit_interrupted = static_cast<int>(0xC000013AU);

// Runs the dialogue on the given console and returns the exit status. Bad
// input and failed output are told on `errors`, one line each.
int run_dialogue(line_source& input, text_sink& output, text_sink& errors);

}  // namespace quadratic
