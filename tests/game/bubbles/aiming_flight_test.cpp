// Aiming by touch, firing, dealing the shooter and next bubbles, and the flight step.
#include <cmath>

#include "shooter_fixture.h"

namespace pa::testing {
namespace {

using T = Bubble::Type;

// Neighbours differ in colour, so no group exists to begin with. The full row also gives the
// dealer four colours to choose from, which these tests need because an empty board deals no
// shooter.
const std::string kTopRow = level({"01230123"});

// Angles are in degrees, counted anticlockwise from the right: 90 is straight up.
struct AimCase {
  float touch_degrees;
  float expected;
};

class Aiming : public ShooterTest, public ::testing::WithParamInterface<AimCase> {};

TEST_P(Aiming, TouchAimsClampedAndTurnsTheCannon) {
  start(kTopRow);
  // The touch lies 300 units from the shooter in the given direction. At 5 degrees that is about
  // 299 right and 26 up, still above the shooter, so the limit on the angle is tested and not the
  // rule for touches below it.
  const Vec3 s = BubbleManager::GetShooterPosition();
  const float a = GetParam().touch_degrees * kDegToRad;
  world->input().stage_touch(0, TouchPhase::began,
                             screen_of(s + Vec3{300 * std::cos(a), 300 * std::sin(a), 0}));
  frame();
  EXPECT_NEAR(manager->shootingAngle(), GetParam().expected, 0.05f);
  // The cannon's own up axis must point along the limited aim, not at the finger. For a touch at 5
  // degrees it is (cos 15, sin 15), about (0.966, 0.259).
  const Vec3 up = world->find("cannon")->placement().up();
  const float e = GetParam().expected * kDegToRad;
  EXPECT_NEAR(up.x, std::cos(e), 1e-3f);
  EXPECT_NEAR(up.y, std::sin(e), 1e-3f);
}

// The first two touches lie outside 15 to 165 degrees and end on the nearer limit; the other three
// pass unchanged.
INSTANTIATE_TEST_SUITE_P(Angles, Aiming,
                         ::testing::Values(AimCase{5, 15}, AimCase{175, 165}, AimCase{90, 90},
                                           AimCase{40, 40}, AimCase{120, 120}));

class Shooting : public ShooterTest {};

TEST_F(Shooting, ATouchBelowTheShooterKeepsTheAimAndReleaseFiresAlongIt) {
  start(kTopRow);
  const Vec3 s = BubbleManager::GetShooterPosition();
  // Equal offsets left and up make an angle of 135 degrees.
  world->input().stage_touch(0, TouchPhase::began, screen_of(s + Vec3{-100, 100, 0}));
  frame();
  EXPECT_NEAR(manager->shootingAngle(), 135, 0.05f);
  // Twenty units below the shooter there is no usable upward angle, so the aim must stay at 135
  // and not jump to the limit on the right.
  world->input().stage_touch(0, TouchPhase::moved, screen_of(s + Vec3{100, -20, 0}));
  frame();
  EXPECT_NEAR(manager->shootingAngle(), 135, 0.05f);
  world->input().stage_touch(0, TouchPhase::ended, screen_of(s + Vec3{100, -20, 0}));
  frame();
  ASSERT_TRUE(manager->fired());
  EXPECT_EQ(objects_named("Audio: launch"), 1);
  // The position is read after the frame that fires, so the difference to the next frame is one
  // full flight step.
  const Vec3 p0 = manager->shooter()->placement().position();
  frame();
  const Vec3 p1 = manager->shooter()->placement().position();
  // A step is 20 units long. At 135 degrees that is 20 * 0.7071, about 14.14, to the left and as
  // much upwards.
  EXPECT_NEAR(p1.x - p0.x, -20 * std::sqrt(0.5f), 1e-3f);
  EXPECT_NEAR(p1.y - p0.y, 20 * std::sqrt(0.5f), 1e-3f);
}

TEST_F(Shooting, UnaimedShotGoesStraightUpAndTouchesWhileFlyingAreIgnored) {
  start(kTopRow);
  // Fires without a touch, so the angle is still the initial 90 degrees.
  manager->StartFire();
  frame();
  const Vec3 s = BubbleManager::GetShooterPosition();
  world->input().stage_touch(0, TouchPhase::began, screen_of(s + Vec3{-100, 100, 0}));
  frame();
  EXPECT_FLOAT_EQ(manager->shootingAngle(), 90);
  EXPECT_NEAR(manager->shooter()->placement().position().x, 0, 1e-3f);
  // Two frames have passed since the shot, each adding 20 units. A touch that turned the flight
  // would also have moved x away from 0.
  EXPECT_FLOAT_EQ(manager->shooter()->placement().position().y, s.y + 40);
}

TEST_F(Shooting, AnInstantTapAimsAndThenFires) {
  start(kTopRow);
  const Vec3 s = BubbleManager::GetShooterPosition();
  const Vec2 at = screen_of(s + Vec3{-100, 100, 0});
  // Both phases are staged before a single frame runs. The press is delivered in the first frame
  // and the release in the second, so a quick tap still aims before it fires.
  world->input().stage_touch(0, TouchPhase::began, at);
  world->input().stage_touch(0, TouchPhase::ended, at);
  frame();
  EXPECT_NEAR(manager->shootingAngle(), 135, 0.05f);
  EXPECT_FALSE(manager->fired());
  frame();
  EXPECT_TRUE(manager->fired()) << "the release comes a frame after the press";
}

TEST_F(Shooting, NextBubbleIsSmallAndBecomesTheShooter) {
  start(kTopRow);
  ASSERT_NE(manager->next(), nullptr);
  EXPECT_EQ(manager->next()->placement().local_scale(), (Vec3{0.8f, 0.8f, 1}));
  EXPECT_EQ(manager->shooter()->placement().local_scale(), (Vec3{1, 1, 1}));
  // The waiting bubble sits to the left and 13.5 units lower than the shooter's resting height of
  // -386.3576.
  const Vec3 n = manager->next()->placement().position();
  EXPECT_FLOAT_EQ(n.x, -140.4f);
  EXPECT_FLOAT_EQ(n.y, -399.85760f);
  // The colour is copied before parking, because parking promotes this bubble and puts another in
  // its place.
  const T shown = manager->next()->type;
  // Color8 is not in the top row, so the parked bubble forms no group and the board keeps its
  // colours.
  park({1, 0}, T::Color8);
  EXPECT_EQ(manager->shooter()->type, shown);
  EXPECT_FALSE(manager->fired());
}

TEST_F(Shooting, WithAnEmptyBoardNothingIsDealtAndFiringDoesNothing) {
  // A file of empty levels alone is replaced by the packed one; beside a level with bubbles,
  // an empty level is dealt as it is (the seed draws it).
  start(level({"--------"}) + level({"01234567"}), 1);
  ASSERT_EQ(levels().Count(), 2);
  EXPECT_EQ(manager->shooter(), nullptr);
  EXPECT_EQ(manager->next(), nullptr);
  world->input().stage_touch(0, TouchPhase::began, {360, 900});
  frame();
  world->input().stage_touch(0, TouchPhase::ended, {360, 900});
  frame(3);
  EXPECT_FALSE(manager->fired());
  EXPECT_EQ(objects_named("Audio: launch"), 0);
  EXPECT_EQ(levels().current(), 1);
}

// Calls the flight step directly with a step length of 20, a touch factor of 0.82, a position and
// a unit direction, so each stop or rebound can be checked without running frames.
class FlightStep : public ShooterTest {
 protected:
  void SetUp() override { start(kTopRow); }
};

TEST_F(FlightStep, RightWallRebounds) {
  // 180 + 20 * 0.9 is 198, past the furthest centre of 216 - 27 = 189. The step is held at 189 and
  // dx changes sign, while dy is kept.
  const auto step = manager->IsFinalParkingIndex(20, 0.82f, 180, 0, 0.9f, 0.43589f, false);
  EXPECT_FALSE(step.final);
  EXPECT_FLOAT_EQ(step.x, 189);
  EXPECT_FLOAT_EQ(step.dx, -0.9f);
  EXPECT_FLOAT_EQ(step.dy, 0.43589f);
  EXPECT_EQ(objects_named("Audio: rebound"), 0);
  // The last argument decides whether the rebound is heard. With false, as above, a path can be
  // computed silently.
  manager->IsFinalParkingIndex(20, 0.82f, 180, 0, 0.9f, 0.43589f, true);
  EXPECT_EQ(objects_named("Audio: rebound"), 1);
  const auto left = manager->IsFinalParkingIndex(20, 0.82f, -180, 0, -0.9f, 0.43589f, false);
  EXPECT_FLOAT_EQ(left.x, -189);
  EXPECT_FLOAT_EQ(left.dx, 0.9f);
}

TEST_F(FlightStep, TheTopStopsWithoutATouchTest) {
  grid().Reset();  // nothing to touch: only the top edge can stop it
  // 320 + 20 would be 340, above the highest centre of 354.3576 - 27 = 327.3576, so y is held
  // there and the flight ends in row 0.
  const auto step = manager->IsFinalParkingIndex(20, 0.82f, 27, 320, 0, 1, false);
  EXPECT_TRUE(step.final);
  EXPECT_FLOAT_EQ(step.y, 327.35760f);
  EXPECT_EQ(Misc::PositionToIndex(manager->boundRect(), {step.x, step.y, 0}).row, 0);
}

TEST_F(FlightStep, TouchingAnOccupiedCellBacksOffAndSnaps) {
  // Coming up under (0, 3) so fast that the step ends inside its cell.
  const Vec3 c = centre({0, 3});
  // The step would end about 11 units from the centre of (0, 3), far inside the reach of 44.28, so
  // it must back off into row 1.
  const auto step = manager->IsFinalParkingIndex(20, 0.82f, c.x + 5, c.y - 30, 0, 1, false);
  EXPECT_TRUE(step.final);
  const Index cell = Misc::PositionToIndex(manager->boundRect(), {step.x, step.y, 0});
  EXPECT_EQ(cell.row, 1);
  // Comparing with the centre of the cell the result falls in shows that the position was snapped,
  // not just moved back.
  const Vec3 snapped = centre(cell);
  EXPECT_FLOAT_EQ(step.x, snapped.x);
  EXPECT_FLOAT_EQ(step.y, snapped.y);
}

// The reach is 54 * 0.82 = 44.28, and the limit itself counts as touching. Depth is ignored: with
// z = 5 included, the first distance would be about 44.56. The last pair is near on each axis but
// about 44.41 apart on the diagonal.
TEST(TouchDistance, DiameterTimesEpsilonIsTheReach) {
  EXPECT_TRUE(BubbleManager::IsCloseEnough({0, 0, 0}, {44.28f, 0, 5}, 0.82f));
  EXPECT_TRUE(BubbleManager::IsCloseEnough({0, 0, 0}, {0, -44.28f, 0}, 0.82f));
  EXPECT_FALSE(BubbleManager::IsCloseEnough({0, 0, 0}, {44.3f, 0, 0}, 0.82f));
  EXPECT_FALSE(BubbleManager::IsCloseEnough({0, 0, 0}, {31.4f, 31.4f, 0}, 0.82f));
}

}  // namespace
}  // namespace pa::testing
