// Loading levels and moving between them: next in group by order number, extensions, and
// the errors that leave the player where they are.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/levels/level_manager.h"
#include "engine/scene/scene_registry.h"
#include "engine/scene/world.h"

namespace pa {
namespace {

// The argument each scene saw while it was built, so a test can tell what was handed over.
std::vector<std::string> built;

// The scene's builder keeps its own copy of name, because it runs later, when the scene is loaded.
// It asks for the argument while building, so that argument must already be in place by then;
// loading "a2" records "nav_play:r2".
void register_scene(const std::string& name) {
  scenes::add(name, [name](World&) { built.push_back(name + ":" + levels().current_argument()); });
}

// Order numbers deliberately out of configuration order; "a4" shares an order with "a3".
constexpr const char* kConfig = R"({
  "groups": [{"id": 1, "name": "A"}, {"id": 2, "name": "B"}],
  "levels": [
    {"name": "a-menu", "scene": "nav_menu", "group": 1, "type": "other", "order": 0},
    {"name": "a3", "scene": "nav_play", "argument": "r3", "group": 1, "order": 3},
    {"name": "a1", "scene": "nav_play", "argument": "r1", "group": 1, "order": 1,
     "extension": ["nav_play_b", "nav_play_c"]},
    {"name": "a-bonus", "scene": "nav_play", "argument": "rb", "group": 1, "type": "extra", "order": 2},
    {"name": "a2", "scene": "nav_play", "argument": "r2", "group": 1, "order": 2},
    {"name": "a4", "scene": "nav_play", "argument": "r4", "group": 1, "order": 3},
    {"name": "b1", "scene": "nav_play", "argument": "rB1", "group": 2, "order": 1},
    {"name": "lost", "scene": "nav_nowhere", "group": 2, "order": 2}
  ]})";

class LevelNavigation : public ::testing::Test {
 protected:
  // "nav_nowhere" is left unregistered on purpose, so that level "lost" has a scene that cannot
  // load. "nav_start" belongs to no level in kConfig, which lets a test begin with no current
  // level. The final clear drops what the start scene recorded, leaving built with just the scenes
  // the test itself loads.
  void SetUp() override {
    for (const char* s : {"nav_menu", "nav_play", "nav_play_b", "nav_play_c", "nav_start"}) {
      register_scene(s);
    }
    world.load_scene_now("nav_start");
    levels().set_config(*parse_level_config(kConfig, "nav.json"));
    built.clear();
  }
  // Runs the frame in which a requested load happens.
  void frame() { world.frame(1.0f / 60); }

  World world;
};

TEST_F(LevelNavigation, LoadingHandsTheArgumentToTheSceneAtTheNextFrame) {
  LevelManager& m = levels();
  EXPECT_EQ(m.current_level(), nullptr);
  EXPECT_EQ(m.current_group_name(), "");
  ASSERT_TRUE(m.load_level("a2"));
  EXPECT_EQ(world.scene_name(), "nav_start") << "the load waits for the next frame";
  frame();
  EXPECT_EQ(world.scene_name(), "nav_play");
  EXPECT_EQ(built, (std::vector<std::string>{"nav_play:r2"}));
  EXPECT_EQ(m.current_level_name(), "a2");
  EXPECT_EQ(m.current_group_name(), "A");
  EXPECT_EQ(m.current_group()->id, 1);

  // Reloading the scene by its own name (a restart) keeps the level current.
  world.load_scene("nav_play");
  frame();
  EXPECT_EQ(m.current_argument(), "r2");
}

TEST_F(LevelNavigation, NextInGroupGoesByOrderNumberAndType) {
  struct Case {
    const char* from;
    LevelType type;
    const char* next;  // "" when none follows
  };
  // The type asked for decides, not the type of the current level: from "a-menu", itself of type
  // other, the next playable one is "a1". From "a1" nothing of type other follows, since "a-menu"
  // has order 0. "lost" is still found after "b1", because the search does not check that its
  // scene exists.
  for (const Case& c :
       {Case{"a1", LevelType::playable, "a2"},
        Case{"a2", LevelType::playable, "a3"},  // equal orders: config order
        Case{"a3", LevelType::playable, ""},    // a4 has the same order, not a later
        Case{"a-menu", LevelType::playable, "a1"}, Case{"a1", LevelType::extra, "a-bonus"},
        Case{"a1", LevelType::other, ""}, Case{"b1", LevelType::playable, "lost"}}) {
    SCOPED_TRACE(std::string(c.from) + " " + std::string(level_type_name(c.type)));
    // No frame runs in this loop, so the search must already start from the level just requested,
    // before its scene is built.
    ASSERT_TRUE(levels().load_level(c.from));
    const LevelEntry* next = levels().next_in_group(c.type);
    EXPECT_EQ(next ? next->name : "", c.next);
    EXPECT_EQ(levels().has_next_in_group(c.type), next != nullptr);
  }
}

TEST_F(LevelNavigation, LoadNextInGroupWalksTheGroupAndStopsAtItsEnd) {
  LevelManager& m = levels();
  ASSERT_TRUE(m.load_level("a1"));
  frame();
  std::vector<std::string> seen{m.current_level_name()};
  // With no type given the walk takes playable levels, so "a-bonus" is passed over. It ends at
  // "a3" because "a4" has the same order, 3, and the search wants a higher one.
  while (m.load_next_in_group()) {
    frame();
    seen.push_back(m.current_level_name());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"a1", "a2", "a3"}));
  EXPECT_EQ(built, (std::vector<std::string>{"nav_play:r1", "nav_play:r2", "nav_play:r3"}));
  EXPECT_EQ(m.current_level_name(), "a3") << "the last of the group stays current";
}

TEST_F(LevelNavigation, AnExtensionContinuesThroughItsScenesInOrder) {
  LevelManager& m = levels();
  // No frame runs before "a1" is requested below, so this load is replaced and its scene never
  // built; the list checked at the end therefore begins with "nav_play:r1".
  ASSERT_TRUE(m.load_level("a2"));
  EXPECT_FALSE(m.has_extension());
  EXPECT_FALSE(m.can_continue());

  ASSERT_TRUE(m.load_level("a1"));
  frame();
  EXPECT_TRUE(m.has_extension());
  // Each step changes the scene but not the level, so the later scenes are built with the same
  // argument, r1.
  for (const char* scene : {"nav_play_b", "nav_play_c"}) {
    ASSERT_TRUE(m.can_continue());
    ASSERT_TRUE(m.continue_level());
    frame();
    EXPECT_EQ(world.scene_name(), scene);
    EXPECT_EQ(m.current_level_name(), "a1");
  }
  // has_extension tells whether the level lists further scenes and stays true after the last one,
  // while can_continue tells whether one is still ahead. Here both scenes are used up, so the step
  // is 2.
  EXPECT_TRUE(m.has_extension());
  EXPECT_FALSE(m.can_continue());
  EXPECT_FALSE(m.continue_level());
  EXPECT_EQ(m.extension_step(), 2);
  EXPECT_EQ(built, (std::vector<std::string>{"nav_play:r1", "nav_play_b:r1", "nav_play_c:r1"}));

  // Loading the level again starts it from its own scene.
  ASSERT_TRUE(m.load_level("a1"));
  // The step is back at 0 as soon as the load is requested, without waiting for a frame.
  EXPECT_EQ(m.extension_step(), 0);
  EXPECT_TRUE(m.can_continue());
}

TEST_F(LevelNavigation, BadRequestsAreLoggedAndLeaveThePlayerWhereTheyAre) {
  LevelManager& m = levels();
  ASSERT_TRUE(m.load_level("b1"));
  frame();
  // Forgetting the build of "b1" means that a single entry after the bad requests would show that
  // one of them had loaded something.
  built.clear();
  LogCapture log;
  EXPECT_FALSE(m.load_level("nope"));
  EXPECT_EQ(log.count(LogLevel::error, "no level named \"nope\""), 1);
  EXPECT_FALSE(m.load_next_in_group()) << "the next level's scene is not registered";
  EXPECT_EQ(log.count(LogLevel::error, "level \"lost\": no scene named \"nav_nowhere\""), 1);
  EXPECT_FALSE(m.continue_level());
  // Loads happen in a frame, so one must run before the checks; otherwise a wrongly queued load
  // would go unnoticed.
  frame();
  EXPECT_TRUE(built.empty());
  EXPECT_EQ(world.scene_name(), "nav_play");
  EXPECT_EQ(m.current_level_name(), "b1");
}

TEST_F(LevelNavigation, PlayableLevelsCountFromOneInConfigurationOrder) {
  // Groups and order numbers play no part here: the playable levels count as a3, a1, a2, a4, b1,
  // lost. "a4" is fourth only because "a-bonus", listed before it, is of type extra and is
  // skipped.
  EXPECT_EQ(levels().playable_level(1)->name, "a3");
  EXPECT_EQ(levels().playable_level(4)->name, "a4");
  EXPECT_EQ(levels().playable_level(0), nullptr);
  // kConfig has eight entries but six playable ones, so 8 would find a level only if the other
  // types were counted too.
  EXPECT_EQ(levels().playable_level(8), nullptr);
}

}  // namespace
}  // namespace pa
