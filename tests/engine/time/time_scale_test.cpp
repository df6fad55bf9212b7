// Game time: what a time scale of 0 halts, and how waiting routines end.
#include <gtest/gtest.h>

#include <utility>

#include "engine/scene/world.h"

namespace pa {
namespace {

// A frame time and delays that binary floating point holds exactly.
constexpr float kFrame = 1.0f / 64;
// Exactly eight frames of 1/64 s.
constexpr float kDelay = 0.125f;

class Clockwork : public Script {
 public:
  int steps = 0, frames = 0, late_frames = 0, calls = 0, ticks = 0, next_frames = 0;
  bool start_each_frame = false;
  void every_step() override { ++steps; }
  void every_frame() override {
    ++frames;
    // The exchange clears the flag as it reads it, so the routine is started once, from inside a
    // frame hook.
    if (std::exchange(start_each_frame, false)) EachFrame();
  }
  void after_every_frame() override { ++late_frames; }
  void Ping() {
    ++calls;
    // Each call books the next one, so a single call_later from a test repeats every kDelay.
    call_later("Ping", kDelay);
  }
  // Never returns by itself; it goes on until the script, its object or a parent ends it.
  Routine Tick() {
    for (;;) {
      co_await wait_seconds(kDelay);
      ++ticks;
    }
  }
  Routine EachFrame() {
    for (;;) {
      co_await next_frame();
      ++next_frames;
    }
  }
  const OperationList& operations() const override {
    static const OperationList table = {op("Ping", &Clockwork::Ping)};
    return table;
  }
};

TEST(TimeScale, ZeroHaltsStepsDelayedCallsAndRoutineWaitsButNotFrameHooks) {
  World world;
  auto& s = world.create_object("clock").add_component<Clockwork>();
  s.call_later("Ping", kDelay);
  s.Tick();
  for (int i = 0; i < 64; ++i) world.frame(kFrame);  // one second
  // Fifty steps in one second of game time, which is one step per 0.02 s whatever the frame
  // length.
  EXPECT_EQ(s.steps, 50);
  // 64 frames divided by 8 per delay gives 8 calls, and the same number of ticks.
  EXPECT_EQ(s.calls, 8);
  EXPECT_EQ(s.ticks, 8);

  world.time().set_time_scale(0);
  const int steps = s.steps, calls = s.calls, ticks = s.ticks, frames = s.frames;
  const double time = world.time().time();
  for (int i = 0; i < 120; ++i) world.frame(kFrame);
  EXPECT_EQ(s.steps, steps);
  EXPECT_EQ(s.calls, calls);
  EXPECT_EQ(s.ticks, ticks);
  // Compared exactly: game time must stand still, not merely creep.
  EXPECT_EQ(world.time().time(), time);
  // Both frame hooks still run once in each of the 120 frames, although no game time passes.
  EXPECT_EQ(s.frames, frames + 120);
  EXPECT_EQ(s.late_frames, frames + 120);
  EXPECT_FLOAT_EQ(world.time().unscaled_delta_time(), kFrame);
  EXPECT_EQ(world.time().delta_time(), 0.0f);

  world.time().set_time_scale(1);
  for (int i = 0; i < 64; ++i) world.frame(kFrame);
  // The halted second leaves no backlog: one more second adds the same 50 steps and 8 calls as the
  // first.
  EXPECT_EQ(s.steps, steps + 50);
  EXPECT_EQ(s.calls, calls + 8);
  EXPECT_EQ(s.ticks, ticks + 8);
}

TEST(TimeScale, NextFrameRoutinesGoOnAtZero) {
  World world;
  auto& s = world.create_object("clock").add_component<Clockwork>();
  world.time().set_time_scale(0);
  // Lets the routine start during the first frame, so only the three frames after it can resume
  // it.
  s.start_each_frame = true;
  for (int i = 0; i < 4; ++i) world.frame(kFrame);
  EXPECT_EQ(s.next_frames, 3) << "started in the first frame, resumed in each later one";
}

TEST(TimeScale, FrameTimeIsClampedAndScaled) {
  World world;
  world.time().set_time_scale(0.5f);
  world.frame(2.0f);  // a long stall
  EXPECT_FLOAT_EQ(world.time().unscaled_delta_time(), GameTime::kMaxFrame);
  // The clamp comes before the scale, so the stall counts as half of kMaxFrame and not half of 2
  // s.
  EXPECT_FLOAT_EQ(world.time().frame_delta(), GameTime::kMaxFrame * 0.5f);
}

TEST(Routines, EndWhenTheirObjectIsHiddenAndDoNotResumeWhenShown) {
  World world;
  SceneObject& o = world.create_object("o");
  auto& s = o.add_component<Clockwork>();
  s.Tick();
  // 20 frames hold two full waits of 8 and leave the third half done when the object is hidden.
  for (int i = 0; i < 20; ++i) world.frame(kFrame);
  ASSERT_EQ(s.ticks, 2);
  o.set_active(false);
  for (int i = 0; i < 30; ++i) world.frame(kFrame);
  o.set_active(true);
  for (int i = 0; i < 30; ++i) world.frame(kFrame);
  // Showing the object again does not bring the ended routine back, though 30 more frames would
  // have allowed three ticks.
  EXPECT_EQ(s.ticks, 2);

  s.Tick();  // a new routine runs normally
  for (int i = 0; i < 8; ++i) world.frame(kFrame);
  EXPECT_EQ(s.ticks, 3);
}

TEST(Routines, EndWhenTheParentIsHiddenOrTheScriptStopsThem) {
  World world;
  SceneObject& parent = world.create_object("parent");
  auto& s = world.create_object("child", &parent.placement()).add_component<Clockwork>();
  s.Tick();
  // Hidden and shown with no frame in between: the routine ends at the moment of hiding, not at
  // the next update.
  parent.set_active(false);
  parent.set_active(true);
  auto& t = world.create_object("other").add_component<Clockwork>();
  t.Tick();
  t.stop_routines();
  for (int i = 0; i < 30; ++i) world.frame(kFrame);
  EXPECT_EQ(s.ticks, 0);
  EXPECT_EQ(t.ticks, 0);
}

TEST(DelayedCalls, AreDroppedWithTheirScriptAndCanBeCancelled) {
  World world;
  SceneObject& o = world.create_object("o");
  auto& s = o.add_component<Clockwork>();
  auto& kept = world.create_object("k").add_component<Clockwork>();
  s.call_later("Ping", kDelay);
  kept.call_later("Ping", kDelay);
  EXPECT_TRUE(kept.is_call_pending("Ping"));
  kept.cancel_calls("Ping");
  EXPECT_FALSE(kept.is_call_pending("Ping"));
  world.destroy_now(o);
  // Ten frames go past the eight-frame delay, so a call that was still booked would have come due.
  for (int i = 0; i < 10; ++i) world.frame(kFrame);
  // Only kept can be read here, as the other script was destroyed with its call still pending.
  EXPECT_EQ(kept.calls, 0);
}

}  // namespace
}  // namespace pa
