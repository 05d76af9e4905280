// Any bytes as the whole input of a run: the output starts with the
// greeting, a run that writes the closing line succeeds, and one that does
// not fails with a message.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "dialogue.h"
#include "dialogue_text.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quadratic;
  using dialogue_text::closing;
  using dialogue_text::greeting;

  string_source input(std::string_view(reinterpret_cast<const char*>(data), size));
  string_sink output(size % 2 == 0), errors;
  const int status = run_dialogue(input, output, errors);

  const std::string& text = output.text();
  FUZZ_CHECK(text.starts_with(greeting));
  const bool complete = text.ends_with(closing);
  FUZZ_CHECK(complete == (status == exit_success));
  FUZZ_CHECK(complete == errors.text().empty());
  if (!complete) {
    FUZZ_CHECK(status == exit_bad_input);
    // One line, and never the raw escape character of a terminal sequence.
    FUZZ_CHECK(errors.text().ends_with("\n"));
    FUZZ_CHECK(errors.text().find('\x1b') == std::string::npos);
    FUZZ_CHECK(errors.text().size() < 400);
  }
  return 0;
}
