// The rating star: five points joined by straight edges, with a smooth outline.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "scenes/common/star_texture.h"

namespace pa::testing {
namespace {

/// The star's cover at a spot given by its radius (in half sizes) and its angle from straight up.
float cover(const Texture& t, float r, float degrees) {
  const float a = degrees * std::numbers::pi_v<float> / 180;
  const float x = (r * std::sin(a) + 1) / 2 * static_cast<float>(t.width());
  const float y = (r * std::cos(a) + 1) / 2 * static_cast<float>(t.height());
  return t.pixel(static_cast<int>(x), static_cast<int>(y)).a;
}

TEST(StarTexture, HasFiveStraightEdgedPointsAndASmoothOutline) {
  const Texture& t = *star_texture();
  EXPECT_FLOAT_EQ(cover(t, 0, 0), 1);
  for (int k = 0; k < 5; ++k) {
    const float point = 72.0f * static_cast<float>(k);
    EXPECT_FLOAT_EQ(cover(t, 0.85f, point), 1) << "point " << k;
    EXPECT_FLOAT_EQ(cover(t, 0.6f, point + 36), 0) << "notch " << k;
    // Halfway from a point to its notch the edge runs at radius 0.66, 11 degrees round: a little
    // further out is clear, where an outline bulging between the two would still cover it.
    EXPECT_FLOAT_EQ(cover(t, 0.74f, point + 11), 0) << "edge " << k;
    EXPECT_FLOAT_EQ(cover(t, 0.58f, point + 11), 1) << "edge " << k;
  }
  int partly = 0;
  for (int y = 0; y < t.height(); ++y) {
    for (int x = 0; x < t.width(); ++x) {
      const float a = t.pixel(x, y).a;
      partly += a > 0 && a < 1;
    }
  }
  EXPECT_GT(partly, t.width()) << "the outline is a hard stair of whole pixels";
}

}  // namespace
}  // namespace pa::testing
