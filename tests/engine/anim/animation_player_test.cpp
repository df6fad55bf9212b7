// Playback through the AnimationSystem: play, queue, cross-fade, wrap modes, speed, time scale,
// children found afresh at each play.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_player.h"
#include "engine/anim/animation_system.h"
#include "engine/core/log.h"
#include "engine/scene/inspector.h"
#include "engine/scene/world.h"

namespace pa {
namespace {

// Short enough that the times used in these tests are whole numbers of frames.
constexpr float kFrame = 0.05f;

// A clip moving "arm" along x from `from` at 0 to `to` at `length`.
AnimationClipPtr slide(std::string name, float length, float from, float to,
                       WrapMode wrap = WrapMode::once) {
  auto clip = std::make_shared<AnimationClip>(std::move(name), length, wrap);
  // The path "arm" is relative to the object that holds the player. Equal `from` and `to` give a
  // clip that holds the arm at one place, which the cross-fade test uses to read weights off the
  // position.
  clip->add_position_key("arm", 0, {from, 0, 0}).add_position_key("arm", length, {to, 0, 0});
  return clip;
}

// A rider with a player and one child for clips to move. Members are built in the order declared,
// so the world must come first and the rider before its arm and player.
class AnimationPlayerTest : public testing::Test {
 protected:
  World world;
  SceneObject& rider = world.create_object("rider");
  SceneObject& arm = world.create_object("arm", &rider.placement());
  AnimationPlayer& player = rider.add_component<AnimationPlayer>();

  void run(float seconds) {
    // Adding 0.5 rounds to the nearest frame count. Plain truncation could lose a frame when a
    // division such as 0.15 / 0.05 lands just under 3.
    for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i) world.frame(kFrame);
  }
  float arm_x() const { return arm.placement().local_position().x; }
};

TEST_F(AnimationPlayerTest, OnceClipStopsAtItsEndLeavingItsLastPose) {
  player.add_clip(slide("swing", 1, 0, 10));
  player.play("swing");
  run(0.5f);
  EXPECT_NEAR(arm_x(), 5, 1e-3f);
  EXPECT_TRUE(player.is_playing("swing"));
  // Takes the total to 1.05 s, one frame past the end, so the check doesn't hang on rounding at
  // exactly 1 s.
  run(0.55f);
  EXPECT_FALSE(player.is_playing("swing"));
  EXPECT_FALSE(player.is_playing());
  EXPECT_FLOAT_EQ(arm_x(), 10);
}

// One row of the wrap-mode table: how long to run a 1 s slide from 0 to 10, then the expected arm
// position and whether the clip still counts as playing. As the slide is linear, x is ten times
// the time within the clip.
struct WrapCase {
  WrapMode mode;
  float after;
  float x;
  bool playing;
};

class WrapModes : public AnimationPlayerTest, public testing::WithParamInterface<WrapCase> {};

TEST_P(WrapModes, PoseAndPlayingAfterTheEnd) {
  const WrapCase& c = GetParam();
  player.add_clip(slide("c", 1, 0, 10));
  player.set_wrap_mode("c", c.mode);  // overrides the clip's own once
  player.play("c");
  run(c.after);
  EXPECT_NEAR(arm_x(), c.x, 1e-3f);
  EXPECT_EQ(player.is_playing("c"), c.playing);
}

// Loop drops whole lengths: 1.25 s becomes 0.25, so x is 2.5, and 3.5 s becomes 0.5, so x is 5.
// Ping-pong runs back on odd passes: 1.25 s becomes 0.75, so x is 7.5, while 2.25 s is forward
// again at 0.25. Once and clamp_forever both rest at 10, but only the latter goes on playing.
INSTANTIATE_TEST_SUITE_P(AnimationPlayer, WrapModes,
                         testing::Values(WrapCase{WrapMode::once, 1.25f, 10, false},
                                         WrapCase{WrapMode::loop, 1.25f, 2.5f, true},
                                         WrapCase{WrapMode::loop, 3.5f, 5, true},
                                         WrapCase{WrapMode::ping_pong, 1.25f, 7.5f, true},
                                         WrapCase{WrapMode::ping_pong, 2.25f, 2.5f, true},
                                         WrapCase{WrapMode::clamp_forever, 3, 10, true}));

TEST_F(AnimationPlayerTest, SpeedScalesPlaybackAndNegativeSpeedRunsBackwards) {
  player.add_clip(slide("c", 1, 0, 10));
  // At double speed 0.25 s covers half the clip, and 0.55 s would cover 1.1, past its end.
  player.set_speed("c", 2);
  player.play("c");
  run(0.25f);
  EXPECT_NEAR(arm_x(), 5, 1e-3f);
  run(0.3f);
  EXPECT_FALSE(player.is_playing("c"));

  // A negative speed starts from the end of the clip: after 0.25 s its time is 0.75, so x is 7.5.
  // It finishes on reaching 0 and leaves the first pose.
  player.set_speed("c", -1);
  player.play("c");
  run(0.25f);
  EXPECT_NEAR(arm_x(), 7.5f, 1e-3f);
  run(0.8f);
  EXPECT_FALSE(player.is_playing("c"));
  EXPECT_FLOAT_EQ(arm_x(), 0);
}

TEST_F(AnimationPlayerTest, QueuedClipsStartInOrderOnceThePlayingOnesEnd) {
  player.add_clip(slide("a", 0.3f, 0, 1));
  player.add_clip(slide("b", 0.3f, 2, 3));
  // Loops so that something still plays when the 24 frames (1.2 s) outlast the 0.6 s of the first
  // two clips.
  player.add_clip(slide("c", 0.3f, 4, 5, WrapMode::loop));
  player.play("a");
  player.queue("b");
  player.queue("c");
  std::vector<std::string> seen;
  for (int i = 0; i < 24; ++i) {
    world.frame(kFrame);
    for (const char* n : {"a", "b", "c"}) {
      // Notes a clip only when it differs from the last one noted, so many frames of one clip give
      // one entry, while a clip that came back would appear again and fail the comparison.
      if (player.is_playing(n) && (seen.empty() || seen.back() != n)) seen.push_back(n);
    }
    EXPECT_TRUE(player.is_playing());  // no frame between two queued clips goes unposed
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_TRUE(player.queued().empty());
}

TEST_F(AnimationPlayerTest, QueueStartsWhenNothingPlaysPlayDropsItStopMovesItOn) {
  // Without this the pending autoplay could start the first clip by itself and hide what queue()
  // does.
  player.play_automatically = false;
  player.add_clip(slide("a", 1, 0, 1));
  player.add_clip(slide("b", 1, 0, 1));
  player.queue("a");
  // Checked before any frame has run: with nothing playing, queue() starts the clip at once.
  EXPECT_TRUE(player.is_playing("a"));
  player.queue("b");
  player.play("a");  // a restart: the queued b is dropped
  // Half a second past the end of a. Had b stayed queued, it would be playing until about 2 s.
  run(1.5f);
  EXPECT_FALSE(player.is_playing());

  player.play("a");
  player.queue("b");
  player.stop("a");  // stopping the playing clip ends it: the queue moves on
  // The queue moves on during a frame, not inside stop().
  world.frame(kFrame);
  EXPECT_TRUE(player.is_playing("b"));
}

TEST_F(AnimationPlayerTest, CrossFadeBlendsWeightsAndStopsTheFadedClip) {
  // The clips hold the arm at 0 and at 10, so its position is ten times the weight of the right
  // one. Halfway through the 0.3 s fade that gives 5.
  player.add_clip(slide("left", 1, 0, 0, WrapMode::loop));
  player.add_clip(slide("right", 1, 10, 10, WrapMode::loop));
  player.play("left");
  run(0.1f);
  player.cross_fade("right");  // 0.3 s
  run(0.15f);
  EXPECT_NEAR(arm_x(), 5, 1e-3f);
  EXPECT_NEAR(player.state("right")->weight, 0.5f, 1e-4f);
  EXPECT_TRUE(player.is_playing("left"));
  // 0.35 s since the fade began, so the faded clip has been stopped rather than left running at
  // zero weight.
  run(0.2f);
  EXPECT_FALSE(player.is_playing("left"));
  EXPECT_TRUE(player.is_playing("right"));
  EXPECT_FLOAT_EQ(arm_x(), 10);
}

TEST_F(AnimationPlayerTest, PlayThenCrossFadeThenQueueRunsTheQueuedClipAfterBoth) {
  // An attack: a short lead-in, a cross-fade into the swing, then back to idle.
  player.add_clip(slide("lead", 0.2f, 0, 1));
  player.add_clip(slide("swing", 0.5f, 1, 2));
  player.add_clip(slide("idle", 1, 0, 0, WrapMode::loop));
  player.play("lead");
  // The swing starts now, alongside the lead, and not after it. At 0.4 s the lead is over and the
  // swing still has 0.1 s to go, so idle must wait; at 0.55 s the swing has ended as well and idle
  // takes over.
  player.cross_fade("swing");
  player.queue("idle");
  run(0.4f);
  EXPECT_FALSE(player.is_playing("lead"));
  EXPECT_TRUE(player.is_playing("swing"));
  EXPECT_FALSE(player.is_playing("idle"));
  run(0.15f);
  EXPECT_TRUE(player.is_playing("idle"));
  EXPECT_FALSE(player.is_playing("swing"));
}

TEST_F(AnimationPlayerTest, TimeScaleZeroHoldsAnimation) {
  player.add_clip(slide("c", 1, 0, 10));
  player.play("c");
  run(0.3f);
  float held = arm_x();
  world.time().set_time_scale(0);
  // Forty frames at scale zero must move neither the pose nor the clip's time. After the scale is
  // restored, another 0.2 s brings the time from 0.3 to 0.5, so nothing was saved up meanwhile.
  run(2);
  EXPECT_FLOAT_EQ(arm_x(), held);
  EXPECT_NEAR(player.state("c")->time, 0.3f, 1e-4f);
  world.time().set_time_scale(1);
  run(0.2f);
  EXPECT_NEAR(arm_x(), 5, 1e-3f);
}

TEST_F(AnimationPlayerTest, DefaultClipPlaysWhenThePlayerBecomesActive) {
  player.add_clip(slide("idle", 1, 0, 10, WrapMode::loop));
  // The first clip added becomes the default one.
  EXPECT_EQ(player.default_clip(), "idle");
  world.frame(kFrame);
  EXPECT_TRUE(player.is_playing("idle"));

  rider.set_active(false);
  // Stopped while inactive, so that if the clip plays later it's because the object became active
  // again and not because it had merely been paused.
  player.stop();
  rider.set_active(true);
  world.frame(kFrame);
  EXPECT_TRUE(player.is_playing("idle"));

  player.play_automatically = false;
  rider.set_active(false);
  player.stop();
  rider.set_active(true);
  world.frame(kFrame);
  EXPECT_FALSE(player.is_playing());
}

TEST_F(AnimationPlayerTest, AutoplaySwitchedOffRightAfterAttachingPlaysNothing) {
  // The fixture's player was attached to an active object, so its autoplay was pending.
  player.add_clip(slide("idle", 1, 0, 10, WrapMode::loop));
  // The flag is read when the pending autoplay comes due in the next frame, so clearing it after
  // attaching is still in time.
  player.play_automatically = false;
  world.frame(kFrame);
  EXPECT_FALSE(player.is_playing());
}

TEST_F(AnimationPlayerTest, UnknownClipsAndChildrenAreLoggedAndIgnored) {
  LogCapture log;
  player.add_clip(slide("c", 1, 0, 10));
  EXPECT_FALSE(player.play("nope"));
  EXPECT_FALSE(player.queue("nope"));
  EXPECT_FALSE(player.cross_fade("nope"));
  player.set_speed("nope", 2);
  player.set_wrap_mode("nope", WrapMode::loop);
  EXPECT_EQ(player.clip_length("nope"), 0);
  // One warning for each of the six calls above, including the two setters and the length query,
  // which have no success value to check.
  EXPECT_EQ(log.count(LogLevel::warning, "'nope'"), 6);

  auto clip = std::make_shared<AnimationClip>("partial", 1);
  // The arm has a single key at 1 s, and a track holds its first key's value before that time, so
  // the arm sits at 3 throughout.
  clip->add_position_key("ghost/hand", 1, {1, 1, 1}).add_position_key("arm", 1, {3, 0, 0});
  player.add_clip(clip);
  player.play("partial");
  player.play("partial");
  run(1);
  EXPECT_EQ(log.count(LogLevel::warning, "ghost/hand"), 1);  // once, not per play
  EXPECT_FLOAT_EQ(arm_x(), 3);                               // the other tracks still play
  EXPECT_FLOAT_EQ(player.clip_length("partial"), 1);
}

TEST_F(AnimationPlayerTest, EachPlayFindsTheChildrenAsTheyAreThen) {
  LogCapture log;  // the first play warns of the missing hand
  auto clip = std::make_shared<AnimationClip>("reach", 1);
  clip->add_position_key("arm", 1, {10, 0, 0}).add_position_key("arm/hand", 1, {0, 4, 0});
  player.add_clip(clip);
  player.play("reach");
  run(1);
  // From here the fixture's `arm` refers to a destroyed object, so neither it nor arm_x() may be
  // used; the checks below go through the new objects.
  world.destroy_now(arm);  // replaced by a new arm, this time with a hand
  SceneObject& new_arm = world.create_object("arm", &rider.placement());
  SceneObject& hand = world.create_object("hand", &new_arm.placement());
  // The clip must look its paths up again now. Targets remembered from the first play would point
  // at the old arm and would still lack a hand.
  player.play("reach");
  run(1);
  EXPECT_FLOAT_EQ(new_arm.placement().local_position().x, 10);
  EXPECT_FLOAT_EQ(hand.placement().local_position().y, 4);
}

TEST_F(AnimationPlayerTest, AnimatesTheObjectItselfAndLeavesItAloneWhenStopped) {
  auto clip = std::make_shared<AnimationClip>("bob", 1, WrapMode::loop);
  // An empty path means the object that holds the player.
  clip->add_position_key("", 0, {0, 0, 0}).add_position_key("", 1, {0, 4, 0});
  player.add_clip(clip);
  player.play("bob");
  run(0.5f);
  EXPECT_NEAR(rider.placement().local_position().y, 2, 1e-3f);
  player.stop();
  // The clip loops, so had stop() left it running, the next frames would overwrite this position.
  rider.placement().set_local_position({7, 7, 7});
  run(0.5f);
  EXPECT_EQ(rider.placement().local_position(), (Vec3{7, 7, 7}));
}

TEST_F(AnimationPlayerTest, ADestroyedPlayerLeavesTheSystem) {
  auto* system = world.service<AnimationSystem>();
  ASSERT_NE(system, nullptr);
  EXPECT_EQ(system->player_count(), 1u);
  world.destroy_now(rider);
  // The count is read after one more frame, which gives the system the chance to drop the
  // destroyed player.
  world.frame(kFrame);
  EXPECT_EQ(system->player_count(), 0u);
}

// Records inspector output as "group/name=value" lines.
class LineInspector : public Inspector {
 public:
  std::vector<std::string> lines;
  void field(std::string_view n, bool v) override { add(n, v ? "true" : "false"); }
  void field(std::string_view n, int v) override { add(n, std::to_string(v)); }
  // to_string prints six decimals, which is why the test below looks for "0.500000"; the small
  // error from adding up ten frames doesn't show at that precision.
  void field(std::string_view n, float v) override { add(n, std::to_string(v)); }
  void field(std::string_view n, double v) override { add(n, std::to_string(v)); }
  void field(std::string_view n, std::string_view v) override { add(n, std::string(v)); }
  void field(std::string_view n, Vec2) override { add(n, "vec2"); }
  void field(std::string_view n, Vec3) override { add(n, "vec3"); }
  void field(std::string_view n, Color) override { add(n, "color"); }
  void field(std::string_view n, const SceneObject*) override { add(n, "ref"); }
  void begin_group(std::string_view n) override { prefix_ += std::string(n) + "/"; }
  // Drops the final slash, then everything after the one before it: "playing/right _punch/"
  // becomes "playing/". With one level left, rfind finds nothing and returns npos, which wraps to
  // 0 when 1 is added, so the prefix is emptied. It needs an open group, and group names without a
  // slash of their own.
  void end_group() override {
    prefix_.pop_back();
    prefix_.erase(prefix_.rfind('/') + 1);
  }

 private:
  void add(std::string_view n, const std::string& v) {
    lines.push_back(prefix_ + std::string(n) + "=" + v);
  }
  std::string prefix_;
};

TEST_F(AnimationPlayerTest, InspectShowsPlayingClipsWithTheirTimesAndTheQueue) {
  player.add_clip(slide("right _punch", 1, 0, 1));
  player.add_clip(slide("bike _idle1", 1, 0, 1));
  player.play("right _punch");
  player.queue("bike _idle1");
  run(0.5f);
  LineInspector in;
  player.inspect(in);
  EXPECT_NE(std::find(in.lines.begin(), in.lines.end(), "playing/right _punch/time=0.500000"),
            in.lines.end());
  // No prefix here: the queue is reported outside the "playing" group, which must be closed by
  // then.
  EXPECT_NE(std::find(in.lines.begin(), in.lines.end(), "queued=bike _idle1"), in.lines.end());
}

}  // namespace
}  // namespace pa
