// Draws of the engine's generator: ranges, both float ends, rounded picks, reproducibility.
#include <gtest/gtest.h>

#include <array>

#include "engine/core/random.h"

namespace pa {
namespace {

TEST(Random, IntegersExcludeTheUpperBound) {
  Random r(7);
  // Values are shifted by one, so -1, 0 and 1 fill slots 0 to 2, and slot 3 stands for the
  // excluded bound 2.
  std::array<int, 4> seen{};
  for (int i = 0; i < 4000; ++i) {
    int v = r.range_int(-1, 2);
    ASSERT_GE(v, -1);
    ASSERT_LT(v, 2);
    ++seen[static_cast<size_t>(v + 1)];
  }
  EXPECT_GT(seen[0], 0);
  EXPECT_GT(seen[2], 0);
  EXPECT_EQ(seen[3], 0);
  EXPECT_EQ(r.range_int(5, 5), 5) << "an empty range gives its lower bound";
}

TEST(Random, FloatsReachBothEndsExactlyAndStayInside) {
  // Find the generator states whose next unit draw is exactly 0 and exactly 1.
  Random r(3);
  std::optional<Random> at_zero, at_one;
  while (!at_zero || !at_one) {
    // The copy is taken before the draw, so it replays that same draw later. The search goes on
    // until both ends have turned up.
    Random before = r;
    float v = r.value();
    if (v == 0.0f && !at_zero) at_zero = before;
    if (v == 1.0f && !at_one) at_one = before;
  }
  struct Range {
    float a, b;
  };
  for (Range range : {Range{0.1f, 0.7f}, Range{-3.3f, 9.1f}, Range{1e-3f, 1e4f}, Range{5, -2},
                      Range{-79.6801987f, 53.6718445f}}) {
    SCOPED_TRACE(testing::Message() << range.a << ".." << range.b);
    // A fresh copy for each range keeps the saved state unspent. The ends are compared exactly,
    // because a + (b - a) * t can miss b by a rounding error even at t = 1.
    EXPECT_EQ(Random(*at_zero).range_float(range.a, range.b), range.a);
    EXPECT_EQ(Random(*at_one).range_float(range.a, range.b), range.b);
    // The range from 5 to -2 runs downwards, so its bounds are put in order before the check.
    float lo = std::min(range.a, range.b), hi = std::max(range.a, range.b);
    for (int i = 0; i < 2000; ++i) {
      float v = r.range_float(range.a, range.b);
      ASSERT_GE(v, lo);
      ASSERT_LE(v, hi);
    }
  }
}

TEST(Random, RoundedPicksGiveTheEndsHalfTheShareOfInnerEntries) {
  Random r(11);
  std::array<int, 4> count{};
  constexpr int kDraws = 60000;
  for (int i = 0; i < kDraws; ++i) ++count[static_cast<size_t>(r.rounded_pick(4))];
  // Three unit intervals over four entries: 1/6, 1/3, 1/3, 1/6.
  EXPECT_NEAR(count[0] / double(kDraws), 1.0 / 6, 0.01);
  // With 60000 draws the standard deviation of a share is about 0.002, so a margin of 0.01 is
  // about five of them.
  EXPECT_NEAR(count[1] / double(kDraws), 1.0 / 3, 0.01);
  EXPECT_NEAR(count[2] / double(kDraws), 1.0 / 3, 0.01);
  EXPECT_NEAR(count[3] / double(kDraws), 1.0 / 6, 0.01);
  EXPECT_EQ(r.rounded_pick(1), 0);
}

TEST(Random, TheSameSeedDrawsTheSameSequence) {
  Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    uint32_t x = a.next_u32();
    ASSERT_EQ(x, b.next_u32());
    // Two seeds may agree on single draws, so one difference in the hundred is enough.
    differs |= x != c.next_u32();
  }
  EXPECT_TRUE(differs);
  // This generator is shared, so it is seeded again right before each draw that is compared.
  random().seed_with(9);
  float first = random().range_float(0, 1);
  random().seed_with(9);
  EXPECT_EQ(random().range_float(0, 1), first);
}

}  // namespace
}  // namespace pa
