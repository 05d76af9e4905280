// Reading a coefficient and writing a real. Reading goes in stages, each in
// a header of its own: decode (text/utf8.h) → fold (unicode_fold.h) →
// feed the grammar (decimal_scan.h) → round (decimal_to_real.h). Writing
// takes the shortest digits (shortest_digits.h) and lays them out here.
#include "number/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "number/decimal_scan.h"
#include "number/decimal_to_real.h"
#include "number/read_plain_decimal.h"
#include "number/shortest_digits.h"
#include "number/unicode_fold.h"
#include "text/digit_runs.h"
#include "text/utf8.h"

namespace quadratic {

namespace {

// Most texts are already in from_chars's own grammar ("-3", "2.5e-3"). When
// the plain reader takes the whole text that way, the grammar here would read it
// the same, to the same correctly rounded value. Anything else (a plus
// sign, blanks, underscores, other scripts, nan, a value out of range) takes
// the full path. A long text goes there at once: a failed try would cost a
// scan of all of it, and the full path reads it in one pass anyway.
constexpr std::size_t longest_plain_text = 4096;
std::optional<real> read_plain_text(std::string_view text) {
  real value;
  const auto [end, error] = read_plain_decimal(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || std::isnan(value)) {
    return std::nullopt;
  }
  return value;
}

// The full reader: decode, fold, feed. Runs of ASCII digits, however long,
// go to the scanner whole, the known one as it was found. Kept out of line so
// that the shortcut's caller stays small.
[[gnu::noinline]] std::optional<real> read_any_text(std::string_view text,
                                                    const known_digit_run& known) {
  decimal_scanner scanner;
  std::size_t pos = 0;
  while (pos < text.size()) {
    if (is_ascii_digit(text[pos])) {
      const auto [end, significant_end] = pos == known.start && known.end <= text.size()
                                              ? digit_run{known.end, known.significant_end}
                                              : scan_digit_run(text, pos);
      if (!scanner.feed_digits(text.substr(pos, end - pos), significant_end - pos))
        return std::nullopt;
      pos = end;
      continue;
    }
    const char32_t cp = decode_utf8(text, pos);
    if (cp == not_well_formed || !scanner.feed(fold_to_ascii(cp))) return std::nullopt;
  }
  if (!scanner.finish()) return std::nullopt;
  return decimal_to_real(scanner.number());
}

// The positional form holds for 10^-4 <= |x| < 10^16: at most three zeros
// between the point and the first digit (0.0001234), and at most sixteen
// integer digits (the longest integers, written with point-zero).
constexpr int most_zeros_after_point = 3;
constexpr int most_integer_digits = 16;

}  // namespace

std::optional<real> parse_real(std::string_view text, const known_digit_run& known) {
  if (text.size() <= longest_plain_text) {
    if (auto value = read_plain_text(text)) return value;
  }
  return read_any_text(text, known);
}

std::string plain_decimal_text(std::string_view text) {
  std::string plain;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const char32_t cp = decode_utf8(text, pos);
    if (cp == not_well_formed) break;
    const char folded = fold_to_ascii(cp);
    if (folded == '_' || folded == ' ' || (folded >= '\t' && folded <= '\r')) continue;
    plain += folded;
  }
  return plain;
}

std::string format_real(real x, point_zero zero_option, forced_sign sign_option) {
  char out[40];
  char* end = out;
  // Negative zero keeps its sign; not-a-number never shows one of its own.
  if (std::signbit(x) && !std::isnan(x)) {
    *end++ = '-';
  } else if (sign_option == forced_sign::on) {
    *end++ = '+';
  }
  if (std::isnan(x) || std::isinf(x)) {
    end = std::copy_n(std::isnan(x) ? "nan" : "inf", 3, end);
    return std::string(out, end);
  }

  const auto [digits, n, p] = shortest_digits_of(std::fabs(x));
  if (p >= -most_zeros_after_point && p <= most_integer_digits) {
    if (p <= 0) {
      *end++ = '0';
      *end++ = '.';
      end = std::fill_n(end, -p, '0');
      end = std::copy_n(digits, n, end);
    } else if (p < n) {
      end = std::copy_n(digits, p, end);
      *end++ = '.';
      end = std::copy_n(digits + p, n - p, end);
    } else {
      end = std::copy_n(digits, n, end);
      end = std::fill_n(end, p - n, '0');
      if (zero_option == point_zero::on) {
        *end++ = '.';
        *end++ = '0';
      }
    }
  } else {
    // d1.d2…dn e±XX, the exponent signed and of at least two digits.
    *end++ = digits[0];
    if (n > 1) {
      *end++ = '.';
      end = std::copy_n(digits + 1, n - 1, end);
    }
    *end++ = 'e';
    *end++ = p - 1 < 0 ? '-' : '+';
    const int magnitude = std::abs(p - 1);
    if (magnitude < 10) *end++ = '0';
    end = std::to_chars(end, out + sizeof out, magnitude).ptr;
  }
  return std::string(out, end);
}

}  // namespace quadratic
