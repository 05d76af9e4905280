#include "dialogue.h"

#include <array>
#include <new>
#include <optional>

#include "roots.h"
#include "unicode_invisible.h"
#include "utf8_decode.h"

namespace quadratic {

namespace {

struct coefficient {
  const char* name;
  const char* prompt;
};

// Exactly as the program has always asked: a Greek alpha after "= " in a's
// prompt (the Latin a after "για"), and two blanks after "c =" where a and b
// have one.
constexpr std::array<coefficient, 3> coefficients{{
    {"a", "Δώστε για a έναν πραγματικό αριθμό, α = "},
    {"b", "Δώστε για b έναν πραγματικό αριθμό, b = "},
    {"c", "Δώστε για c έναν πραγματικό αριθμό, c =  "},
}};

// When input ends or fails, a prompt may still stand unanswered on the
// screen, and the message then starts on a line of its own. Only a message
// that goes to a terminal can meet a prompt there: in a file or a pipe it
// starts at once.
std::string message_start(const text_sink& errors) {
  return errors.is_terminal() ? "\nquadratic: " : "quadratic: ";
}

// \xHH for a byte, \uHHHH for a code point.
void append_escape(std::string& out, char kind, unsigned value, int digits) {
  out += '\\';
  out += kind;
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
    out += "0123456789ABCDEF"[(value >> shift) & 0xF];
}

// Characters that move the cursor, change colours or reorder text, or that
// do not show at all.
bool is_control(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || is_invisible(cp); }

}  // namespace

std::string printable_text(std::string_view text, std::size_t max_columns) {
  std::string out;
  std::size_t pos = 0;
  // An escape takes as many columns as it has characters, anything else one.
  for (std::size_t columns = 0; pos < text.size() && columns < max_columns;) {
    const std::size_t start = pos;
    const std::size_t size_before = out.size();
    const char32_t cp = decode_utf8(text, pos);
    if (cp == not_well_formed) {
      append_escape(out, 'x', static_cast<unsigned char>(text[pos++]), 2);
    } else if (cp == '\\') {
      out.append("\\\\");
    } else if (cp == '\t') {
      out.append("\\t");
    } else if (cp == '\r') {
      out.append("\\r");
    } else if (cp < 0x80 && is_control(cp)) {
      append_escape(out, 'x', static_cast<unsigned>(cp), 2);
    } else if (is_control(cp)) {
      if (cp <= 0xFFFF) {
        append_escape(out, 'u', static_cast<unsigned>(cp), 4);
      } else {
        append_escape(out, 'U', static_cast<unsigned>(cp), 8);
      }
    } else {
      out.append(text.substr(start, pos - start));
      ++columns;
      continue;
    }
    columns += out.size() - size_before;
  }
  if (pos < text.size()) {
    out.append("… (");
    out.append(std::to_string(text.size()));
    out.append(" bytes)");
  }
  return out;
}

namespace {

enum class answer { given, output_failed, input_ended, input_failed, too_long };

// Writes the prompt with no line end, flushed so that it shows before the
// program waits, then reads the typed line.
answer ask_line(text_sink& output, line_source& input, std::string_view prompt, line_text& text) {
  output.write(prompt);
  if (!output.flush()) return answer::output_failed;
  switch (input.read_line(text)) {
    case read_status::line:
      return answer::given;
    case read_status::end_of_input:
      return answer::input_ended;
    case read_status::too_long:
      return answer::too_long;
    case read_status::failure:
      break;
  }
  return answer::input_failed;
}

// One line on standard error, and the status to end with.
int fail(text_sink& errors, const std::string& message, int status) {
  errors.write(message);
  errors.flush();
  return status;
}

// The text with its one comma written as a point, when that is a number: a
// decimal comma, as Greek writes it, which the program does not read.
std::optional<std::string> with_decimal_point(std::string_view text) {
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos || text.find(',', comma + 1) != std::string_view::npos) {
    return std::nullopt;
  }
  std::string pointed(text);
  pointed[comma] = '.';
  if (!parse_real(pointed)) return std::nullopt;
  return pointed;
}

std::string not_a_number_message(const coefficient& which, std::string_view text) {
  std::string message = std::string("quadratic: ο συντελεστής ") + which.name +
                        " δεν είναι πραγματικός αριθμός: «" + printable_text(text) + "»";
  if (const auto pointed = with_decimal_point(text)) {
    message += " (η υποδιαστολή γράφεται με τελεία: " + printable_text(*pointed) + ")";
  }
  return message + "\n";
}

int dialogue_steps(line_source& input, text_sink& output, text_sink& errors) {
  const auto output_failed = [&] {
    return fail(errors,
                "quadratic: σφάλμα εγγραφής στην τυπική έξοδο: " + output.failure_reason() + "\n",
                exit_io_error);
  };

  write_line(output, "Εύρεση των λύσεων της δευτεροβάθμιας εξίσωσης");
  write_line(output,
             "Programa escrito por el equipo de desarrollo de quadratic, diciembre de 2026 ...");
  write_line(output, "Επίλυση της εξίσωσης: a*x^2 + b*x + c = 0 ");  // its trailing blank too

  std::array<line_text, 3> texts;
  for (std::size_t i = 0; i < coefficients.size(); ++i) {
    switch (ask_line(output, input, coefficients[i].prompt, texts[i])) {
      case answer::given:
        break;
      case answer::output_failed:
        return output_failed();
      case answer::input_ended:
        return fail(errors,
                    message_start(errors) + "η είσοδος τελείωσε χωρίς τον συντελεστή " +
                        coefficients[i].name + "\n",
                    exit_bad_input);
      case answer::input_failed:
        return fail(errors,
                    message_start(errors) +
                        "σφάλμα ανάγνωσης της τυπικής εισόδου: " + input.failure_reason() + "\n",
                    exit_io_error);
      case answer::too_long:
        return fail(errors,
                    message_start(errors) + "η γραμμή του συντελεστή " + coefficients[i].name +
                        " είναι πολύ μεγάλη για τη διαθέσιμη μνήμη\n",
                    exit_io_error);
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
    const std::optional<real> value = parse_real(texts[i]);
    if (!value) {
      if (!output.flush()) return output_failed();
      return fail(errors, not_a_number_message(coefficients[i], texts[i]), exit_bad_input);
    }
    values[i] = *value;
  }

  report_solutions(output, values[0], values[1], values[2]);
  write_line(output, "ΤΕΛΟΣ ΠΡΟΓΡΑΜΜΑΤΟΣ");
  return output.flush() ? exit_success : output_failed();
}

}  // namespace

int run_dialogue(line_source& input, text_sink& output, text_sink& errors) {
  int status;
  try {
    status = dialogue_steps(input, output, errors);
  } catch (const std::bad_alloc&) {
    // The long lines have their own message; this is for anything else that
    // finds no memory.
    status = fail(errors, "quadratic: δεν υπάρχει αρκετή μνήμη\n", exit_io_error);
  }
  // Whatever happened, the input after the lines this run read is left for
  // the next reader.
  input.give_back_unread();
  return status;
}

}  // namespace quadratic
