// xoroshiro128+ seeded through splitmix64.
#include "engine/core/random.h"

#include <algorithm>

#include "engine/core/interpolate.h"

namespace pa {
namespace {

uint64_t splitmix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

uint64_t rotl(uint64_t v, int k) { return (v << k) | (v >> (64 - k)); }

}  // namespace

void Random::seed_with(uint64_t seed) {
  state_[0] = splitmix(seed);
  state_[1] = splitmix(seed);
}

uint32_t Random::next_u32() {
  uint64_t s0 = state_[0], s1 = state_[1];
  uint64_t result = s0 + s1;
  s1 ^= s0;
  state_[0] = rotl(s0, 24) ^ s1 ^ (s1 << 16);
  state_[1] = rotl(s1, 37);
  return static_cast<uint32_t>(result >> 32);
}

int Random::range_int(int a, int b) {
  if (b <= a) return a;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
  return static_cast<int>(a + static_cast<int64_t>((uint64_t{next_u32()} * span) >> 32));
}

float Random::value() {
  // 24 random bits over 2^24 - 1 reach both 0 and 1 exactly.
  return static_cast<float>(next_u32() >> 8) / 16777215.0f;
}

float Random::range_float(float a, float b) {
  float t = value();
  // a + (b - a) rounds away from b for about one range in ten; the top draw must be b itself.
  if (t >= 1.0f) return b;
  return clampf(a + (b - a) * t, std::min(a, b), std::max(a, b));
}

int Random::rounded_pick(int n) {
  if (n <= 1) return 0;
  return static_cast<int>(round_half_even(range_float(0.0f, static_cast<float>(n - 1))));
}

Random& random() {
  static Random generator;
  return generator;
}

}  // namespace pa
