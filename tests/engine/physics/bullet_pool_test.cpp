// Bullet's pool: blocks of every size come back aligned and usable, and a freed block serves
// the next request of its size class.
#include <gtest/gtest.h>

#include <LinearMath/btAlignedAllocator.h>

#include <cstdint>
#include <cstring>

#include "engine/physics/bullet/bullet_pool.h"

namespace pa {
namespace {

struct Request {
  int size;
  bool pooled;  ///< larger requests go straight to the heap
};

class BulletPool : public ::testing::TestWithParam<Request> {};

TEST_P(BulletPool, BlocksAreAlignedAndSeparateAndAFreedOneIsReused) {
  use_bullet_pool();
  const int size = GetParam().size;
  auto* a = static_cast<unsigned char*>(btAlignedAlloc(size, 16));
  auto* b = static_cast<unsigned char*>(btAlignedAlloc(size, 16));
  ASSERT_TRUE(a && b);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(a) % 16, 0u);
  std::memset(a, 0xab, size);
  std::memset(b, 0xcd, size);  // live blocks never overlap
  EXPECT_EQ(a[0], 0xab);
  EXPECT_EQ(a[size - 1], 0xab);
  btAlignedFree(a);
  void* again = btAlignedAlloc(size, 16);
  if (GetParam().pooled) {
    EXPECT_EQ(again, a);
  }
  btAlignedFree(again);
  btAlignedFree(b);
  btAlignedFree(nullptr);
}

// The smallest class, sizes across class edges, the largest class and past it.
INSTANTIATE_TEST_SUITE_P(Sizes, BulletPool,
                         ::testing::Values(Request{1, true}, Request{40, true}, Request{100, true},
                                           Request{4000, true}, Request{9000, false}));

}  // namespace
}  // namespace pa
