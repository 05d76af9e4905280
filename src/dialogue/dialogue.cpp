#include "dialogue/dialogue.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "dialogue/messages.h"
#include "number/number_text.h"
#include "report/report.h"
#include "report/write_line.h"

namespace quadratic {

namespace {

struct coefficient {
  const char* name;
  const char* prompt;
};

// Exactly as written, blanks included: a Greek alpha after "= " in a's
// prompt (the Latin a after "για"), and two blanks after "c =" where a and b
// have one.
constexpr std::array<coefficient, 3> coefficients{{
    {"a", "Δώστε για a έναν πραγματικό αριθμό, α = "},
    {"b", "Δώστε για b έναν πραγματικό αριθμό, b = "},
    {"c", "Δώστε για c έναν πραγματικό αριθμό, c =  "},
}};

// One message on standard error, and the status to end with.
int fail(text_sink& errors, std::string_view message, int status) {
  errors.write(message);
  errors.flush();
  return status;
}

// Pushes out what was written; when that fails, the message, and the status
// to end the run with.
std::optional<int> flush_or_fail(text_sink& output, text_sink& errors) {
  if (output.flush()) return std::nullopt;
  return fail(errors, messages::output_failed(output.failure()), exit_io_error);
}

// When input ends or fails, a prompt may still stand unanswered on the
// screen, and the message then starts on a line of its own. Only when both
// the prompts and the message go to a terminal can they meet there: a
// message in a file or a pipe, or one after prompts that went to a file,
// starts at once.
int fail_at_prompt(text_sink& output, text_sink& errors, const std::string& message, int status) {
  const bool prompt_on_screen = output.is_terminal() && errors.is_terminal();
  return fail(errors, prompt_on_screen ? std::string("\n").append(message) : message, status);
}

// Whether the lines hold a carriage return: a file whose lines end in a bare
// CR reads as one line. Asked only when input ends early, so that a long
// line is not looked at once more on every run.
bool has_carriage_return(std::span<const line_text> lines) {
  return std::any_of(lines.begin(), lines.end(), [](const line_text& line) {
    return std::string_view(line).find('\r') != std::string_view::npos;
  });
}

// Writes the prompt with no line end, flushed so that it shows before the
// program waits, then reads the typed line. Without a line, the message is
// written and the status to end the run with is returned.
std::optional<int> ask_line(text_sink& output, line_source& input, text_sink& errors,
                            const coefficient& which, line_text& text,
                            std::span<const line_text> answered) {
  output.write(which.prompt);
  if (const auto status = flush_or_fail(output, errors)) return status;
  switch (input.read_line(text)) {
    case read_status::line:
      return std::nullopt;
    case read_status::end_of_input:
      return fail_at_prompt(output, errors,
                            messages::input_ended(which.name, has_carriage_return(answered)),
                            exit_bad_input);
    case read_status::failure:
      return fail_at_prompt(output, errors, messages::input_failed(input.failure()), exit_io_error);
    case read_status::no_memory:
      return fail_at_prompt(output, errors, messages::line_needs_more_memory(which.name),
                            exit_io_error);
    case read_status::interrupted:
      break;
  }
  // Ctrl+C: the end of a console program that Ctrl+C ended, with no message.
  return exit_interrupted;
}

int dialogue_steps(line_source& input, text_sink& output, text_sink& errors) {
  write_line(output, "Εύρεση των λύσεων της δευτεροβάθμιας εξίσωσης");
  write_line(output,
             "Programa escrito por el equipo de desarrollo de quadratic, diciembre de 2026 ...");
  write_line(output, "Επίλυση της εξίσωσης: a*x^2 + b*x + c = 0 ");  // its trailing blank too

  std::array<line_text, 3> texts;
  for (std::size_t i = 0; i < coefficients.size(); ++i) {
    const std::span<const line_text> answered(texts.data(), i);
    if (const auto status = ask_line(output, input, errors, coefficients[i], texts[i], answered)) {
      return *status;
    }
  }

  // The echo shows the lines exactly as typed, bytes that are not UTF-8 and
  // control characters included, on standard output where the user's own
  // typing went: it is their text, not the program's. Only the message on
  // standard error escapes what it shows.
  write_line(output, "Λύνουμε την εξίσωση: ", texts[0], "*x^2 + (", texts[1], ")*x + (", texts[2],
             ") = 0");

  std::array<real, 3> values{};
  for (std::size_t i = 0; i < coefficients.size(); ++i) {
    const std::optional<real> value = parse_real(texts[i], texts[i].digit_run());
    if (!value) {
      if (const auto status = flush_or_fail(output, errors)) return *status;
      return fail(errors, messages::not_a_number(coefficients[i].name, texts[i], i == 0, texts[1]),
                  exit_bad_input);
    }
    values[i] = *value;
  }

  report_solutions(output, values[0], values[1], values[2]);
  write_line(output, "ΤΕΛΟΣ ΠΡΟΓΡΑΜΜΑΤΟΣ");
  return flush_or_fail(output, errors).value_or(exit_success);
}

}  // namespace

#if !defined(__cpp_exceptions)
namespace {

// Where a failed allocation is told when it cannot unwind to run_dialogue.
text_sink* errors_when_out_of_memory = nullptr;

[[noreturn]] void end_out_of_memory() {
  errors_when_out_of_memory->write(messages::no_memory);
  errors_when_out_of_memory->flush();
  std::_Exit(exit_io_error);
}

}  // namespace
#endif

int run_dialogue(line_source& input, text_sink& output, text_sink& errors) {
  int status;
#if defined(__cpp_exceptions)
  try {
    status = dialogue_steps(input, output, errors);
  } catch (const std::bad_alloc&) {
    // The long lines have their own message; this is for anything else that
    // finds no memory.
    status = fail(errors, messages::no_memory, exit_io_error);
  }
#else
  // Built without exceptions (the WebAssembly build), an allocation that
  // fails cannot return here: the new-handler tells it, with the same
  // message and status, and ends the program rather than letting it trap.
  errors_when_out_of_memory = &errors;
  std::set_new_handler(end_out_of_memory);
  status = dialogue_steps(input, output, errors);
#endif
  // Whatever happened, the input after the lines this run read is left for
  // the next reader.
  input.give_back_unread();
  return status;
}

}  // namespace quadratic
