/*
 * Produces repeatable random numbers with xoshiro256**, its state filled by splitmix64. Both range
 * functions draw from next(), so the order of calls decides which values each caller gets.
 */
#include "engine/core/random.h"

namespace pimble {
namespace {
uint64_t splitmix(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}
uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::reseed(uint64_t seed) {
  // splitmix advances `seed` through the reference, so each state word differs; an all-zero state
  // would yield only zeros.
  for (auto& s : s_) s = splitmix(seed);
}

uint64_t Random::next() {
  const uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

int Random::range(int minimum, int maximumExclusive) {
  if (maximumExclusive <= minimum) return minimum;
  // Widening before the subtraction keeps the full int range from overflowing.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maximumExclusive) - minimum);
  // Rejection keeps every value equally likely.
  const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  // The limit is a multiple of span. In 8 bits with span 10 it would be 250, and draws from 250 up
  // are repeated.
  uint64_t r;
  do r = next();
  while (r >= limit);
  return static_cast<int>(minimum + static_cast<int64_t>(r % span));
}

float Random::range(float minimum, float maximum) {
  // The top 53 bits fill a double's precision, giving a unit from 0 to just below 1.
  const double unit = static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0);
  return static_cast<float>(minimum + (maximum - minimum) * unit);
}

}  // namespace pimble
