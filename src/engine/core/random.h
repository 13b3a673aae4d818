#pragma once
// Seedable random numbers with the same sequence on every platform (xoshiro256**).
#include <cstdint>

namespace pimble {

class Random {
 public:
  explicit Random(uint64_t seed) { reseed(seed); }
  void reseed(uint64_t seed);
  uint64_t next();
  // Integer in [minimum, maximumExclusive); minimum when the range is empty.
  int range(int minimum, int maximumExclusive);
  // Float in [minimum, maximum].
  float range(float minimum, float maximum);

 private:
  uint64_t s_[4];
};

}  // namespace pimble
