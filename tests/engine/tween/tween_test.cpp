// Tweens on game time: shakes, value tweens with their update calls, placements and colours.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_system.h"

namespace pa {
namespace {

// Exactly representable, so delays and times land on frame boundaries.
constexpr float kFrame = 0.25f;

// Receives a value tween's updates and completion by name.
class TintReceiver : public Script {
 public:
  // One update as it arrived, with the game time at which it came.
  struct Update {
    double time;
    Color color;
  };
  std::vector<Update> updates;
  int completions = 0;
  // Makes the first update destroy the object this script sits on.
  bool destroy_on_update = false;

  const OperationList& operations() const override {
    static const OperationList t = {op("OnTintChange", &TintReceiver::OnTintChange),
                                    op("OnFaded", &TintReceiver::OnFaded)};
    return t;
  }
  void OnTintChange(Color c) {
    updates.push_back({world().time().time(), c});
    // Comes last because the call destroys this script's own object while the script is still
    // running.
    if (destroy_on_update) world().destroy_now(object());
  }
  void OnFaded() { ++completions; }
};

class TweenTest : public testing::Test {
 protected:
  World world;
  SceneObject& box = world.create_object("box");

  // Runs whole frames only; adding 0.5 before the cast rounds to the nearest count, so 0.75 s
  // gives 3.5, cut to 3.
  void run(float seconds) {
    for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i) world.frame(kFrame);
  }
  Vec3 position() const { return box.placement().position(); }
};

TEST_F(TweenTest, LoopingShakeStaysNearItsStartAndReturnsThereWhenStopped) {
  const Vec3 start{1, 2, 3};
  box.placement().set_position(start);
  // No z amount is given, so the z offset must stay exactly 0.
  tween::shake_position(box, {.x = 5, .y = 5, .time = 1, .looptype = LoopType::loop});
  bool moved = false;
  for (int i = 0; i < 12; ++i) {  // three passes
    // Twelve half frames of 0.125 s make 1.5 s, which takes the one-second shake past its first
    // repeat.
    world.frame(kFrame / 2);
    Vec3 d = position() - start;
    EXPECT_LE(std::abs(d.x), 5);
    EXPECT_LE(std::abs(d.y), 5);
    EXPECT_EQ(d.z, 0);
    // Remembers any visible offset, since a shake may pass near its start in a single frame.
    moved = moved || d.length() > 0.01f;
  }
  EXPECT_TRUE(moved);
  EXPECT_EQ(tween::count(box), 1);  // a loop never ends by itself
  tween::stop(box);
  // Stopping puts the box back exactly, with no further frame needed.
  EXPECT_EQ(position(), start);
  EXPECT_EQ(tween::count(box), 0);
  run(1);
  EXPECT_EQ(position(), start);
}

TEST_F(TweenTest, OneShakeEndsAtItsStartAndANewShakeMeasuresFromTheRestPosition) {
  tween::shake_position(box, {.x = 1, .time = 0.5f});
  run(0.75f);
  EXPECT_EQ(position(), Vec3{});
  EXPECT_EQ(tween::count(box), 0);

  tween::shake_position(box, {.x = 2, .y = 2, .looptype = LoopType::loop});
  // Leaves the box off its rest position when the second shake begins.
  world.frame(0.1f);
  tween::shake_position(box, {.x = 2, .y = 2, .looptype = LoopType::loop});
  world.frame(0.1f);
  EXPECT_EQ(tween::count(box), 1);  // the second replaced the first
  tween::stop(box);
  EXPECT_EQ(position(), Vec3{});  // not the shaken spot the second shake started at
}

TEST_F(TweenTest, ValueTweenCallsItsUpdateWithEasedColoursAfterTheDelay) {
  auto& rx = box.add_component<TintReceiver>();
  const Color from{1, 1, 1, 1}, to{1, 1, 1, 0};
  tween::value_to(box, {.from = from,
                        .to = to,
                        .time = 0.5f,
                        .delay = 3,
                        .easetype = EaseType::ease_in_quint,
                        .onupdate = "OnTintChange",
                        .oncomplete = "OnFaded"});
  // Eleven frames, one short of the 3 s delay.
  run(2.75f);
  EXPECT_TRUE(rx.updates.empty());  // the delay holds every update back
  run(2);
  // The 0.5 s tween updates at progress 0, 0.5 and 1, which fall at 3, 3.25 and 3.5 s; the frames
  // after that add nothing.
  ASSERT_EQ(rx.updates.size(), 3u);
  EXPECT_DOUBLE_EQ(rx.updates[0].time, 3.0);
  EXPECT_FLOAT_EQ(rx.updates[0].color.a, 1);
  EXPECT_DOUBLE_EQ(rx.updates[1].time, 3.25);
  EXPECT_FLOAT_EQ(rx.updates[1].color.a, 1 - 0.03125f);  // quint ease-in at half time
  EXPECT_FLOAT_EQ(rx.updates[1].color.r, 1);
  EXPECT_DOUBLE_EQ(rx.updates[2].time, 3.5);
  // The last update carries the exact end value, so a receiver never stops just short of it.
  EXPECT_EQ(rx.updates[2].color, to);
  EXPECT_EQ(rx.completions, 1);
  EXPECT_EQ(tween::count(box), 0);
}

TEST_F(TweenTest, NothingAdvancesAtTimeScaleZero) {
  auto& rx = box.add_component<TintReceiver>();
  tween::value_to(box, {.time = 1, .delay = 0.5f, .onupdate = "OnTintChange"});
  tween::move_to(box, {.position = {4, 0, 0}, .time = 1});
  world.time().set_time_scale(0);
  run(3);
  EXPECT_TRUE(rx.updates.empty());
  EXPECT_EQ(position(), Vec3{});
  world.time().set_time_scale(1);
  run(0.5f);
  // Half of the one-second move is done, so the three seconds at scale 0 counted for nothing.
  EXPECT_NEAR(position().x, 2, 1e-5f);
}

TEST_F(TweenTest, PlacementTweensReachTheirTargetsAlongTheirCurves) {
  SceneObject& spinner = world.create_object("spinner");
  SceneObject& grower = world.create_object("grower");
  box.placement().set_position({1, 1, 0});
  spinner.placement().set_euler_angles({0, 0, 350});
  // move_by takes an offset from where the box stands, so it ends at x = 1 + 4 = 5.
  tween::move_by(box, {.position = {4, 0, 0}, .time = 1, .easetype = EaseType::ease_out_quad});
  // From 350 to 10 degrees the short way is 20 degrees through 0, not 340 back.
  tween::rotate_to(spinner, {.rotation = {0, 0, 10}, .time = 1});
  tween::scale_to(grower, {.scale = {3, 3, 3}, .time = 1});
  run(0.5f);
  // Quad ease-out has covered 0.75 of the way at half time.
  EXPECT_NEAR(position().x, 1 + 4 * 0.75f, 1e-5f);
  EXPECT_NEAR(Quat::angle(spinner.placement().rotation(), Quat::identity()), 0, 0.01f);  // via 0
  EXPECT_NEAR(grower.placement().local_scale().x, 2, 1e-5f);
  // Runs to 1.25 s, past the end of each tween, to show that none overshoots its target.
  run(0.75f);
  EXPECT_NEAR(position().x, 5, 1e-5f);
  EXPECT_NEAR(spinner.placement().euler_angles().z, 10, 1e-3f);
  EXPECT_EQ(grower.placement().local_scale(), (Vec3{3, 3, 3}));
}

TEST_F(TweenTest, LoopAndPingPongRepeatPasses) {
  SceneObject& other = world.create_object("other");
  tween::move_to(box, {.position = {4, 0, 0}, .time = 1, .looptype = LoopType::loop});
  tween::move_to(other, {.position = {4, 0, 0}, .time = 1, .looptype = LoopType::pingpong});
  run(1.25f);
  // At 1.25 s the loop has started over and is a quarter along: 4 * 0.25 = 1.
  EXPECT_NEAR(position().x, 1, 1e-5f);
  // Ping-pong is on its way back by then: 4 * (1 - 0.25) = 3. A second later it is going forward
  // again, at 1.
  EXPECT_NEAR(other.placement().position().x, 3, 1e-5f);
  run(1);
  EXPECT_NEAR(other.placement().position().x, 1, 1e-5f);
}

TEST_F(TweenTest, ANewMoveReplacesTheRunningOneOnlyOnceItsDelayIsOver) {
  tween::move_to(box, {.position = {4, 0, 0}, .time = 1});
  // A waiting move does not disturb the running one, and it takes its start position when its
  // delay ends.
  tween::move_to(box, {.position = {0, 8, 0}, .time = 1, .delay = 0.5f});
  run(0.5f);
  EXPECT_NEAR(position().x, 2, 1e-5f);  // the first still runs while the second waits
  run(0.25f);
  // A quarter of the way from (2, 0, 0) to (0, 8, 0) is (1.5, 2, 0); had the first move gone on, x
  // would differ.
  EXPECT_NEAR(position().x, 1.5f, 1e-5f);  // heading from (2, 0, 0) to (0, 8, 0) alone
  EXPECT_NEAR(position().y, 2, 1e-5f);
  run(1);
  EXPECT_EQ(position(), (Vec3{0, 8, 0}));
  EXPECT_EQ(tween::count(box), 0);
}

TEST_F(TweenTest, ColourTweensTintSpriteAndMeshRenderersAndOptionallyChildren) {
  auto& sprite = box.add_component<SpriteRenderer>();
  SceneObject& child = world.create_object("child", &box.placement());
  auto& mesh = child.add_component<MeshRenderer>();
  SceneObject& lone = world.create_object("lone");
  SceneObject& lone_child = world.create_object("lonechild", &lone.placement());
  auto& untouched = lone_child.add_component<SpriteRenderer>();
  // Reaches the mesh on the child as well, because children are included unless turned off.
  tween::color_to(box, {.color = Color::clear(), .time = 1});
  // The object itself has no renderer; the one on its child must keep its colour.
  tween::color_to(lone, {.color = Color::clear(), .time = 1, .includechildren = false});
  run(0.5f);
  EXPECT_NEAR(sprite.color.a, 0.5f, 1e-5f);
  // Red fades along with alpha because the clear colour has all channels at 0, not just alpha.
  EXPECT_NEAR(sprite.color.r, 0.5f, 1e-5f);
  EXPECT_NEAR(mesh.material().color().a, 0.5f, 1e-5f);
  run(0.5f);
  EXPECT_EQ(sprite.color, Color::clear());
  EXPECT_EQ(untouched.color, Color::white());
}

TEST_F(TweenTest, TweensOfDestroyedObjectsEndQuietly) {
  LogCapture log;
  auto& rx = box.add_component<TintReceiver>();
  rx.destroy_on_update = true;
  // The first update destroys the box from inside the tween's own callback, so the tween system
  // must cope with its target vanishing mid-update.
  tween::value_to(box, {.time = 1, .onupdate = "OnTintChange", .oncomplete = "OnFaded"});
  SceneObject& gone = world.create_object("gone");
  tween::move_to(gone, {.position = {1, 1, 1}});
  // Destroyed before the tween has had a single frame.
  world.destroy_now(gone);
  run(2);
  auto* system = world.service<TweenSystem>();
  ASSERT_NE(system, nullptr);
  // Both tweens are removed from the system, not just skipped, and neither leaves an error in the
  // log.
  EXPECT_EQ(system->size(), 0u);
  EXPECT_EQ(log.count(LogLevel::error), 0);
}

TEST_F(TweenTest, InactiveObjectsHoldTheirTweens) {
  tween::move_to(box, {.position = {4, 0, 0}, .time = 1});
  run(0.25f);
  box.set_active(false);
  run(1);
  // The hidden second does not count: the move waits at a quarter and then goes on from there to a
  // half.
  EXPECT_NEAR(position().x, 1, 1e-5f);
  box.set_active(true);
  run(0.25f);
  EXPECT_NEAR(position().x, 2, 1e-5f);
}

TEST_F(TweenTest, BadTimesAreLoggedAndAZeroTimeJumpsToTheEnd) {
  LogCapture log;
  // A negative time gives a warning and then acts like zero: the next frame puts the box at its
  // target and ends the tween.
  tween::move_to(box, {.position = {3, 0, 0}, .time = -1});
  EXPECT_EQ(log.count(LogLevel::warning, "time"), 1);
  world.frame(kFrame);
  EXPECT_EQ(position(), (Vec3{3, 0, 0}));
  EXPECT_EQ(tween::count(box), 0);
}

TEST_F(TweenTest, AnUpdateHandlerMayStopItsOwnTweenAndStartAnother) {
  struct Restarter : Script {
    int calls = 0;
    const OperationList& operations() const override {
      static const OperationList t = {op("Tick", &Restarter::Tick)};
      return t;
    }
    void Tick(Color) {
      ++calls;
      // Removes the tween whose update is running, and the next line adds another, so the system's
      // list changes while it is being worked through.
      tween::stop(object());
      tween::move_to(object(), {.position = {1, 0, 0}, .time = 0});
    }
  };
  auto& r = box.add_component<Restarter>();
  tween::value_to(box, {.time = 1, .onupdate = "Tick"});
  run(1);
  // Four frames ran, but the tween stopped itself in its first update and no later one arrived.
  EXPECT_EQ(r.calls, 1);
  EXPECT_EQ(position(), (Vec3{1, 0, 0}));
  EXPECT_EQ(tween::count(box), 0);
}

}  // namespace
}  // namespace pa
