// Starting a run in a level (--level) and the level-management sections of the state dumps.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/audio/master_volume.h"
#include "engine/levels/level_manager.h"
#include "engine/prefs/preference_store.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_registry.h"
#include "platform/app/options.h"
#include "platform/headless/headless_driver.h"
#include "support/temp_dir.h"

namespace pa {
namespace {

// Levels d1 and d2 share one scene and differ by argument, so a test can tell which was started.
// The menu takes no number: 2 means d2 although it is third in the list, and 4 is refused despite
// four entries. The scene of "gone" is not registered here, which makes it a known level that
// cannot start.
constexpr const char* kConfig = R"({
  "groups": [{"id": 3, "name": "Dunes"}],
  "levels": [
    {"name": "menu", "scene": "levelrun_menu", "group": 3, "type": "other"},
    {"name": "d1", "scene": "levelrun_play", "argument": "root1", "group": 3, "order": 1},
    {"name": "d2", "scene": "levelrun_play", "argument": "root2", "group": 3, "order": 2},
    {"name": "gone", "scene": "levelrun_missing", "group": 3, "order": 3}
  ]})";

// The level scene records a finished play of the level it was started for.
const SceneRegistration play_scene{"levelrun_play", [](World&) {
                                     LevelManager& m = levels();
                                     LevelProfile profile = m.profile();
                                     profile.set_completed(m.current_level_name(), true);
                                     profile.set_bool(m.current_level_name(), "star_1", true);
                                     profile.set_string(m.current_level_name(), "medal", "bronze");
                                     prefs().set_int("hiscore", 3);
                                     set_master_volume(0.25f);
                                   }};
// Leaves the world as it is; registering the name is enough for the menu entry to refer to a real
// scene.
const SceneRegistration menu_scene{"levelrun_menu", [](World&) {}};

class LevelRun : public ::testing::Test {
 protected:
  // The override replaces the level configuration for the whole process, so the destructor takes
  // it away again. It also puts the master volume back to 1, because the play scene lowers it to
  // 0.25 and later tests would inherit that.
  LevelRun() { resources::set_override(std::string(kLevelConfigAsset), kConfig); }
  ~LevelRun() override {
    resources::remove_override(kLevelConfigAsset);
    set_master_volume(1);
  }
  // The final dump of a one-frame headless run, or null when it did not start.
  nlohmann::json run(const std::string& level) {
    RunOptions o;
    o.headless = true;
    o.level = level;
    o.frames = 1;
    o.dump_file = (dir_ / "out.json").string();
    // Returning nullptr makes a JSON null. No expectation is set here, so tests of refused levels
    // can use the same helper.
    if (run_headless(o) != 0) return nullptr;
    std::ifstream in(dir_ / "out.json");
    return nlohmann::json::parse(in).back();
  }
  pa::testing::TempDir dir_;
};

TEST_F(LevelRun, ALevelStartsByNumberOrNameAndTheDumpShowsItsState) {
  // The level is started by number and then by name. Both rounds expect identical dumps, so
  // nothing from the first may show up in the second.
  for (const char* which : {"2", "d2"}) {
    SCOPED_TRACE(which);
    nlohmann::json dump = run(which);
    ASSERT_FALSE(dump.is_null());
    EXPECT_EQ(dump["scene"], "levelrun_play");
    // Whole objects are compared, so an extra or missing key fails as well as a wrong value.
    EXPECT_EQ(dump["levels"], (nlohmann::json{{"level", "d2"},
                                              {"argument", "root2"},
                                              {"group", "Dunes"},
                                              {"groupId", 3},
                                              {"extensionStep", 0}}));
    EXPECT_EQ(dump["levelProfile"], (nlohmann::json{{"d2",
                                                     {{"completed", true},
                                                      {"booleans", {{"star_1", true}}},
                                                      {"strings", {{"medal", "bronze"}}}}}}));
    // Only the score the scene stored directly is expected, together with its type.
    EXPECT_EQ(dump["prefs"], (nlohmann::json{{"hiscore", {{"type", "int"}, {"value", 3}}}}))
        << "the profile is not repeated among the preferences";
    // 0.25 is exact in binary, so the value survives the change from float to double and can be
    // compared for equality.
    EXPECT_EQ(dump["masterVolume"], 0.25);
  }
}

TEST_F(LevelRun, AnUnknownLevelDoesNotStartTheRun) {
  struct Case {
    const char* level;
    const char* said;
  };
  // Numbers start at 1, so 0 is as unknown as 4. "gone" gets a different message because it is
  // found in the configuration and fails only at its scene.
  for (const Case& c :
       {Case{"4", "no level \"4\" in the level configuration"}, Case{"0", "no level \"0\""},
        Case{"d9", "no level \"d9\""}, Case{"gone", "level \"gone\" cannot start"}}) {
    SCOPED_TRACE(c.level);
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(run(c.level).is_null());
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(c.said), std::string::npos) << err;
  }
}

TEST(LevelOption, IsListedAndExcludesAStartScene) {
  EXPECT_NE(help_text().find("--level N|NAME"), std::string::npos);
  // The value stays text, since it may be a number or a name. Parsing accepts it without looking
  // at the configuration; whether the level exists is decided when the run starts.
  EXPECT_EQ(parse_options({"--level", "4"}).options.level, "4");
  // A start scene and a level both say where to begin, so giving both is an error, as is --level
  // with no value after it.
  EXPECT_FALSE(parse_options({"--scene", "hub", "--level", "1"}).error.empty());
  EXPECT_FALSE(parse_options({"--level"}).error.empty());
}

}  // namespace
}  // namespace pa
