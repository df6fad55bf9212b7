/*
 * Covers how position and movement shape a sound, first as plain functions for distance gain,
 * stereo balance and Doppler pitch, then through a world with sources and listeners. In the world
 * tests the source plays a constant clip, so the mix's peak is the distance gain, and the playback
 * position gained per frame is the playing rate. Positions are taken relative to the first active
 * listener, or to the origin when there is none.
 */
#include <gtest/gtest.h>

#include "audio_fixture.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/spatial.h"
#include "engine/core/log.h"

namespace pa::test {
namespace {

TEST(Rolloff, FullWithinMinInverseBetweenHeldFromMax) {
  struct Case {
    float distance, min, max, gain;
  };
  // Gain is min / distance, with the distance first held between min and max: 4 in [2, 10] gives 2
  // / 4 = 0.5, while 50 counts as 10 and gives 0.2.
  for (Case c :
       {Case{0, 1, 500, 1}, Case{1, 1, 500, 1}, Case{0.5f, 2, 10, 1}, Case{4, 2, 10, 0.5f},
        Case{10, 2, 10, 0.2f}, Case{50, 2, 10, 0.2f}, Case{100, 150, 1500, 1},
        Case{300, 150, 1500, 0.5f}, Case{1500, 150, 1500, 0.1f}, Case{6000, 150, 1500, 0.1f}}) {
    EXPECT_NEAR(rolloff_gain(c.distance, c.min, c.max), c.gain, 1e-6f)
        << c.distance << " in [" << c.min << ", " << c.max << "]";
  }
}

TEST(StereoBalance, FollowsTheListenersRightAxis) {
  const Vec3 right = Vec3::right();
  StereoGains ahead = stereo_balance({0, 0, 5}, right);
  EXPECT_EQ(ahead.left, 1.0f);
  EXPECT_EQ(ahead.right, 1.0f);
  StereoGains on_right = stereo_balance({5, 0, 0}, right);
  EXPECT_EQ(on_right.right, 1.0f);
  // Panning lowers the far ear by kPanWidth and leaves the near ear at full level, so nothing gets
  // louder by moving sideways.
  EXPECT_NEAR(on_right.left, 1.0f - kPanWidth, 1e-6f);
  StereoGains turned = stereo_balance({5, 0, 0}, -right);  // listener facing the other way
  EXPECT_EQ(turned.left, 1.0f);
  EXPECT_NEAR(turned.right, 1.0f - kPanWidth, 1e-6f);
  // A zero offset has no direction to normalise; it must come out centred, not as NaN.
  StereoGains on_top = stereo_balance({}, right);
  EXPECT_EQ(on_top.left, 1.0f);
  EXPECT_EQ(on_top.right, 1.0f);
}

TEST(Doppler, RisesApproachingFallsReceding) {
  const Vec3 offset{0, 0, 100};  // source ahead of the listener
  const Vec3 toward{0, 0, -34.3f}, away{0, 0, 34.3f};
  // The source closes in at a tenth of the 343 used for the speed of sound: 343 / 308.7 is about
  // 1.111.
  EXPECT_NEAR(doppler_factor(offset, toward, {}, 1), 343.0f / (343.0f - 34.3f), 1e-4f);
  EXPECT_NEAR(doppler_factor(offset, away, {}, 1), 343.0f / (343.0f + 34.3f), 1e-4f);
  // Here the listener moves instead, which changes the numerator: 377.3 / 343 = 1.1, slightly less
  // than for a moving source.
  EXPECT_NEAR(doppler_factor(offset, {}, -toward, 1), (343.0f + 34.3f) / 343.0f, 1e-4f);
  EXPECT_EQ(doppler_factor(offset, toward, {}, 0), 1.0f);
  EXPECT_NEAR(doppler_factor(offset, toward, toward, 1), 1.0f, 1e-6f) << "moving together";
  EXPECT_GT(doppler_factor(offset, toward, {}, 0.2f), 1.0f);
  EXPECT_LT(doppler_factor(offset, toward, {}, 0.2f), doppler_factor(offset, toward, {}, 1));
  // At 3430 the source outruns sound and the plain formula would turn negative, so the factor is
  // held at 2.
  EXPECT_EQ(doppler_factor(offset, toward * 100, {}, 5), 2.0f) << "limited";
}

class SpatialTest : public AudioTest {
 protected:
  SoundSource& spatial_source(Vec3 at, float min_distance, float max_distance) {
    SoundSource& s = source(constant_clip("hum", 2.0f, 1.0f), true);
    s.placement().set_position(at);
    s.set_spatial(true);
    s.set_distances(min_distance, max_distance);
    // Played last, so the first mixed frame already uses the position and distances set above.
    s.play();
    return s;
  }
  void listener_at(Vec3 at) {
    auto& o = world.create_object("Main Camera");
    o.placement().set_position(at);
    o.add_component<AudioListener>();
  }
};

// Mixed level of a source straight ahead of the listener at several distances.
TEST_F(SpatialTest, MixedLevelFollowsRolloff) {
  listener_at({0, 0, -10});
  struct Case {
    float distance, level;
  };
  // Distances count from the listener at z = -10, not from the origin: the source for 750 stands
  // at z = 740 and is heard at 150 / 750 = 0.2.
  for (Case c : {Case{100, 1}, Case{150, 1}, Case{750, 0.2f}, Case{1500, 0.1f}, Case{4000, 0.1f}}) {
    SCOPED_TRACE(c.distance);
    SoundSource& s = spatial_source({0, 0, -10 + c.distance}, 150, 1500);
    frames(2);
    EXPECT_NEAR(peak(), c.level, 1e-5f);
    // Removed at once, or its looping clip would add to the next case's peak.
    world.destroy_now(s.object());
  }
}

TEST_F(SpatialTest, NonSpatialSourceIgnoresDistance) {
  listener_at({});
  SoundSource& s = source(constant_clip("menu", 1.0f, 0.5f), true);
  s.placement().set_position({0, 0, 5000});
  s.play();
  frames(1);
  EXPECT_NEAR(peak(), 0.5f, 1e-6f);
}

TEST_F(SpatialTest, ApproachingSourcePlaysFasterAndTeleportsDoNotHowl) {
  listener_at({});
  SoundSource& s = spatial_source({0, 0, 100}, 1, 500);
  frames(1);  // first frame: no velocity known yet
  // The distance covered in one 60 Hz frame at 34.3 units per second.
  const float step = 34.3f / 60;
  const float start = s.playback_position();
  s.placement().set_position({0, 0, 100 - step});
  frames(1);
  EXPECT_NEAR((s.playback_position() - start) / kFrame, 343.0f / (343.0f - 34.3f), 1e-3f);

  const float before = s.playback_position();
  s.placement().set_position({0, 0, 2000});  // a pooled object moved far ahead
  frames(1);
  // About 1900 units in one frame would mean a speed of some 114,000. Such a jump counts as a
  // teleport, so the rate is 1 rather than the upper limit of 2.
  EXPECT_NEAR((s.playback_position() - before) / kFrame, 1.0f, 1e-3f);
}

TEST_F(SpatialTest, FirstActiveListenerCounts) {
  auto& far = world.create_object("far");
  far.placement().set_position({0, 0, -90});
  auto& near = world.create_object("near");
  near.placement().set_position({0, 0, 9});
  auto& first = far.add_component<AudioListener>();
  near.add_component<AudioListener>();
  spatial_source({0, 0, 10}, 1, 500);
  frames(1);
  // The far listener was added first and wins although the other is nearer: 100 units away with a
  // minimum of 1 gives 0.01.
  EXPECT_NEAR(peak(), 0.01f, 1e-5f);
  first.set_enabled(false);
  // The first of the two frames takes up the gain's glide from 0.01 to 1.
  frames(2);
  EXPECT_NEAR(peak(), 1.0f, 1e-5f);
  EXPECT_EQ(audio().active_listener()->object().name(), "near");
}

TEST_F(SpatialTest, WithoutListenerSpatialSoundIsHeardFromTheOrigin) {
  LogCapture log;
  spatial_source({0, 0, 20}, 2, 100);
  frames(3);
  // From the origin the distance is 20, so the gain is 2 / 20 = 0.1. The three frames share one
  // warning.
  EXPECT_NEAR(peak(), 0.1f, 1e-5f);
  EXPECT_EQ(log.count(LogLevel::warning, "no active audio listener"), 1);
}

}  // namespace
}  // namespace pa::test
