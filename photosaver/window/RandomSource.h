#pragma once
// The random numbers of the slide show: seeded from the clock, drawn as 0..n-1.
// The saver uses the run-time's generator; tests script the draws.
#include <cstdint>

namespace photosaver {

class TRandomSource {
public:
  virtual ~TRandomSource() = default;
  virtual void Randomize() = 0;     // seed anew from the clock
  virtual int Random(int n) = 0;    // uniform in 0..n-1; 0 when n <= 0
};

// The run-time's generator: a 32-bit linear congruential sequence whose upper bits
// pick the number, as the system's run-time does.
class TRunTimeRandom : public TRandomSource {
public:
  void Randomize() override;
  int Random(int n) override;
  void SetSeed(std::uint32_t seed) { FSeed = seed; }

private:
  std::uint32_t FSeed = 0;
};

// The one generator of the program, like the run-time's.
TRunTimeRandom& RunTimeRandom();

} // namespace photosaver
