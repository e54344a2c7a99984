/*
 * Seeds the shared generator from the steady clock and draws by scaling each new 32-bit state by
 * n.
 */
#include "RandomSource.h"

#include <chrono>

namespace photosaver {

void TRunTimeRandom::Randomize() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  const auto ticks = static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
  // Folds the high half of the nanosecond count into the low half.
  FSeed = static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
}

int TRunTimeRandom::Random(int n) {
  if (n <= 0) return 0;
  FSeed = FSeed * 134775813u + 1u;
  // The top 32 bits of seed × n; for example, seed 2^31 and n 30 give 15.
  return static_cast<int>((static_cast<std::uint64_t>(FSeed) * static_cast<std::uint32_t>(n)) >> 32);
}

TRunTimeRandom& RunTimeRandom() {
  // A function-local static: one generator, built on the first call.
  static TRunTimeRandom generator;
  return generator;
}

} // namespace photosaver
