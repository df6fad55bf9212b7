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

// The world may make a new object in a destroyed one's storage: it must start as any new one.
TEST(Refs, AnObjectMadeAfterADestroyStartsAfresh) {
  World world;
  SceneObject& holder = world.create_object("holder");
  SceneObject& old = world.create_object("old", &holder.placement());
  world.create_object("old child", &old.placement());
  old.set_tag("Player");
  old.set_active(false);
  old.set_keep_across_loads(true);
  old.placement().set_position({1, 2, 3});
  old.placement().set_rotation(Quat::euler({0, 90, 0}));
  old.placement().set_local_scale({2, 2, 2});
  old.add_component<Probe>();
  world.destroy(old);
  world.frame(kFrame);

  for (const char* name : {"made", "made too"}) {  // in the storage of "old" and its child
    SceneObject& made = world.create_object(name);
    EXPECT_EQ(made.name(), name);
    EXPECT_EQ(made.tag(), "Untagged");
    EXPECT_TRUE(made.active_in_hierarchy());
    EXPECT_FALSE(made.keep_across_loads());
    EXPECT_FALSE(made.destroyed());
    EXPECT_TRUE(made.components().empty());
    EXPECT_EQ(made.placement().parent(), nullptr);
    EXPECT_EQ(made.placement().child_count(), 0);
    EXPECT_EQ(made.placement().position(), (Vec3{0, 0, 0}));
    EXPECT_EQ(made.placement().local_scale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(made.placement().rotation(), Quat::identity());
  }
  EXPECT_EQ(holder.placement().child_count(), 0);
  EXPECT_EQ(world.find("old"), nullptr);
  EXPECT_EQ(world.object_count(), 3u);
}

}  // namespace
}  // namespace pa
