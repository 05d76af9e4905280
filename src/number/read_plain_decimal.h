// The correctly rounded reading of a text in the plain grammar that
// std::from_chars takes ("-3", "2.5e-3", "0.123e45"). Where the C++ library
// reads no doubles (libc++ 14, the WebAssembly build), fast_float does the
// same job. So it does on 32-bit x86: the C++ library there was compiled for
// the x87 unit, whose double rounding misreads some texts (its from_chars
// read -4.897519711851381e+28 one step off), while fast_float is compiled
// here, with SSE2. QUADRATIC_READ_WITH_FAST_FLOAT makes it the reader
// anywhere, so that the host's tests run that reader too
// (number_text_fast_float_test).
#pragma once

#include <charconv>
#include <system_error>
#include <version>

#include "number/real.h"

#if !defined(__cpp_lib_to_chars) || defined(QUADRATIC_READ_WITH_FAST_FLOAT) || defined(__i386__)
#include <fast_float/fast_float.h>
#define QUADRATIC_FAST_FLOAT_READER 1
#endif

namespace quadratic {

// As std::from_chars: where the reading stopped, and errc{} when it read a
// number. Out of range, std::from_chars says result_out_of_range and leaves
// `value` alone, while fast_float gives infinity or zero as it is.
inline std::from_chars_result read_plain_decimal(const char* first, const char* last, real& value) {
#if defined(QUADRATIC_FAST_FLOAT_READER)
  const auto [end, error] = fast_float::from_chars(first, last, value);
  return {end, error};
#else
  return std::from_chars(first, last, value);
#endif
}

}  // namespace quadratic
