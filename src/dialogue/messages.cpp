#include "dialogue/messages.h"

#include <cerrno>
#include <cstring>
#include <optional>

#include "dialogue/unicode_invisible.h"
#include "number/number_text.h"
#include "number/utf8_decode.h"

namespace quadratic::messages {

namespace {

// The one line a message is: the program's name, the text, the line end.
std::string line(std::string_view text) {
  std::string out = "quadratic: ";
  out += text;
  out += '\n';
  return out;
}

std::string line(std::string_view text, std::string_view more) {
  std::string joined(text);
  joined += more;
  return line(joined);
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

std::string input_ended(std::string_view name) {
  return line("η είσοδος τελείωσε χωρίς τον συντελεστή ", name);
}

std::string input_failed(int error) {
  return line("σφάλμα ανάγνωσης της τυπικής εισόδου: ", system_reason(error));
}

std::string line_needs_more_memory(std::string_view name) {
  return line("η γραμμή του συντελεστή " + std::string(name) +
              " είναι πολύ μεγάλη για τη διαθέσιμη μνήμη");
}

std::string no_memory() { return line("δεν υπάρχει αρκετή μνήμη"); }

std::string output_failed(int error) {
  return line("σφάλμα εγγραφής στην τυπική έξοδο: ", system_reason(error));
}

std::string not_a_number(std::string_view name, std::string_view text) {
  std::string message = "ο συντελεστής " + std::string(name) + " δεν είναι πραγματικός αριθμός: «" +
                        printable_text(text) + "»";
  if (const auto pointed = with_decimal_point(text)) {
    message += " (η υποδιαστολή γράφεται με τελεία: " + printable_text(*pointed) + ")";
  }
  return line(message);
}

std::string system_reason(int error) {
  switch (error) {
    case ENOSPC:
      return "δεν υπάρχει χώρος στη συσκευή";
    case EPIPE:
      return "ο αναγνώστης της σωλήνωσης έχει κλείσει";
    case EBADF:
      return "η ροή δεν είναι ανοιχτή";
    case EISDIR:
      return "είναι κατάλογος";
    case EIO:
      return "σφάλμα εισόδου/εξόδου της συσκευής";
    case EFBIG:
      return "το αρχείο ξεπερνά το μέγιστο μέγεθος";
    default:
      return std::strerror(error);
  }
}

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

}  // namespace quadratic::messages
