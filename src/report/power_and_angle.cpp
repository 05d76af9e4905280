#include "report/power_and_angle.h"

#include <cmath>
#include <limits>

namespace quadratic {

// Not the C runtime's pow: neither glibc's nor mingw-w64's is correctly
// rounded (each misses on about one argument in a thousand or a few
// thousand, and on different ones), so roots would differ in the last digit
// between platforms. For a positive x the correctly rounded x^0.5 is the
// IEEE square root, which every target computes exactly rounded; only the
// special values differ, and they are pow's here.
real power_one_half(real x) {
  constexpr real inf = std::numeric_limits<real>::infinity();
  if (x > 0) return std::sqrt(x);                 // +inf included
  if (x == 0) return +0.0;                        // where sqrt(-0) is -0
  if (x == -inf) return inf;                      // where sqrt(-inf) is nan
  return std::numeric_limits<real>::quiet_NaN();  // negative, or nan
}

}  // namespace quadratic
