// Third stage of reading a number: the grammar. Characters come in one at a
// time, already folded to ASCII, and only what decides the value is kept, so
// a line of any length is read in one pass and a fixed amount of memory.
//
// The texts that are numbers:
//   text     = blank* [sign] (mantissa [exponent] | word) blank*
//   mantissa = digits ["." [digits]] | "." digits
//   exponent = ("e" | "E") [sign] digits
//   digits   = digit (["_"] digit)*        an underscore only between digits
//   word     = "inf" | "infinity" | "nan"  in any letter case
//   sign     = "+" | "-"
//   blank    = space, tab, line feed, vertical tab, form feed, carriage return
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "text/digit_runs.h"

namespace quadratic {

// A number as the grammar found it. For finite values the magnitude is
// 0.d1d2...dn × 10^exponent, with d1 not zero, or zero when there are no
// digits.
struct decimal_number {
  enum class kind_t { finite, infinity, not_a_number };
  kind_t kind = kind_t::finite;
  bool negative = false;
  // Correct rounding never needs more than 767 significant digits of a
  // double; past these, a dropped digit that is not zero only says "a little
  // more", which the `sticky` digit keeps.
  static constexpr std::size_t max_digits = 800;
  char digits[max_digits];
  std::size_t digit_count = 0;
  bool sticky = false;
  std::int64_t exponent = 0;
};

inline bool is_ascii_blank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
inline bool is_ascii_letter(char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; }

class decimal_scanner {
 public:
  // Takes the next character; false once the text can no longer be a number.
  bool feed(char c) {
    if (is_ascii_digit(c)) return feed_digits({&c, 1}, c == '0' ? 0 : 1);
    // An underscore is dropped, and only between two digits.
    if (c == '_') {
      if (!after_digit_) return fail();
      after_digit_ = false;
      underscore_pending_ = true;
      return true;
    }
    if (underscore_pending_) return fail();
    after_digit_ = false;
    switch (state_) {
      case state::leading_blanks:
        if (is_ascii_blank(c)) return true;
        if (c == '+' || c == '-') {
          number_.negative = c == '-';
          state_ = state::after_sign;
          return true;
        }
        [[fallthrough]];
      case state::after_sign:
        if (c == '.') return to(state::point_first);
        if (is_ascii_letter(c)) return word_letter(c);
        return fail();
      case state::integer:
        if (c == '.') return to(state::fraction);
        return after_mantissa(c);
      case state::point_first:
        return fail();
      case state::fraction:
        return after_mantissa(c);
      case state::exponent_start:
        if (c == '+' || c == '-') {
          exponent_negative_ = c == '-';
          return to(state::exponent_sign);
        }
        [[fallthrough]];
      case state::exponent_sign:
        return fail();
      case state::exponent_digits:
        return trailing(c);
      case state::word:
        if (is_ascii_letter(c)) return word_letter(c);
        return trailing(c);
      case state::trailing_blanks:
        return trailing(c);
      case state::failed:
        return false;
    }
    return fail();
  }

  // Takes a run of digits at once, with the length of its part up to its
  // last digit other than zero (the reader found it in the same look that
  // found the run); a long run costs a copy of at most max_digits.
  bool feed_digits(std::string_view run, std::size_t significant) {
    after_digit_ = true;
    underscore_pending_ = false;
    switch (state_) {
      case state::leading_blanks:
      case state::after_sign:
      case state::integer:
        point_shift_ += static_cast<std::int64_t>(run.size() - mantissa_digits(run, significant));
        return to(state::integer);
      case state::point_first:
      case state::fraction:
        point_shift_ -= static_cast<std::int64_t>(mantissa_digits(run, significant));
        return to(state::fraction);
      case state::exponent_start:
      case state::exponent_sign:
      case state::exponent_digits:
        for (const char c : run) exponent_digit(c);
        return true;
      default:
        return fail();
    }
  }

  // Called once every character has been fed; false if the text ended where
  // no number is complete. Then number() is the number read.
  bool finish() {
    if (underscore_pending_) return false;
    switch (state_) {
      case state::integer:
      case state::fraction:
      case state::exponent_digits:
      case state::trailing_blanks:
      case state::word:
        break;
      default:
        return false;
    }
    if (word_length_ > 0) {
      if (!finish_word()) return false;
    } else {
      const std::int64_t written = exponent_negative_ ? -exponent_ : exponent_;
      number_.exponent = number_.digit_count == 0 ? 0 : point_shift_ + written;
    }
    return true;
  }

  const decimal_number& number() const { return number_; }

 private:
  enum class state {
    leading_blanks,
    after_sign,
    integer,
    point_first,
    fraction,
    exponent_start,
    exponent_sign,
    exponent_digits,
    word,
    trailing_blanks,
    failed
  };

  // The longest word the grammar knows is "infinity".
  static constexpr std::size_t max_word = 8;
  // Exponents past this give infinity or zero for any mantissa of any
  // length this program can be given, so larger ones are held here.
  static constexpr std::int64_t exponent_cap = std::int64_t{1} << 53;

  bool to(state next) {
    state_ = next;
    return true;
  }
  bool fail() { return to(state::failed), false; }

  bool after_mantissa(char c) {
    if (c == 'e' || c == 'E') return to(state::exponent_start);
    return trailing(c);
  }

  bool trailing(char c) { return is_ascii_blank(c) ? to(state::trailing_blanks) : fail(); }

  // Keeps the significant digits of a run and returns how many zeros led it
  // before the first significant digit of the number.
  std::size_t mantissa_digits(std::string_view run, std::size_t significant) {
    std::size_t zeros = 0;
    if (number_.digit_count == 0) zeros = significant == 0 ? run.size() : leading_zeros(run);
    run.remove_prefix(zeros);
    significant -= std::min(significant, zeros);
    const std::size_t kept = std::min(run.size(), decimal_number::max_digits - number_.digit_count);
    std::copy_n(run.data(), kept, number_.digits + number_.digit_count);
    number_.digit_count += kept;
    number_.sticky = number_.sticky || significant > kept;
    return zeros;
  }

  bool exponent_digit(char c) {
    exponent_ = std::min(exponent_ * 10 + (c - '0'), exponent_cap);
    return to(state::exponent_digits);
  }

  bool word_letter(char c) {
    if (word_length_ == max_word) return fail();
    word_[word_length_++] = static_cast<char>(c | 0x20);
    return to(state::word);
  }

  bool finish_word() {
    const std::string_view word(word_, word_length_);
    if (word == "inf" || word == "infinity") {
      number_.kind = decimal_number::kind_t::infinity;
    } else if (word == "nan") {
      number_.kind = decimal_number::kind_t::not_a_number;
    } else {
      return false;
    }
    return true;
  }

  state state_ = state::leading_blanks;
  decimal_number number_;
  // Digits before the point, counted from the first significant one; each
  // zero between the point and the first significant digit counts minus one.
  std::int64_t point_shift_ = 0;
  std::int64_t exponent_ = 0;
  bool exponent_negative_ = false;
  char word_[max_word] = {};
  std::size_t word_length_ = 0;
  bool after_digit_ = false;
  bool underscore_pending_ = false;
};

}  // namespace quadratic
