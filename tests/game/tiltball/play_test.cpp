// One play of a level: checkpoints and respawns, the fall into the kill zone and its two
// seconds (held by a pause), full restarts, and steering that only works on the ground.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/physics/body.h"
#include "engine/ui/canvas.h"
#include "game/tiltball/Follow_Targetmy.h"
#include "tilt_fixture.h"

namespace pa::testing {
namespace {

class PlayTest : public TiltTest {
 protected:
  /// Puts the ball on the spot and lets it settle there.
  void Drop(Vec3 at, int frames = 20) {
    Ball().placement().set_position(at);
    Frames(frames);
  }
  Vec3 BallAt() { return Ball().placement().position(); }
  void FallIntoKillZone() { Drop(Find("dplane").placement().position(), 3); }
};

TEST_F(PlayTest, AfterACheckpointEveryDeathRespawnsThereAndCoinsStayCounted) {
  Open("2-5");  // checkpoint 1 at (13, 0, -1.55), coin 3 at (10, -1.55)
  Drop({10, 0, -1.5f});
  ASSERT_EQ(Game_man::coinsearned, 1);
  Drop({13, 0, -1.5f});
  ASSERT_TRUE(Game_man::checkpointcrossed);
  for (int death = 0; death < 2; ++death) {
    FallIntoKillZone();
    ASSERT_TRUE(RunUntil([&] { return Shown("gamefailedui"); }, 200));
    EXPECT_TRUE(Ball().get_component<Body>()->is_kinematic());
    world().send_message(Find("gameman"), "Restart_check_but");
    Frames(30);
    EXPECT_NEAR(BallAt().x, 13, 0.1f) << "death " << death;
    EXPECT_NEAR(BallAt().z, -1.55f, 0.1f);
    EXPECT_TRUE(Shown("gameui"));
    EXPECT_FALSE(Shown("gamefailedui"));
    EXPECT_EQ(Game_man::coinsearned, 1);
    EXPECT_EQ(Find("coins").placement().child_count(), 7);
  }
}

TEST_F(PlayTest, WithoutACheckpointContinuingStartsAtTheSpawnPlace) {
  Open("1-1");
  FallIntoKillZone();
  ASSERT_TRUE(RunUntil([&] { return Shown("gamefailedui"); }, 200));
  world().send_message(Find("gameman"), "Restart_check_but");
  Frames(30);
  EXPECT_NEAR(BallAt().x, 0, 0.1f);
  EXPECT_NEAR(BallAt().z, 0.5f, 0.1f);
}

TEST_F(PlayTest, AFullRestartAfterACheckpointStartsAtTheSpawnPlaceWithEveryCoinBack) {
  Open("2-5");
  Drop({10, 0, -1.5f});
  Drop({13, 0, -1.5f});
  ASSERT_TRUE(Game_man::checkpointcrossed);
  world().send_message(Find("gameman"), "Restartbut");
  Frames(2);
  EXPECT_FALSE(Game_man::checkpointcrossed);
  EXPECT_EQ(Game_man::coinsearned, 0);
  EXPECT_EQ(Game_man::totalcoins, 8);
  EXPECT_EQ(Find("coins").placement().child_count(), 8);
  EXPECT_NEAR(BallAt().x, 0, 0.1f);
  EXPECT_EQ(levels().current_level_name(), "2-5");
}

TEST_F(PlayTest, TheFallLastsTwoSecondsOfGameTimeAndAPauseHoldsIt) {
  Open("1-1");
  Frames(10);
  FallIntoKillZone();
  EXPECT_FALSE(Find("Main Camera").get_component<Follow_Targetmy>() == nullptr);
  EXPECT_FLOAT_EQ(Ball().get_component<Body>()->drag(), 2);
  Frames(60);  // one second of falling
  world().send_message(Find("gameman"), "Pausebut");
  Frames(180);  // paused: the failed panel waits
  EXPECT_FALSE(Shown("gamefailedui"));
  EXPECT_TRUE(Shown("pausemenu"));
  world().send_message(Find("gameman"), "Resumebit");
  Frames(50);
  EXPECT_FALSE(Shown("gamefailedui"));
  Frames(15);
  EXPECT_TRUE(Shown("gamefailedui"));
  EXPECT_FALSE(Shown("gameui"));
  EXPECT_FALSE(Shown("gamecntlui"));
  EXPECT_FLOAT_EQ(Ball().get_component<Body>()->drag(), 0);
}

TEST_F(PlayTest, SteeringPushesOnlyOnTheGround) {
  Open("1-1");
  Frames(30);
  ASSERT_TRUE(Control().canjump);
  SceneObject& right = Find("Rightbutton");
  world().send_message(right, "Rightbuttondown");
  Frames(30);
  world().send_message(right, "Rightbuttonup");
  EXPECT_GT(Ball().get_component<Body>()->velocity().x, 0.5f);

  // In the air (lifted high above the floor) the held button and the key do nothing.
  Drop({0, 0, 20}, 1);
  Ball().get_component<Body>()->set_velocity({});
  Frames(1);
  ASSERT_FALSE(Control().canjump);
  const Quat facing = Find("New Sprite (1)").placement().local_rotation();
  world().send_message(right, "Rightbuttondown");
  world().input().stage_key(Key::Right, true);
  Frames(20);
  EXPECT_NEAR(Ball().get_component<Body>()->velocity().x, 0, 1e-4f);
  world().send_message(Find("Leftbutton"), "Leftbuttondown");
  Frames(1);
  EXPECT_EQ(Find("New Sprite (1)").placement().local_rotation(), facing);
}

TEST_F(PlayTest, RollingBackIntoAStepLeavesTheBallSteerable) {
  Open("1-1");  // the second floor starts one step below the first, at x 6.5
  Drop({8, 0, -0.5f});
  world().input().stage_key(Key::Left, true);
  Frames(90);  // into the step's face
  world().input().stage_key(Key::Left, false);
  Frames(10);
  EXPECT_LT(BallAt().x, 7);
  const float against = BallAt().x;
  world().input().stage_key(Key::Right, true);
  Frames(60);
  EXPECT_GT(BallAt().x, against + 1);
}

}  // namespace
}  // namespace pa::testing
