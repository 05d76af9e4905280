// The text form of a complex root: 2j alone when the real part is +0,
// otherwise (re±imj) with the imaginary part always signed.
#pragma once

#include <string>

#include "number/real.h"

namespace quadratic {

struct complex_value {
  real re;
  real im;
};

std::string format_complex(const complex_value& z);

}  // namespace quadratic
