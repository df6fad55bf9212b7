// Counters that grow in play (coins, score, life savers) stop at the largest value they can hold
// instead of wrapping round to a negative one.
#pragma once

#include <climits>

namespace pa {

/// a + b, held to the range of int.
constexpr int saturating_add(int a, int b) {
  int sum = 0;
  if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? INT_MAX : INT_MIN;
  return sum;
}

}  // namespace pa
