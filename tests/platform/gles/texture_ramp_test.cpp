// Which textures are a blend of colours the plain program can draw from a quad's corners, and
// what colour such a blend shows along it.
#include "platform/gles/texture_ramp.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <string>

#include "engine/core/interpolate.h"

namespace pa::gles {
namespace {

const Color kDark = Color::rgb8(20, 30, 60);
const Color kLight = Color::rgb8(220, 180, 40, 128);

bool near(Color a, Color b) {
  return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f &&
         std::abs(a.b - b.b) < 0.01f && std::abs(a.a - b.a) < 0.01f;
}

struct Case {
  const char* what;
  std::function<std::shared_ptr<Texture>()> make;
  bool ramp;
  bool vertical = true;
};

class FindRamp : public ::testing::TestWithParam<Case> {};

TEST_P(FindRamp, TellsABlendFromAPicture) {
  const Case& c = GetParam();
  const std::optional<TextureRamp> ramp = find_ramp(*c.make());
  ASSERT_EQ(ramp.has_value(), c.ramp);
  if (c.ramp) {
    EXPECT_EQ(ramp->vertical, c.vertical);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Textures, FindRamp,
    ::testing::Values(
        Case{"one colour", [] { return textures::solid(kLight); }, true, true},
        Case{"bottom to top", [] { return textures::gradient(kDark, kLight, true, 8, 32); }, true,
             true},
        Case{"left to right", [] { return textures::gradient(kDark, kLight, false, 32, 8); }, true,
             false},
        Case{"a checker", [] { return textures::checker(kDark, kLight, 4, 16, 16); }, false},
        Case{"a blend bent in the middle",
             [] {
               auto t = textures::gradient(kDark, kLight, true, 4, 16);
               for (int x = 0; x < 4; ++x) t->set_pixel(x, 8, kDark);
               return t;
             },
             false},
        Case{"a blend drawn in steps",
             [] {
               auto t = textures::gradient(kDark, kLight, true, 4, 16);
               t->filter = TextureFilter::nearest;
               return t;
             },
             false},
        Case{"one colour drawn in steps",
             [] {
               auto t = textures::solid(kDark);
               t->filter = TextureFilter::nearest;
               return t;
             },
             true, true}),
    [](const auto& info) {
      std::string name = info.param.what;
      for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

TEST(TextureRamp, ShowsWhatBilinearSamplingShowsAlongIt) {
  const TextureRamp ramp = *find_ramp(*textures::gradient(kDark, kLight, true, 4, 8));
  // The edge rows hold their colours out to the edges; in between the blend is straight.
  EXPECT_TRUE(near(ramp.at(0), ramp.first));
  EXPECT_TRUE(near(ramp.at(0.5f / 8), ramp.first));
  EXPECT_TRUE(near(ramp.at(0.5f), lerp(ramp.first, ramp.last, 0.5f)));
  EXPECT_TRUE(near(ramp.at(7.5f / 8), ramp.last));
  EXPECT_TRUE(near(ramp.at(1), ramp.last));
  EXPECT_TRUE(near(ramp.first, kDark));
  EXPECT_TRUE(near(ramp.last, kLight));
}

}  // namespace
}  // namespace pa::gles
