// The level game's small helpers: the follow camera, the light fade and the effect spawner.
#include <gtest/gtest.h>

#include "engine/render/light.h"
#include "game/tiltball/Follow_Targetmy.h"
#include "game/tiltball/csLightIntancityControl.h"
#include "game/tiltball/csPrefebMake.h"
#include "support/world_test.h"

namespace pa::testing {
namespace {

class HelpersTest : public WorldTest {};

TEST_F(HelpersTest, TheCameraFollowsUntilStoppedThenJumpsBack) {
  SceneObject& ball = world().create_object("ball");
  SceneObject& cam = world().create_object("cam");
  auto& follow = cam.add_component<Follow_Targetmy>();
  follow.target = ball;
  Frames(1);
  EXPECT_EQ(cam.placement().position(), (Vec3{0, 7.5f, 0}));
  world().send_message(cam, "Stop_follow");
  ball.placement().set_position({3, 0, 0});
  Frames(2);
  EXPECT_EQ(cam.placement().position(), (Vec3{0, 7.5f, 0}));
  world().send_message(cam, "Start_follow");
  Frames(1);
  EXPECT_EQ(cam.placement().position(), (Vec3{3, 7.5f, 0}));
}

TEST_F(HelpersTest, ALightFadesAfterItsDelayToExactlyZero) {
  SceneObject& o = world().create_object("flash");
  Light& light = o.add_component<Light>();
  light.intensity = 1;
  auto& fade = o.add_component<csLightIntancityControl>();
  fade._light = light;
  fade.Delay = 0.5f;
  fade.Down = 2;
  Frames(27);  // 0.45 s
  EXPECT_FLOAT_EQ(light.intensity, 1);
  Frames(40);  // 0.6 s into the fade: 2 per second would take it below zero
  EXPECT_EQ(light.intensity, 0);
}

TEST_F(HelpersTest, TheSpawnerKeepsOneCopyOrRenewsItAfterItsDeadTime) {
  int made = 0;
  auto effect = [&](World& w) -> SceneObject& {
    ++made;
    return w.create_object("effect");
  };
  SceneObject& keeper = world().create_object("keeper");
  keeper.placement().set_position({1, 2, 3});
  keeper.add_component<csPrefebMake>().MakePrefeb = effect;
  SceneObject& renewer = world().create_object("renewer");
  auto& renew = renewer.add_component<csPrefebMake>();
  renew.MakePrefeb = effect;
  renew.DeadTime = 0.5f;
  Frames(2);
  EXPECT_EQ(made, 2);
  EXPECT_EQ(keeper.placement().child(0)->position(), (Vec3{1, 2, 3}));
  Frames(60);  // one second: the renewer's copy has gone once and come back
  EXPECT_EQ(made, 3);
  EXPECT_EQ(keeper.placement().child_count(), 1);
  EXPECT_EQ(renewer.placement().child_count(), 1);
}

}  // namespace
}  // namespace pa::testing
