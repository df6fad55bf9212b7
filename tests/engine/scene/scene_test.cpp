// Scene loads, finding objects, object templates.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scene/scene_registry.h"
#include "engine/scene/world.h"

namespace pa {
namespace {

// Checks scene loading, object lookup and templates by way of a script that records its creation
// and destruction. Scenes are builder functions registered under a name, and a world runs one
// either at once or at its next frame. Templates are functions too: they build an object tree and
// return its root, which instantiate then places. The static destruction count is shared by all
// tests in the process, so a test that reads it must reset it first.
class Tracked : public Script {
 public:
  static inline int destroyed = 0;  // process-wide, like a script's static field
  int setting = 0;
  // Starts at -1, which neither the default 0 nor the template's 7 can be confused with.
  int setting_seen_at_create = -1;
  void on_create() override { setting_seen_at_create = setting; }
  void on_destroy() override { ++destroyed; }
};

TEST(SceneLoad, KeepsMarkedObjectsAndStaticStateAndHappensAtTheNextFrame) {
  scenes::add("test_first", [](World& w) {
    SceneObject& keeper = w.create_object("Admobman");
    // Only the root is marked; its child has to survive the load through its parent.
    keeper.set_keep_across_loads(true);
    w.create_object("adchild", &keeper.placement()).add_component<Tracked>();
    w.create_object("plain").add_component<Tracked>();
  });
  scenes::add("test_second", [](World& w) { w.create_object("other"); });
  World world;
  ASSERT_TRUE(world.load_scene_now("test_first"));
  Ref<SceneObject> keeper = world.find("Admobman"), plain = world.find("plain");
  Ref<SceneObject> child = world.find("adchild");
  // Reset after the first load, so that only destructions caused by the second are counted.
  Tracked::destroyed = 0;

  world.load_scene("test_second");
  EXPECT_TRUE(plain) << "the load waits for the next frame";
  world.frame(0.02f);
  EXPECT_EQ(world.scene_name(), "test_second");
  EXPECT_FALSE(plain);
  EXPECT_TRUE(keeper);
  EXPECT_TRUE(child) << "children of kept objects are kept";
  EXPECT_NE(world.find("other"), nullptr);
  // The one destruction is that of "plain"; the Tracked under the kept object lives on.
  EXPECT_EQ(Tracked::destroyed, 1) << "static state is not reset by a load";
}

TEST(SceneLoad, AKeptObjectsTimedDestroyStillHappens) {
  scenes::add("test_empty", [](World&) {});
  World world;
  SceneObject& effect = world.create_object("effect");
  effect.set_keep_across_loads(true);
  Ref<SceneObject> ref = effect;
  // The 0.3 s run across the load: the object is still there after 0.2 s and gone by 0.4 s.
  world.destroy(effect, 0.3f);
  world.load_scene("test_empty");
  world.frame(0.2f);
  EXPECT_TRUE(ref);
  world.frame(0.2f);
  EXPECT_FALSE(ref);
}

TEST(SceneLoad, AnUnknownSceneIsLoggedAndChangesNothing) {
  World world;
  LogCapture log;
  world.create_object("stays");
  // A failed load must leave the current objects alone, which the lookup of "stays" confirms.
  EXPECT_FALSE(world.load_scene_now("no_such_scene"));
  EXPECT_EQ(log.count(LogLevel::error, "no_such_scene"), 1);
  EXPECT_NE(world.find("stays"), nullptr);
}

TEST(Find, SearchesActiveObjectsOnlyButFindChildSeesInactiveOnes) {
  World world;
  SceneObject& hidden = world.create_object("panel");
  hidden.set_tag("enemy");
  // Hidden by its own flag, whereas the child below is hidden only through its parent.
  hidden.set_active(false);
  SceneObject& parent = world.create_object("parent");
  SceneObject& child = world.create_object("child", &parent.placement());
  child.set_tag("enemy");
  child.add_component<Tracked>();
  parent.set_active(false);

  EXPECT_EQ(world.find("panel"), nullptr);
  EXPECT_EQ(world.find("child"), nullptr) << "active itself, but under an inactive parent";
  EXPECT_EQ(world.find_with_tag("enemy"), nullptr);
  EXPECT_TRUE(world.find_all<Tracked>().empty());
  EXPECT_EQ(parent.placement().find_child("child"), &child.placement());

  parent.set_active(true);
  EXPECT_EQ(world.find("child"), &child);
  // The panel has the same tag and was created first, but it is still inactive and so is skipped.
  EXPECT_EQ(world.find_with_tag("enemy"), &child);
  EXPECT_EQ(world.find_all<Tracked>().size(), 1u);
}

TEST(Templates, AreBuiltWholeBeforeTheirHooksRunAndPlacedWhereAsked) {
  World world;
  SceneObject& holder = world.create_object("holder");
  // Away from the origin, so that a world position and a local one give different results below.
  holder.placement().set_position({10, 0, 0});
  const ObjectTemplate bubble = [](World& w) -> SceneObject& {
    SceneObject& o = w.create_object("bubble");
    w.create_object("sprite", &o.placement());
    o.add_component<Tracked>().setting = 7;  // set after adding: hooks must wait
    return o;
  };
  SceneObject& copy =
      world.instantiate(bubble, {1, 2, 3}, Quat::euler(0, 90, 0), &holder.placement());
  // Reading 7 shows that on_create ran only after the template had finished, not inside
  // add_component.
  EXPECT_EQ(copy.get_component<Tracked>()->setting_seen_at_create, 7);
  EXPECT_EQ(copy.placement().parent(), &holder.placement());
  // The requested position is in world space; taken as local, it would have put the copy at (11,
  // 2, 3).
  EXPECT_NEAR(Vec3::distance(copy.placement().position(), {1, 2, 3}), 0, 1e-5f);
  EXPECT_NEAR(Quat::angle(copy.placement().rotation(), Quat::euler(0, 90, 0)), 0, 1e-2f);
  EXPECT_NE(copy.placement().find_child("sprite"), nullptr);

  SceneObject& second = world.instantiate(bubble);
  EXPECT_NE(&second, &copy) << "each instantiation is a fresh copy";
}

}  // namespace
}  // namespace pa
