#include "dialogue/messages.h"

#include <cerrno>
#include <optional>

#include "number/number_text.h"
#include "text/printable_text.h"
#include "text/utf8.h"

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

// A character that looks like one the grammar reads, and is not it.
struct look_alike {
  char32_t code_point;
  char ascii;
  const char* name;  // after «όχι με», with its code point; none for the decimal comma
};

// The decimal comma, as Greek writes it, has the shortest hint: a Greek
// reader writes it on purpose, and needs only to hear that here it is the
// point.
constexpr look_alike look_alikes[] = {
    {U',', '.', nullptr},
    {U'\u066B', '.', "την αραβική υποδιαστολή"},
    {U'\uFF0E', '.', "την τελεία πλήρους πλάτους"},
    {U'\u2212', '-', "το μαθηματικό μείον"},
    {U'\u2010', '-', "το ενωτικό"},
    {U'\u2011', '-', "το αδιάσπαστο ενωτικό"},
    {U'\u2012', '-', "την παύλα αριθμών"},
    {U'\u2013', '-', "τη μικρή παύλα"},
    {U'\u2014', '-', "τη μεγάλη παύλα"},
    {U'\u2015', '-', "την οριζόντια γραμμή"},
    {U'\uFF0D', '-', "το μείον πλήρους πλάτους"},
    {U'\uFF0B', '+', "το συν πλήρους πλάτους"},
};

// What to type instead: the sentence that the look-alikes of one ASCII
// character share, then the look-alike by its name and code point.
std::string hint_for(const look_alike& row) {
  std::string hint = row.name == nullptr ? "εδώ η υποδιαστολή γράφεται με τελεία"
                     : row.ascii == '.' ? "η υποδιαστολή γράφεται με τελεία"
                     : row.ascii == '-' ? "το μείον γράφεται με"
                                        : "το συν γράφεται με";
  if (row.name == nullptr) return hint;
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string code;
  for (char32_t rest = row.code_point; rest != 0 || code.size() < 4; rest >>= 4)
    code.insert(0, 1, hex[rest & 0xF]);
  return hint + " «" + row.ascii + "», όχι με " + row.name + " U+" + code;
}

// A typed text as a message shows it: escaped, and cut with its length in
// bytes once it fills 64 columns.
std::string shown(std::string_view text) {
  printable start = printable_text(text, 64);
  if (start.cut) start.shown += "… (" + std::to_string(text.size()) + " οκτάδες)";
  return start.shown;
}

// A hint is worked out on a copy of the text, so only a text of bounded
// length gets one: a longer one, which nobody types by hand, gets the plain
// message, and a line of any length costs no second copy.
constexpr std::size_t longest_hinted_text = std::size_t{1} << 16;

// The hint for a text that is a number once its one look-alike character is
// the ASCII one, with that text; nothing for any other text (no look-alike,
// more than one, or still not a number): nothing is guessed.
std::optional<std::string> look_alike_hint(std::string_view text) {
  if (text.size() > longest_hinted_text) return std::nullopt;
  const look_alike* found = nullptr;
  std::size_t found_at = 0, found_length = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t start = pos;
    const char32_t cp = decode_utf8(text, pos);
    if (cp == not_well_formed) return std::nullopt;
    for (const auto& candidate : look_alikes) {
      if (candidate.code_point != cp) continue;
      if (found != nullptr) return std::nullopt;
      found = &candidate;
      found_at = start;
      found_length = pos - start;
    }
  }
  if (found == nullptr) return std::nullopt;
  std::string replaced(text);
  replaced.replace(found_at, found_length, 1, found->ascii);
  if (!parse_real(replaced)) return std::nullopt;
  return hint_for(*found) + ": " + shown(replaced);
}

}  // namespace

std::string input_ended(std::string_view name, bool carriage_returns_seen) {
  if (!carriage_returns_seen) return line("η είσοδος τελείωσε χωρίς τον συντελεστή ", name);
  return line("η είσοδος τελείωσε χωρίς τον συντελεστή " + std::string(name) +
              ": οι γραμμές της τελειώνουν με σκέτο CR, όπως στα παλιά αρχεία Mac· "
              "αποθηκεύστε το αρχείο με τέλη γραμμής LF ή CR LF");
}

// A descriptor that is closed, or open only the other way, says EBADF: the
// stream is not open for what was asked of it.
std::string input_failed(int error) {
  return line("σφάλμα ανάγνωσης της τυπικής εισόδου: ",
              error == EBADF ? "η ροή δεν είναι ανοιχτή για ανάγνωση" : system_reason(error));
}

std::string line_needs_more_memory(std::string_view name) {
  return line("η γραμμή του συντελεστή " + std::string(name) +
              " είναι πολύ μεγάλη για τη διαθέσιμη μνήμη");
}

std::string output_failed(int error) {
  return line("σφάλμα εγγραφής στην τυπική έξοδο: ",
              error == EBADF ? "η ροή δεν είναι ανοιχτή για εγγραφή" : system_reason(error));
}

std::string not_a_number(std::string_view name, std::string_view text, bool starts_input,
                         std::string_view next_line) {
  if (starts_input && text.starts_with("\xEF\xBB\xBF")) {
    return line(
        "η είσοδος αρχίζει με το σημάδι BOM (U+FEFF) του UTF-8, που δεν είναι μέρος αριθμού· "
        "αποθηκεύστε το αρχείο ως UTF-8 χωρίς BOM");
  }
  if (starts_input && looks_like_utf16(text, next_line)) {
    return line(
        "η είσοδος είναι σε UTF-16, ενώ το πρόγραμμα διαβάζει UTF-8· "
        "αποθηκεύστε το αρχείο ως UTF-8");
  }
  std::string message =
      "ο συντελεστής " + std::string(name) + " δεν διαβάζεται ως αριθμός: «" + shown(text) + "»";
  if (const auto hint = look_alike_hint(text)) message += " (" + *hint + ")";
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
    case EINVAL:
      return "η ροή δεν δέχεται αυτή τη λειτουργία";
    case EACCES:
    case EPERM:
      return "δεν επιτρέπεται η πρόσβαση";
    case ENOENT:
      return "το αρχείο δεν υπάρχει";
    case ENOMEM:
      return "δεν υπάρχει αρκετή μνήμη";
    case ENXIO:
    case ENODEV:
      return "η συσκευή δεν υπάρχει";
    case EROFS:
      return "το σύστημα αρχείων είναι μόνο για ανάγνωση";
#if defined(EDQUOT)
    case EDQUOT:
      return "εξαντλήθηκε το όριο χώρου του χρήστη";
#endif
    case ETIMEDOUT:
      return "έληξε ο χρόνος αναμονής";
    case ECONNRESET:
      return "η σύνδεση διακόπηκε";
    case ENOTCONN:
      return "η σύνδεση δεν υπάρχει";
    default:
      // Never the C library's words: they are English, and the message is
      // Greek. The number lets a reader look the reason up.
      return "σφάλμα συστήματος αριθμός " + std::to_string(error);
  }
}

}  // namespace quadratic::messages
