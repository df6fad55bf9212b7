// Where the next-level button and the way back to the menu lead, against a small level
// configuration of the test's own: extensions first, then the next playable level of the group,
// then the level select screen or the group's first screen by order number.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/levels/level_manager.h"
#include "game/tiltball/Game_man.h"
#include "support/world_test.h"

namespace pa::testing {
namespace {

LevelEntry entry(std::string name, std::string scene, int group, LevelType type, int order,
                 std::vector<std::string> extension = {}) {
  return {.name = std::move(name),
          .scene = std::move(scene),
          .argument = "",
          .group_id = group,
          .type = type,
          .order = order,
          .extension = std::move(extension)};
}

class NavigationTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    config_.groups = {{1, "Alpha"}, {2, "Beta"}};
    config_.levels = {
        entry("screen late", "demo", 1, LevelType::other, 5),
        entry("screen", "demo", 1, LevelType::other, 2),
        entry("screen tie", "hub", 1, LevelType::other, 2),
        entry("a1", "demo", 1, LevelType::playable, 1),
        entry("a2", "demo", 1, LevelType::playable, 2, {"hub"}),
        entry("a bonus", "demo", 1, LevelType::extra, 3),
        entry("b1", "demo", 2, LevelType::playable, 1),
    };
    SceneObject& o = world().create_object("gameman");
    o.set_keep_across_loads(true);
    manager_ = &o.add_component<Game_man>();
  }
  void Start(std::string_view level) {
    levels().set_config(config_);
    ASSERT_TRUE(levels().load_level(level));
    Frames(1);
  }
  void Next() {
    manager_->OnNextlevelbut();
    Frames(1);
  }

  LevelConfig config_;
  Game_man* manager_ = nullptr;
};

TEST_F(NavigationTest, AnExtensionIsContinuedBeforeTheNextLevel) {
  Start("a2");
  Next();
  EXPECT_EQ(levels().current_level_name(), "a2");
  EXPECT_EQ(levels().extension_step(), 1);
  EXPECT_EQ(world().scene_name(), "hub");
}

TEST_F(NavigationTest, TheNextPlayableLevelOfTheGroupFollows) {
  Start("a1");
  Next();
  EXPECT_EQ(levels().current_level_name(), "a2");
}

TEST_F(NavigationTest, AfterTheLastLevelTheLevelSelectScreenIsLoadedWhenConfigured) {
  config_.levels.push_back(entry("levelselecter", "hub", 2, LevelType::other, 7));
  Start("a2");
  Next();  // the extension
  Next();
  EXPECT_EQ(levels().current_level_name(), "levelselecter");
}

TEST_F(NavigationTest, WithoutALevelSelectScreenTheGroupsFirstScreenByOrderIsLoaded) {
  Start("a2");
  Next();
  Next();
  // Order 2 twice: the earlier entry of the configuration wins; order 5 and the extra lose.
  EXPECT_EQ(levels().current_level_name(), "screen");
  manager_->Menubut();
  EXPECT_EQ(levels().current_level_name(), "screen");
}

TEST_F(NavigationTest, AGroupWithoutAScreenToGoBackToLogsAndStays) {
  Start("b1");
  LogCapture log;
  Game_man::checkpointcrossed = true;
  manager_->Menubut();
  Frames(1);
  EXPECT_FALSE(Game_man::checkpointcrossed);
  EXPECT_TRUE(log.contains("Cannot found level to get back to :-("));
  EXPECT_EQ(log.count(LogLevel::error), 1);
  EXPECT_EQ(levels().current_level_name(), "b1");
  EXPECT_EQ(world().scene_name(), "demo");
}

}  // namespace
}  // namespace pa::testing
