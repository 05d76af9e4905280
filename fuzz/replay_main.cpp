// Replays fuzz inputs without libFuzzer, under any compiler: each file named
// on the command line goes through the target's LLVMFuzzerTestOneInput,
// whose checks abort on a finding. The seed corpora run this way as tests in
// every build that has tests, the WebAssembly build's too, whose C++ library
// has no std::filesystem: the build lists the files.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "no inputs to replay\n");
    return 1;
  }
  const std::vector<std::string> inputs(argv + 1, argv + argc);
  for (const auto& input : inputs) {
    std::ifstream file(input, std::ios::binary);
    if (!file) {
      std::fprintf(stderr, "cannot read %s\n", input.c_str());
      return 1;
    }
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    std::fprintf(stderr, "replaying %s\n", input.c_str());
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  }
  std::printf("%zu inputs replayed\n", inputs.size());
  return 0;
}
