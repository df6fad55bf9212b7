// Touch phases and key edges as scripts see them after each sample.
#include "engine/input/input.h"

#include <gtest/gtest.h>

namespace pa {
namespace {

TEST(Touches, GoStationaryWhenUnreportedAndLeaveAFrameAfterEnding) {
  Input in;
  in.stage_touch(0, TouchPhase::began, {10, 20});
  in.sample();
  ASSERT_EQ(in.touch_count(), 1);
  EXPECT_EQ(in.touch(0).phase, TouchPhase::began);

  in.sample();
  EXPECT_EQ(in.touch(0).phase, TouchPhase::stationary);
  EXPECT_EQ(in.touch(0).delta, (Vec2{}));

  in.stage_touch(0, TouchPhase::moved, {15, 20});
  in.stage_touch(0, TouchPhase::moved, {18, 24});
  in.sample();
  EXPECT_EQ(in.touch(0).phase, TouchPhase::moved);
  EXPECT_EQ(in.touch(0).position, (Vec2{18, 24}));
  EXPECT_EQ(in.touch(0).delta, (Vec2{8, 4})) << "moves within a frame add up";

  in.stage_touch(0, TouchPhase::ended, {18, 24});
  in.sample();
  ASSERT_EQ(in.touch_count(), 1);
  EXPECT_EQ(in.touch(0).phase, TouchPhase::ended);
  in.sample();
  EXPECT_EQ(in.touch_count(), 0);
}

TEST(Touches, ABeginOrEndWithinAFrameWinsOverAMove) {
  Input in;
  in.stage_touch(1, TouchPhase::began, {0, 0});
  in.stage_touch(1, TouchPhase::moved, {5, 0});
  in.stage_touch(2, TouchPhase::began, {0, 0});
  in.stage_touch(2, TouchPhase::ended, {0, 0});
  in.sample();
  ASSERT_EQ(in.touch_count(), 2);
  EXPECT_EQ(in.touch(0).phase, TouchPhase::began);
  EXPECT_EQ(in.touch(0).position, (Vec2{5, 0}));
  EXPECT_EQ(in.touch(1).phase, TouchPhase::ended);
}

TEST(Touches, ReleaseAllCancelsThem) {
  Input in;
  in.stage_touch(0, TouchPhase::began, {1, 1});
  in.stage_key(Key::Left, true);
  in.sample();
  in.stage_release_all();
  in.sample();
  EXPECT_EQ(in.touch(0).phase, TouchPhase::canceled);
  EXPECT_FALSE(in.key_held(Key::Left));
  in.sample();
  EXPECT_EQ(in.touch_count(), 0);
}

TEST(Keys, WentDownHoldsForOneFrameAndAQuickTapStillCounts) {
  Input in;
  in.stage_key(Key::Escape, true);
  in.sample();
  EXPECT_TRUE(in.key_down(Key::Escape));
  EXPECT_TRUE(in.key_held(Key::Escape));
  in.stage_key(Key::Escape, true);  // repeated reports of a held key
  in.sample();
  EXPECT_FALSE(in.key_down(Key::Escape));
  EXPECT_TRUE(in.key_held(Key::Escape));
  in.stage_key(Key::Escape, false);
  in.sample();
  EXPECT_TRUE(in.key_up(Key::Escape));
  EXPECT_FALSE(in.key_held(Key::Escape));

  in.stage_key(Key::Right, true);
  in.stage_key(Key::Right, false);
  in.sample();
  EXPECT_TRUE(in.key_down(Key::Right)) << "pressed and released between two samples";
  EXPECT_FALSE(in.key_held(Key::Right));
}

TEST(Keys, NamesParseBothWays) {
  for (Key k : {Key::Escape, Key::Left, Key::Right, Key::Up, Key::Down, Key::A, Key::D}) {
    Key parsed = Key::count;
    ASSERT_TRUE(parse_key(key_name(k), parsed));
    EXPECT_EQ(parsed, k);
  }
  Key unused = Key::Escape;
  EXPECT_FALSE(parse_key("escape", unused));
}

TEST(Acceleration, IsUprightUntilReported) {
  Input in;
  EXPECT_EQ(in.acceleration(), (Vec3{0, -1, 0}));
  in.stage_acceleration({0.3f, -0.9f, 0});
  EXPECT_EQ(in.acceleration(), (Vec3{0, -1, 0})) << "applied at the next sample";
  in.sample();
  EXPECT_EQ(in.acceleration(), (Vec3{0.3f, -0.9f, 0}));
}

}  // namespace
}  // namespace pa
