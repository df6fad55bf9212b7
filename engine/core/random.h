// The engine-wide seedable random generator. Runs with the same seed draw the same numbers on
// every platform, because the generator and the draws are our own (not <random>'s distributions).
#pragma once

#include <cstdint>

namespace pa {

class Random {
 public:
  explicit Random(uint64_t seed = 1) { seed_with(seed); }
  void seed_with(uint64_t seed);

  /// Integer in [a, b); returns a when b <= a.
  int range_int(int a, int b);
  /// Float in [a, b], both ends included.
  float range_float(float a, float b);
  /// Float in [0, 1], both ends included.
  float value();
  /// Index of an array of `n` entries nearest to a float drawn from [0, n - 1], halves to even.
  int rounded_pick(int n);
  uint32_t next_u32();

 private:
  uint64_t state_[2] = {};
};

/// The process-wide generator that every script draws from.
Random& random();

}  // namespace pa
