// What the web page asks of the module besides running it: the values it
// draws and names, computed and written by the program's own code, never
// read back from its printed lines. Built into the WebAssembly program only.
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "number/number_text.h"
#include "report/report.h"
#include "text/json_text.h"

namespace {

using quadratic::equation_case;
using quadratic::real;

// Plain memory only: the module's exports are called after the program
// has ended, when objects with destructors are gone.
char* room = nullptr;
char* answer = nullptr;

// `text` and a NUL in the answer's memory; null when there is none.
const char* hand_over(const std::string& text) {
  char* grown = static_cast<char*>(std::realloc(answer, text.size() + 1));
  if (grown == nullptr) return nullptr;
  answer = grown;
  std::memcpy(answer, text.c_str(), text.size() + 1);
  return answer;
}

std::string text_of(real x) {
  return quadratic::format_real(x, quadratic::point_zero::on, quadratic::forced_sign::off);
}

const char* name_of(equation_case kind) {
  switch (kind) {
    case equation_case::indeterminate:
      return "indeterminate";
    case equation_case::impossible:
      return "impossible";
    case equation_case::linear:
      return "linear";
    case equation_case::discriminant_only:
      return "discriminant";
    case equation_case::double_root:
      return "double";
    case equation_case::two_roots:
      return "two";
    case equation_case::complex_roots:
      return "complex";
  }
  return "";
}

// A member of the answer's object.
void add(std::string& json, std::string_view key, std::string_view text) {
  if (json.size() > 1) json += ',';
  quadratic::append_json_string(json, key);
  json += ':';
  quadratic::append_json_string(json, text);
}

}  // namespace

// Room in the module's memory for texts of `size` bytes in all, which the
// page writes there before asking; null when there is no memory for them.
extern "C" __attribute__((export_name("text_room"))) char* text_room(std::size_t size) {
  char* grown = static_cast<char*>(std::realloc(room, size == 0 ? 1 : size));
  if (grown != nullptr) room = grown;
  return grown;
}

// The equation whose coefficients are the three texts in the room, one
// after another, as the program reads and solves it: a JSON object, ended
// by a NUL, with the case, a, b and c as read, the discriminant, the roots
// and, for a parabola, its vertex (-b/(2a), -d/(4a)), every
// number in the report's own text form. Null when a text is not a number
// (the page asks only after a run that reached the report) or there is no
// memory.
extern "C" __attribute__((export_name("page_solution"))) const char* page_solution(
    std::size_t a_size, std::size_t b_size, std::size_t c_size) {
  const std::string_view texts(room, a_size + b_size + c_size);
  const auto a = quadratic::parse_real(texts.substr(0, a_size));
  const auto b = quadratic::parse_real(texts.substr(a_size, b_size));
  const auto c = quadratic::parse_real(texts.substr(a_size + b_size));
  if (!a || !b || !c) return nullptr;
  const quadratic::solution s = quadratic::solve(*a, *b, *c);
  std::string json = "{";
  add(json, "case", name_of(s.kind));
  add(json, "a", text_of(*a));
  add(json, "b", text_of(*b));
  add(json, "c", text_of(*c));
  // The coefficients as read, for the page's exact working.
  add(json, "a_text", quadratic::plain_decimal_text(texts.substr(0, a_size)));
  add(json, "b_text", quadratic::plain_decimal_text(texts.substr(a_size, b_size)));
  add(json, "c_text", quadratic::plain_decimal_text(texts.substr(a_size + b_size)));
  if (*a != 0) {
    add(json, "d", text_of(s.d));
    add(json, "vertex_x", text_of(s.vertex.x));
    add(json, "vertex_y", text_of(s.vertex.y));
  }
  // Complex roots, or both real: "complex" says which.
  const char* names[2][2] = {{"x", ""}, {"x1", "x2"}};
  for (int i = 0; i < s.count; ++i) {
    const auto& root = s.roots[i];
    const std::string name = names[s.count - 1][i];
    add(json, name,
        root.is_complex ? quadratic::format_complex(root.value) : text_of(root.value.re));
    if (root.is_complex) {
      add(json, name + "_re", text_of(root.value.re));
      add(json, name + "_im", text_of(root.value.im));
    }
  }
  if (s.count > 0 && s.roots[0].is_complex) add(json, "complex", "yes");
  json += "}";
  return hand_over(json);
}

// The names of the cases, in the order of equation_case, separated by
// blanks: the page's list of them is held to it.
extern "C" __attribute__((export_name("case_names"))) const char* case_names() {
  std::string names;
  for (const auto kind :
       {equation_case::indeterminate, equation_case::impossible, equation_case::linear,
        equation_case::discriminant_only, equation_case::double_root, equation_case::two_roots,
        equation_case::complex_roots}) {
    names += names.empty() ? "" : " ";
    names += name_of(kind);
  }
  return hand_over(names);
}

// A real in the report's text form, for every number the page shows: a
// text ended by a NUL.
extern "C" __attribute__((export_name("format_number"))) const char* format_number(real x) {
  return hand_over(text_of(x));
}
