// Swipes start attacks only when long enough and mostly horizontal; tilt steers and leans the
// mount, also while the game is paused, but never pushes far past the steering limit; the
// stored level pose and sensitivity shape the tilt it steers by.
#include "engine/anim/animation_player.h"
#include "engine/physics/collider.h"
#include "game/common/vocabulary.h"
#include "game/runner/clip_names.h"
#include "game/runner/hero/Playercntl.h"
#include "runner_fixture.h"

namespace pa::testing {
namespace {

// Every test here begins with a ride already under way, in the full runner scene, and steers it
// only through staged touches and tilt.
class Riding : public RunnerTest {
 protected:
  void SetUp() override {
    RunnerTest::SetUp();
    StartRide();
  }
  // Plays one finger's stroke with a frame for each phase, so it takes three frames, or two
  // without the moved phase. Tests that time an attack have to count these frames too.
  void Swipe(Vec2 from, Vec2 to, bool moved) {
    Input& in = world().input();
    in.stage_touch(0, TouchPhase::began, from);
    Frames(1);
    if (moved) {
      in.stage_touch(0, TouchPhase::moved, to);
      Frames(1);
    }
    in.stage_touch(0, TouchPhase::ended, to);
    Frames(1);
  }
  /// +1 for an attack to the right, -1 to the left, 0 for none.
  int AttackSide() {
    // The flag is looked at first because the weapon's position means nothing without an attack.
    // With one, this also expects the hit volume to be on, so the crouching test below reads the
    // flag and the collider itself.
    if (!Playercntl::playerattacking) return 0;
    SceneObject& weapon = Find("weapon");
    EXPECT_TRUE(weapon.get_component<BoxCollider>()->enabled());
    return weapon.placement().local_position().x > 0 ? 1 : -1;
  }
  Placement& Hero() { return Find("Playermain").placement(); }
  // The angle wraps at 360: a lean of 10 degrees to the right reads as 350, not -10.
  float Lean() { return Find("dirtbike").placement().euler_angles().z; }
};

struct SwipeCase {
  const char* name;
  Vec2 delta;
  bool moved;
  int side;
};

class Swipes : public Riding, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(Swipes, StartTheAttackOfTheirSide) {
  const SwipeCase& c = GetParam();
  Vec2 from{300, 600};
  Swipe(from, from + c.delta, c.moved);
  EXPECT_EQ(AttackSide(), c.side);
}

// The length limit is exclusive: 10 pixels do nothing and 10.5 attack. A swipe with equal parts
// across and along, such as 20 by 20, counts as not horizontal. The last case travels 60 pixels
// but never reports a moved phase, and so starts nothing.
INSTANTIATE_TEST_SUITE_P(Cases, Swipes,
                         ::testing::Values(SwipeCase{"ExactlyTenPixels", {10, 0}, true, 0},
                                           SwipeCase{"JustOverTen", {10.5f, 0}, true, 1},
                                           SwipeCase{"Left", {-30, 8}, true, -1},
                                           SwipeCase{"Right", {80, -30}, true, 1},
                                           SwipeCase{"Diagonal", {20, 20}, true, 0},
                                           SwipeCase{"DiagonalLeft", {-25, -25}, true, 0},
                                           SwipeCase{"Vertical", {3, 40}, true, 0},
                                           SwipeCase{"NoMovedPhase", {60, 0}, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// All three phases are staged before any frame runs, so the moved phase must not be swallowed by
// the ended one that follows it.
TEST_F(Riding, AFlickWithinOneFrameStillAttacks) {
  Input& in = world().input();
  in.stage_touch(0, TouchPhase::began, {300, 600});
  in.stage_touch(0, TouchPhase::moved, {340, 600});
  in.stage_touch(0, TouchPhase::ended, {340, 600});
  Frames(3);
  EXPECT_EQ(AttackSide(), 1);
}

TEST_F(Riding, TheAttackEndsThreeKickLengthsLater) {
  Swipe({300, 600}, {400, 600}, true);
  ASSERT_EQ(AttackSide(), 1);
  // At 60 frames a second 1.5 s is 90 frames. The checks at 85 and 95 frames bracket that end,
  // with room for the frames the swipe itself takes.
  Frames(85);  // the kick clip is 0.5 s: the attack lasts 1.5 s
  EXPECT_TRUE(Playercntl::playerattacking);
  Frames(10);
  EXPECT_FALSE(Playercntl::playerattacking);
  EXPECT_FALSE(Find("weapon").get_component<BoxCollider>()->enabled());
}

// Both swings share one flag, and the end set by the first swing stays due. The second starts
// about 0.8 s in, so it is cut short after roughly half its own 1.5 s.
TEST_F(Riding, ASecondSwipeMidSwingIsNotParriedPastTheFirstSwingsEnd) {
  Swipe({300, 600}, {400, 600}, true);
  Frames(45);
  Swipe({300, 600}, {200, 600}, true);
  ASSERT_EQ(AttackSide(), -1);
  Frames(45);  // 1.5 s after the first swipe
  EXPECT_FALSE(Playercntl::playerattacking) << "the first swing's end clears the flag";
}

TEST_F(Riding, ACrouchingRiderSwingsWithoutAHitVolumeAndStaysAttacking) {
  // The crouch clip must be playing before the swipe, since the swing decides about its hit volume
  // when it starts.
  Find("varnak").get_component<AnimationPlayer>()->play(clip::varnakcrouch);
  Swipe({300, 600}, {400, 600}, true);
  EXPECT_TRUE(Playercntl::playerattacking);
  EXPECT_FALSE(Find("weapon").get_component<BoxCollider>()->enabled());
  // 200 frames are more than 3 s, over twice the length of a normal attack, so the flag is not
  // merely late in clearing.
  Frames(200);
  EXPECT_TRUE(Playercntl::playerattacking);
}

TEST_F(Riding, PausedTouchesAreIgnoredButTiltStillLeansTheMount) {
  // A time scale of 0 still lets frames run. Movement scaled by time stops, while the lean goes by
  // frames and carries on.
  world().time().set_time_scale(0);
  Vec3 at = Hero().position();
  Swipe({300, 600}, {400, 600}, true);
  EXPECT_EQ(AttackSide(), 0);
  world().input().stage_acceleration({0.5f, -1, 0});
  // At 0.2 degrees a frame the limit is reached after about 50 frames; the rest show that the lean
  // then stays put.
  Frames(200);
  EXPECT_EQ(Hero().position(), at);
  // 0.2 degrees a frame until the lean passes 10 degrees.
  EXPECT_GT(Lean(), 349.5f);
  EXPECT_LE(Lean(), 350.0f);
  // Past the limit neither test holds, so the other way does not lean it back either.
  float lean = Lean();
  world().input().stage_acceleration({-0.5f, -1, 0});
  // 50 frames would be enough to undo the whole 10 degrees if the mount did lean back.
  Frames(50);
  EXPECT_EQ(Hero().position(), at);
  EXPECT_FLOAT_EQ(Lean(), lean);
}

// The limit is tested before a move and not after it, so the hero may end up to one frame's travel
// beyond it. The extra 1e-4 only absorbs rounding.
TEST_F(Riding, SteeringStopsWithinOneStepOfTheLimit) {
  float limit = Script<Playercntl>().moveboundary;
  float step = Script<Playercntl>().movespeed * kFrame;
  world().input().stage_acceleration({0.8f, -1, 0});
  Frames(120);
  EXPECT_GE(Hero().position().x, limit);
  EXPECT_LE(Hero().position().x, limit + step + 1e-4f);
  world().input().stage_acceleration({-0.8f, -1, 0});
  // Twice the frames of the first leg, because he now crosses from one limit to the other and not
  // just from the middle.
  Frames(240);
  EXPECT_LE(Hero().position().x, -limit);
  EXPECT_GE(Hero().position().x, -limit - step - 1e-4f);
}

TEST_F(Riding, ALevelPhoneBringsTheLeanBackUpright) {
  world().input().stage_acceleration({0.5f, -1, 0});
  Frames(30);
  ASSERT_GT(360 - Lean(), 5.0f);
  // A tilt of 0.05 is not quite zero but small enough to count as level.
  world().input().stage_acceleration({0.05f, -1, 0});
  Frames(120);
  // Folds the angle to its distance from upright, so 359.95 and 0.05 both give 0.05.
  float lean = Lean() > 180 ? 360 - Lean() : Lean();
  EXPECT_LT(lean, 0.1f);
}

TEST_F(Riding, TheStoredLevelPoseAndSensitivityShapeTheTiltTheHeroSteersBy) {
  struct Case {
    const char* name;
    float zero, sensitivity, tilt;
    int side;  ///< +1 steers right, -1 left, 0 not at all
  };
  // The results fit (tilt - level) * sensitivity with a dead zone around zero. 0.05 - 0.3 = -0.25
  // steers left, 0.06 * 2 = 0.12 steers right, and 0.15 * 0.5 = 0.075 does nothing. In the last
  // case 0.04 * 50 = 2 would steer hard, so standing still proves that the sensitivity was
  // limited.
  const Case cases[] = {
      {"an unusable sensitivity reads as 1: the raw tilt", 0, 0, 0.15f, 1},
      {"held tilted as level rides straight", 0.3f, 1, 0.3f, 0},
      {"upright, from a tilted level pose, steers left", 0.3f, 1, 0.05f, -1},
      {"high sensitivity steers on a slight tilt", 0, 2, 0.06f, 1},
      {"low sensitivity ignores it", 0, 0.5f, 0.15f, 0},
      {"a sensitivity beyond the range is held to it", 0, 50, 0.04f, 0},
  };
  for (const Case& c : cases) {
    // Each case gets a new world and ride. The preferences are stored only after the ride has
    // begun, so the hero has to read them while riding.
    SetUp();
    Prefs().set_float(key::tiltzero, c.zero);
    Prefs().set_float(key::tiltsensitivity, c.sensitivity);
    const float x = Hero().position().x;
    world().input().stage_acceleration({c.tilt, -1, 0});
    Frames(10);
    const float moved = Hero().position().x - x;
    const int side = moved > 0.01f ? 1 : moved < -0.01f ? -1 : 0;
    EXPECT_EQ(side, c.side) << c.name;
  }
}

}  // namespace
}  // namespace pa::testing
