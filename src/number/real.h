// The one number type of the program: an IEEE 754 double, rounded to
// nearest, with infinities and not-a-number flowing through every step.
#pragma once

#include <cfloat>
#include <limits>

namespace quadratic {

using real = double;

// Every printed digit rests on each operation rounding to double once. A
// target that keeps intermediate results wider (the x87 unit of 32-bit x86
// without SSE2, FLT_EVAL_METHOD 2) would round twice and print other digits.
static_assert(std::numeric_limits<real>::is_iec559, "doubles here are not IEEE 754 doubles");
static_assert(FLT_EVAL_METHOD == 0,
              "double arithmetic here does not round each operation to double "
              "(FLT_EVAL_METHOD is not 0); on 32-bit x86, build with -msse2 -mfpmath=sse");

}  // namespace quadratic
