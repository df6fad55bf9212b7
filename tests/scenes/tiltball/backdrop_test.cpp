// A level's backdrop fills the whole window, whatever its shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/levels/level_manager.h"
#include "engine/render/camera.h"
#include "support/world_test.h"

namespace pa::testing {
namespace {

struct Shape {
  const char* label;
  Screen screen;
};

class Backdrop : public WorldTest, public ::testing::WithParamInterface<Shape> {};

TEST_P(Backdrop, CoversTheWholeView) {
  world().screen() = GetParam().screen;
  for (const char* level : {"1-1", "2-1"}) {  // the meadow's sky and the canyon's
    ASSERT_TRUE(levels().load_level(level));
    Frames(2);
    const Camera& camera = *Find("Main Camera").get_component<Camera>();
    const char* sky = level[0] == '1' ? "meadowsky" : "canyonsky";
    const Placement& backdrop = Find(sky).placement();
    ASSERT_TRUE(backdrop.object().active_in_hierarchy()) << sky;
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    for (float u : {-0.5f, 0.5f}) {
      for (float v : {-0.5f, 0.5f}) {
        const Vec3 p = camera.world_to_screen_point(backdrop.transform_point({u, v, 0}));
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        bottom = std::min(bottom, p.y);
        top = std::max(top, p.y);
      }
    }
    const Screen& s = GetParam().screen;
    EXPECT_LE(left, 0) << sky;
    EXPECT_GE(right, static_cast<float>(s.width)) << sky;
    EXPECT_LE(bottom, 0) << sky;
    EXPECT_GE(top, static_cast<float>(s.height)) << sky;
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, Backdrop,
                         ::testing::Values(Shape{"phone", {720, 1280}},
                                           Shape{"tall_phone", {1080, 2340}},
                                           Shape{"desktop", {1280, 720}},
                                           Shape{"ultrawide", {2560, 1080}}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace pa::testing
