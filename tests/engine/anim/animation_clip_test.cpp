// Clip building and track sampling.
#include <gtest/gtest.h>

#include "engine/anim/animation_clip.h"
#include "engine/core/log.h"

namespace pa {
namespace {

TEST(AnimationClip, PositionKeysInterpolateAndHoldOutsideTheirRange) {
  AnimationClip clip("walk");
  // Time 2 is halfway between the keys at 1 and 3, so x is 2 + (6 - 2) × 0.5 = 4.
  clip.add_position_key("leg", 1, {2, 0, 0}).add_position_key("leg", 3, {6, 0, 0});
  const Track& t = clip.tracks().at(0);
  EXPECT_EQ(t.sample_vector(0).x, 2);  // before the first key
  EXPECT_FLOAT_EQ(t.sample_vector(2).x, 4);
  EXPECT_EQ(t.sample_vector(5).x, 6);  // after the last key
  EXPECT_FLOAT_EQ(clip.length(), 3);   // no set length: the last key's time
}

TEST(AnimationClip, KeysStaySortedAndAKeyAtTheSameTimeReplacesIt) {
  AnimationClip clip("c", 2);
  // Added in the order 1, 0, 1: the second key must move to the front and the third must overwrite
  // the first, leaving two keys.
  clip.add_scale_key("", 1, {3, 3, 3})
      .add_scale_key("", 0, {1, 1, 1})
      .add_scale_key("", 1, {5, 5, 5});
  const auto& keys = clip.tracks().at(0).keys;
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0].time, 0);
  EXPECT_EQ(keys[1].vector, (Vec3{5, 5, 5}));
  EXPECT_FLOAT_EQ(clip.length(), 2);  // the set length wins over the keys
}

TEST(AnimationClip, SmoothKeysEaseInAndOut) {
  AnimationClip clip("c");
  // The shape sits on the first key and governs the stretch that leaves it. The curve is 3t² -
  // 2t³: at 0.25 that is 0.1875 - 0.03125 = 0.15625, and at 0.5 it meets the straight line.
  clip.add_position_key("", 0, {0, 0, 0}, KeyShape::smooth).add_position_key("", 1, {1, 0, 0});
  const Track& t = clip.tracks().at(0);
  EXPECT_FLOAT_EQ(t.sample_vector(0.25f).x, 0.15625f);
  EXPECT_FLOAT_EQ(t.sample_vector(0.5f).x, 0.5f);
}

TEST(AnimationClip, EulerKeysSpinTheLongWayQuaternionKeysTakeTheShortOne) {
  AnimationClip clip("spin");
  // Angles are blended as plain numbers, so halfway from 0 to 360 is 180. As quaternions both ends
  // would be the same rotation and the wheel would stand still.
  clip.add_euler_key("wheel", 0, {0, 0, 0}).add_euler_key("wheel", 1, {360, 0, 0});
  // From 350 to 10 degrees the short way is 20 degrees through 0, so the midpoint is the identity
  // and not 180.
  clip.add_rotation_key("head", 0, Quat::euler(0, 350, 0))
      .add_rotation_key("head", 1, Quat::euler(0, 10, 0));
  EXPECT_NEAR(Quat::angle(clip.tracks()[0].sample_rotation(0.5f), Quat::euler(180, 0, 0)), 0,
              0.01f);
  EXPECT_NEAR(Quat::angle(clip.tracks()[1].sample_rotation(0.5f), Quat::identity()), 0, 0.01f);
}

TEST(AnimationClip, BadTimesAndLengthsAreLoggedAndClamped) {
  // Created before the clip, since the constructor itself logs the negative length; the negative
  // key time gives the second warning.
  LogCapture log;
  AnimationClip clip("c", -1);
  clip.add_position_key("", -2, {1, 0, 0});
  EXPECT_EQ(clip.length(), 0);
  EXPECT_EQ(clip.tracks()[0].keys[0].time, 0);
  EXPECT_EQ(log.count(LogLevel::warning), 2);
}

}  // namespace
}  // namespace pa
