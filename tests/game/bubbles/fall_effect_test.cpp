// A removed bubble falls under gravity and is destroyed at its lower limit.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/app_world.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/bubbles/FallEffect.h"

namespace pa {
namespace {

TEST(FallEffect, FallsFromRestAndIsDestroyedAtTheLowerLimit) {
  std::unique_ptr<World> app = app_world();
  World& world = *app;
  SceneObject& bubble = world.create_object("Bubble");
  bubble.placement().set_position({10, 0, -1});
  auto& fall = bubble.add_component<FallEffect>();
  fall.gravity = 1500;
  fall.initialVelocity = 0;
  fall.lowerLimit = -354.35760f;
  Ref<SceneObject> ref = bubble;
  float last_y = 0;
  int frames = 0;
  while (ref && frames < 200) {
    last_y = ref->placement().position().y;
    EXPECT_GT(last_y, fall.lowerLimit);
    world.frame(1.0f / 60);
    ++frames;
  }
  EXPECT_FALSE(ref);
  // Constant acceleration from rest: y = -g t^2 / 2 reaches the limit after about 0.687 s.
  EXPECT_NEAR(frames, 42, 1);
  EXPECT_LT(last_y, 0);
}

TEST(FallEffect, ThrowFollowsItsLaunchAngle) {
  std::unique_ptr<World> app = app_world();
  World& world = *app;
  SceneObject& bubble = world.create_object("Bubble");
  auto& fall = bubble.add_component<FallEffect>();
  fall.gravity = 0;
  fall.initialVelocity = 120;
  fall.initialAngle = 165;
  fall.lowerLimit = -1000;
  world.frame(0.25f);
  world.frame(0.25f);
  const Vec3 p = bubble.placement().position();
  EXPECT_NEAR(p.x, -120 * 0.96592583f * 0.5f, 1e-2f);
  EXPECT_NEAR(p.y, 120 * 0.25881904f * 0.5f, 1e-2f);
  EXPECT_EQ(p.z, 0);
}

TEST(FallEffect, AThrowBouncesOffItsSideLimitWithHalfItsSpeed) {
  std::unique_ptr<World> app = app_world();
  World& world = *app;
  SceneObject& bubble = world.create_object("Bubble");
  bubble.placement().set_position({-180, 0, -1});
  auto& fall = bubble.add_component<FallEffect>();
  fall.gravity = 0;
  fall.initialVelocity = 200;
  fall.initialAngle = 180;  // straight at the left limit
  fall.lowerLimit = -1000;
  fall.leftLimit = -189;
  fall.rightLimit = 189;
  float least = 0;
  for (int f = 0; f < 30; ++f) {
    world.frame(1.0f / 60);
    least = std::min(least, bubble.placement().position().x);
  }
  EXPECT_GE(least, -189);
  // 0.05 s to the limit, then 0.45 s back at 100 units a second.
  EXPECT_NEAR(bubble.placement().position().x, -189 + 100 * 0.45f, 2);
}

}  // namespace
}  // namespace pa
