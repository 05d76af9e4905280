// Measures how often the C runtime's pow(x, 0.5) differs from the correctly
// rounded square root, on random positive finite doubles (uniform in their
// bit patterns), and prints the first arguments found. Build it for each
// platform the program ships on and run it there:
//   find_pow_misrounding [samples] [examples]
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

int main(int argc, char** argv) {
  const std::uint64_t samples = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 10000000;
  const int examples = argc > 2 ? std::atoi(argv[2]) : 10;
  // Kept out of the compiler's reach, so that pow is really called.
  volatile double half = 0.5;
  std::mt19937_64 random(20261215);
  std::uint64_t misrounded = 0;
  int shown = 0;
  for (std::uint64_t i = 0; i < samples; ++i) {
    const std::uint64_t bits = random() % 0x7FF0000000000000u;  // positive, finite
    double x;
    std::memcpy(&x, &bits, sizeof x);
    const double power = std::pow(x, half);
    const double root = std::sqrt(x);
    if (power != root) {
      ++misrounded;
      if (shown < examples) {
        ++shown;
        std::printf("%.17g pow %.17g sqrt %.17g\n", x, power, root);
      }
    }
  }
  std::printf("%" PRIu64 " of %" PRIu64 " misrounded: 1 in %.0f\n", misrounded, samples,
              misrounded ? static_cast<double>(samples) / static_cast<double>(misrounded) : 0.0);
  // The probe the program's tests use.
  const double probe = 3.9999999999999996;
  std::printf("pow(%.17g, 0.5) = %.17g, sqrt = %.17g\n", probe, std::pow(probe, half),
              std::sqrt(probe));
}
