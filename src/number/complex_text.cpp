/*
 * Joins two format_real texts into one complex number, leaving all digit layout to format_real.
 */
#include "number/complex_text.h"

#include <cmath>

#include "number/number_text.h"

namespace quadratic {

std::string format_complex(const complex_value& z) {
  // -0.0 == 0 also holds, so signbit keeps that sign visible: -0.0 with 2 gives (-0+2j).
  if (z.re == 0 && !std::signbit(z.re)) {
    return format_real(z.im, point_zero::off, forced_sign::off) + "j";
  }
  std::string text = "(";
  text += format_real(z.re, point_zero::off, forced_sign::off);
  text += format_real(z.im, point_zero::off, forced_sign::on);
  text += "j)";
  return text;
}

}  // namespace quadratic
