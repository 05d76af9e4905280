/*
 * Turns each kind of line item into text for the sink; blanks and line ends come from write_line.
 */
#include "report/write_line.h"

#include "number/number_text.h"

namespace quadratic {

void write_item(text_sink& out, std::string_view text) { out.write(text); }

void write_item(text_sink& out, real x) {
  // Point-zero makes 2 print as 2.0, but 1e16 takes the exponent form, 1e+16, without it.
  out.write(format_real(x, point_zero::on, forced_sign::off));
}

void write_item(text_sink& out, const complex_value& z) { out.write(format_complex(z)); }

}  // namespace quadratic
