// References read empty once their target is destroyed, whenever that happens.
#include <gtest/gtest.h>

#include "engine/scene/world.h"

namespace pa {
namespace {

// Checks when a Ref turns empty as its target is destroyed: at once with destroy_now, or at a
// later frame with destroy and an optional delay. The tests take references first, destroy the
// target, step the world in frames of this length and test the reference after each step. Further
// tests add components during destruction and create new objects after memory was freed.
constexpr float kFrame = 0.1f;

struct Probe : Script {};

TEST(Refs, ReadEmptyAtOnceAfterAnImmediateDestroy) {
  World world;
  SceneObject& parent = world.create_object("parent");
  SceneObject& child = world.create_object("child", &parent.placement());
  Ref<SceneObject> parent_ref = parent, child_ref = child;
  Ref<Probe> script = child.add_component<Probe>();
  // Made from the derived reference, so a reference to the base type must empty along with it.
  Ref<Component> as_base = script;
  world.destroy_now(parent);
  EXPECT_FALSE(parent_ref);
  EXPECT_FALSE(child_ref) << "children go with their parent";
  EXPECT_FALSE(script);
  EXPECT_FALSE(as_base);
  EXPECT_EQ(script.get(), nullptr);
}

TEST(Refs, ADeferredDestroyTakesEffectAtTheEndOfTheFrame) {
  World world;
  SceneObject& o = world.create_object("o");
  Ref<SceneObject> ref = o;
  world.destroy(o);
  EXPECT_TRUE(ref) << "still there for the rest of the frame";
  world.frame(kFrame);
  EXPECT_FALSE(ref);
}

struct DelayCase {
  const char* name;
  std::vector<float> delays;  // requested in this order, in the same frame
  // With 0.1 s frames a delay of 0.25 s outlasts frames 1 and 2 and ends in the third, so the
  // count is 2.
  int frames_alive;           // frames after which the ref still reads set
};

class DelayedDestroy : public ::testing::TestWithParam<DelayCase> {};

TEST_P(DelayedDestroy, TheEarliestRequestedTimeWins) {
  World world;
  SceneObject& o = world.create_object("o");
  Ref<SceneObject> ref = o;
  for (float d : GetParam().delays) world.destroy(o, d);
  for (int f = 0; f < GetParam().frames_alive; ++f) {
    world.frame(kFrame);
    // ASSERT stops at the first failure, so the message names the frame in which the object went.
    ASSERT_TRUE(ref) << "gone after frame " << f;
  }
  world.frame(kFrame);
  EXPECT_FALSE(ref);
}

// In the last case 0.15 s beats the earlier request for 1 s: alive after 0.1 s, gone by 0.2 s.
INSTANTIATE_TEST_SUITE_P(Requests, DelayedDestroy,
                         ::testing::Values(DelayCase{"delayed", {0.25f}, 2},
                                           DelayCase{"later_then_now", {0.25f, 0.0f}, 0},
                                           DelayCase{"now_then_later", {0.0f, 0.25f}, 0},
                                           DelayCase{"long_then_short", {1.0f, 0.15f}, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Leaves a marker on its own object as it goes.
struct Mourner : Script {
  void on_destroy() override {
    // Grows the object's component list while the object is being destroyed.
    for (int i = 0; i < 8; ++i) object().add_component<Probe>();
  }
};

TEST(Refs, ComponentsAddedWhileAnObjectIsDestroyedGoWithIt) {
  World world;
  SceneObject& o = world.create_object("o");
  o.add_component<Mourner>();
  world.destroy_now(o);
  // The object can still be read here because its memory is kept until the next frame.
  for (const auto& c : o.components()) EXPECT_TRUE(c->destroyed());
  world.frame(kFrame);
  EXPECT_EQ(world.object_count(), 0u);
}

TEST(Refs, AReusedSlotDoesNotRevive) {
  World world;
  Ref<SceneObject> old = world.create_object("old");
  world.destroy_now(*old);
  world.frame(kFrame);  // frees the memory
  // A new object may take over the freed slot, and the old reference must not mistake it for its
  // target.
  for (int i = 0; i < 4; ++i) world.create_object("new");
  EXPECT_FALSE(old);
}

}  // namespace
}  // namespace pa
