// The small movers: the hammer monster's swing and its alternating shrink, spinning props,
// timed effects, car colours, the chase camera, cars ahead and the coin sign.
#include "engine/anim/animation_player.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_mesh.h"
#include "game/common/Selfdestroy.h"
#include "game/common/vocabulary.h"
#include "game/runner/clip_names.h"
#include "game/runner/hero/Coin.h"
#include "game/runner/hero/Gofront.h"
#include "game/runner/hero/csSmoothFollow.h"
#include "game/runner/world/CarColorchange.h"
#include "game/runner/world/Obstaclehammermon.h"
#include "game/runner/world/Rotatedir.h"
#include "runner_fixture.h"
#include "scenes/runner/runner_build.h"

namespace pa::testing {
namespace {

// Tries the small scripts one at a time in a nearly empty world: a bare hero at the origin with a
// tagged child, and a road object to hand to the scene builders. Each test places its own prop,
// runs frames and reads the result from the prop's placement, clip, material or text. No ride is
// started, so the hero stays where it is and distances can be read directly off z. Frames run at
// 60 a second and fixed steps at 50.
class Props : public RunnerTest {
 protected:
  void SetUp() override {
    RunnerTest::SetUp();
    hero = &world().create_object(std::string(name::Playermain));
    world().create_object("aim", &hero->placement()).set_tag(std::string(tag::enemylookat));
    road = &world().create_object("road");
  }
  SceneObject* hero = nullptr;
  SceneObject* road = nullptr;
};

TEST_F(Props, TheHammerSwingsOnceInsideFourUnitsAndReArmsWhenShownAgain) {
  SceneObject& monster = runner::build_hammer_monster(world(), *road);
  monster.placement().set_position({0, 0, 4});
  auto* hammer = descendant(monster, "hammer").get_component<AnimationPlayer>();
  Frames(10);
  EXPECT_FALSE(hammer->is_playing(clip::snowmanattack1)) << "exactly 4 units away";
  monster.placement().set_position({0, 0, 3.9f});
  Frames(2);
  EXPECT_TRUE(hammer->is_playing(clip::snowmanattack1));
  Frames(120);
  EXPECT_FALSE(hammer->is_playing(clip::snowmanattack1)) << "once per appearance";
  monster.set_active(false);
  monster.set_active(true);
  Frames(2);
  EXPECT_TRUE(hammer->is_playing(clip::snowmanattack1));
}

TEST_F(Props, EveryOtherAppearanceOfAnyHammerMonsterShrinksIt) {
  SceneObject& a = runner::build_hammer_monster(world(), *road);
  SceneObject& b = runner::build_hammer_monster(world(), *road);
  const Vec3 thin{0.2f, 1, 0.2f};
  // Both were shown when built: the first shrank, the second did not.
  EXPECT_EQ(a.placement().local_scale(), thin);
  EXPECT_EQ(b.placement().local_scale(), Vec3::one());
  EXPECT_TRUE(Obstaclehammermon::lhs);
  b.set_active(false);
  b.set_active(true);  // third appearance
  EXPECT_EQ(b.placement().local_scale(), thin);
  a.placement().set_local_scale(Vec3::one());
  a.set_active(false);
  a.set_active(true);  // fourth
  EXPECT_EQ(a.placement().local_scale(), Vec3::one());
}

TEST_F(Props, SpinsAThousandDegreesPerSecondPerUnitAndStopsWhenPaused) {
  SceneObject& fan = world().create_object("fan");
  // 0.09 times 1000 gives 90 degrees per second.
  fan.add_component<Rotatedir>().rotdirection = {0, 0.09f, 0};
  Frames(30);  // 25 steps: 0.5 s at 90 degrees per second
  EXPECT_NEAR(fan.placement().euler_angles().y, 45, 0.01f);
  world().time().set_time_scale(0);
  Frames(30);
  EXPECT_NEAR(fan.placement().euler_angles().y, 45, 0.01f);
}

TEST_F(Props, ATimedEffectGoesAfterThreeSecondsOfGameTime) {
  // The reference turns false once the object is destroyed, so it can be tested after the effect
  // has gone.
  Ref<SceneObject> effect = world().create_object("effect");
  world().create_object("spark", &effect->placement());
  effect->add_component<Selfdestroy>();
  Frames(2);
  world().time().set_time_scale(0);
  // Over six seconds of frames, twice the effect's life, but no game time passes while the scale
  // is 0.
  Frames(400);
  EXPECT_TRUE(effect);
  world().time().set_time_scale(1);
  // With the two frames before the pause this makes 172, or 2.87 seconds. The 15 that follow bring
  // it to 187, or 3.12 seconds. The child spark must go with its parent.
  Frames(170);
  EXPECT_TRUE(effect);
  Frames(15);
  EXPECT_FALSE(effect);
  EXPECT_EQ(world().find("spark"), nullptr);
}

TEST_F(Props, ACarGetsOneOfItsTexturesEachTimeItIsShown) {
  SceneObject& car = runner::build_car(world(), *road);
  SceneObject& body = descendant(car, "body");
  auto* paint = body.get_component<MeshRenderer>();
  auto& colours = *body.get_component<CarColorchange>();
  colours.cartextures.resize(1);
  car.set_active(false);
  car.set_active(true);
  EXPECT_EQ(paint->material().main_texture(), colours.cartextures[0]);
}

TEST_F(Props, TheChaseCameraKeepsItsDistanceAndHeight) {
  SceneObject& cam = world().create_object("cam");
  auto& follow = cam.add_component<csSmoothFollow>();
  follow.target = *hero;
  follow.lookingat = world().create_object("ahead");
  follow.lookingat->placement().set_position({0, 0, 10});
  // Five seconds give the camera time to settle 0.6 behind the target and 5 above it.
  Frames(300);
  Vec3 at = cam.placement().position();
  EXPECT_NEAR(at.z, -0.6f, 1e-3f);
  EXPECT_NEAR(at.y, 5, 1e-2f);
  follow.TargetDistance = 7;  // above 1: taken over at once
  // A single frame must be enough for the new distance, unlike the slow settling above.
  Frames(1);
  EXPECT_NEAR(cam.placement().position().z, -7, 1e-3f);
}

TEST_F(Props, WithoutATargetTheCameraStaysPut) {
  SceneObject& cam = world().create_object("cam");
  cam.placement().set_position({1, 2, 3});
  cam.add_component<csSmoothFollow>();
  // The script runs without a target for half a second and must neither fail nor move the camera.
  Frames(30);
  EXPECT_EQ(cam.placement().position(), (Vec3{1, 2, 3}));
}

TEST_F(Props, CarsAheadDriveOnlyOnceTheHeroIsNear) {
  SceneObject& far = world().create_object("far");
  far.placement().set_position({0, 0, 60});
  far.add_component<Gofront>();
  SceneObject& near = world().create_object("near");
  near.placement().set_position({0, 0, 40});
  near.add_component<Gofront>();
  Frames(60);
  EXPECT_FLOAT_EQ(far.placement().position().z, 60);
  // The car at 40 starts at once and covers 7 units in the second, while the one at 60 stands
  // still. The distance at which cars start therefore lies between the two.
  EXPECT_NEAR(near.placement().position().z, 40 + 7, 0.01f);
}

TEST_F(Props, TheCoinSignShowsTheStoredCoin) {
  SceneObject& sign = world().create_object("sign");
  auto& text = sign.add_component<TextMesh>();
  sign.add_component<Coin>();
  Frames(3);
  EXPECT_EQ(text.text, "coin=0");
  // The key was missing at first; the sign not only shows 0 but also stores it.
  EXPECT_TRUE(Prefs().has_key(key::coin));
  Prefs().set_int(key::coin, 12);
  Frames(3);
  EXPECT_EQ(text.text, "coin=12");
}

TEST_F(Props, TheCoinSignShowsANegativeStoredCoinFromTheFirstStep) {
  Prefs().set_int(key::coin, -1);
  SceneObject& sign = world().create_object("sign");
  // The text begins as a plausible value, so the sign has to write on its first step even when the
  // stored number is negative.
  auto& text = sign.add_component<TextMesh>("coin=0");
  sign.add_component<Coin>();
  Frames(3);
  EXPECT_EQ(text.text, "coin=-1");
}

}  // namespace
}  // namespace pa::testing
