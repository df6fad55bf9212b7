// The level files: a good file reads into its layout, every kind of damage is reported with the
// file, the place, what is wrong and what was expected, every packed level reads cleanly, and a
// broken level is locked in the level select and left out of the level scene without a crash.
#include "scenes/tiltball/level_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/levels/level_manager.h"
#include "engine/resources/resources.h"
#include "engine/ui/graphics.h"
#include "game/common/vocabulary.h"
#include "game/tiltball/Game_man.h"
#include "game/tiltball/Levelbutton.h"
#include "support/world_test.h"

namespace pa::testing {
namespace {

using json = nlohmann::json;
using tiltball::LevelFile;
using tiltball::read_level_file;

constexpr const char* kGood = R"({
  "backdrop": "canyon", "par": 10, "spawn": [0, 0.6],
  "platforms": [{"x": 2, "z": 0, "length": 8}, {"x": 10, "z": -1, "length": 6, "tilt": 10}],
  "walls": [{"x": -2.3, "bottom": 0, "top": 3}],
  "lifts": [{"x": 15, "bottom": -3, "top": 1, "speed": 3}],
  "coins": [[4, 0.5], [9, -0.5]], "rings": [[3, 0.5]], "gate": {"rings": 1},
  "checkpoints": [[8, -1.5]], "bomb_time": 30, "finish": [20, 1]
})";

TEST(LevelFile, AGoodFileReadsIntoItsLayout) {
  const LevelFile f = read_level_file(kGood, "good.json");
  ASSERT_TRUE(f.layout) << (f.problems.empty() ? "" : f.problems[0].line());
  const tiltball::LevelLayout& l = *f.layout;
  EXPECT_EQ(l.look, tiltball::Look::canyon);
  EXPECT_EQ(l.par, 10);
  EXPECT_EQ(l.bombtime, 30);
  ASSERT_EQ(l.slabs.size(), 2u);
  EXPECT_EQ(l.slabs[1].tilt, 10);
  EXPECT_EQ(l.slabs[0].tilt, 0) << "a platform without a tilt is flat";
  ASSERT_EQ(l.lifts.size(), 1u);
  EXPECT_EQ(l.lifts[0].speed, 3);
  EXPECT_EQ(l.lifts[0].rest, tiltball::Lift{}.rest) << "unset lift fields keep their defaults";
  EXPECT_EQ(l.coins.size(), 2u);
  EXPECT_EQ(l.finish.x, 20);
  EXPECT_FALSE(l.kill_z) << "the kill zone goes below the ground by default";
}

struct Damage {
  const char* name;
  std::function<void(json&)> change;  // applied to the good file; null for `text`
  const char* text;                   // the whole file instead, when set
  const char* where;
  const char* what;  // a part of what is wrong
};

TEST(LevelFile, EveryDamageIsReportedWithItsPlaceAndWhatWasExpected) {
  const std::string big = "{\"par\": 1" + std::string(tiltball::kMaxLevelFileBytes, ' ') + "}";
  const Damage cases[] = {
      {"syntax", nullptr, "{\n  \"par\": 10,\n  \"spawn\": [0 0]\n}", "line 3, column 15",
       "not valid JSON"},
      {"overflow", nullptr, "{\"par\": 10,\n \"spawn\": [1e999, 0]}", "line 2, column 12",
       "too large"},
      {"too big", nullptr, big.c_str(), "line 1, column 1", "bytes"},
      {"not an object", nullptr, "[1, 2]", "/", "is array"},
      {"unknown element", [](json& j) { j["springs"] = json::array(); }, nullptr, "/springs",
       "unknown element \"springs\""},
      {"unknown field", [](json& j) { j["platforms"][0]["width"] = 2; }, nullptr,
       "/platforms/0/width", "unknown element \"width\""},
      {"missing spawn", [](json& j) { j.erase("spawn"); }, nullptr, "/", "has no \"spawn\""},
      {"missing platforms", [](json& j) { j.erase("platforms"); }, nullptr, "/",
       "has no \"platforms\""},
      {"wrong type", [](json& j) { j["platforms"][1]["length"] = "6"; }, nullptr,
       "/platforms/1/length", "is string"},
      {"too steep", [](json& j) { j["platforms"][1]["tilt"] = 80; }, nullptr, "/platforms/1/tilt",
       "is 80"},
      {"not a spot", [](json& j) { j["coins"][1] = {9}; }, nullptr, "/coins/1", "a list of 1"},
      {"unknown backdrop", [](json& j) { j["backdrop"] = "moon"; }, nullptr, "/backdrop",
       "\"moon\""},
      {"no par", [](json& j) { j["par"] = 0; }, nullptr, "/par", "is 0"},
      {"upside-down lift", [](json& j) { j["lifts"][0]["top"] = -3; }, nullptr, "/lifts/0/top",
       "not above the bottom"},
      {"gate never opens", [](json& j) { j["gate"]["rings"] = 2; }, nullptr, "/gate/rings",
       "could never open"},
      {"gate opens early",
       [](json& j) {
         j["rings"].push_back({5, 0.5});
       },
       nullptr, "/gate/rings", "asks for 1 rings while the level has 2"},
      {"half a ring", [](json& j) { j["gate"]["rings"] = 0.5; }, nullptr, "/gate/rings", "is 0.5"},
      {"rings without a gate", [](json& j) { j.erase("gate"); }, nullptr, "/gate", "is missing"},
      {"overlapping platforms",
       [](json& j) {
         j["platforms"].push_back({{"x", 4}, {"z", 0.2}, {"length", 3}});
       },
       nullptr, "/platforms/2", "overlaps /platforms/0"},
      {"platform in a lift shaft",
       [](json& j) {
         j["platforms"].push_back({{"x", 15}, {"z", -1}, {"length", 2}});
       },
       nullptr, "/lifts/0", "overlaps /platforms/2"},
      {"finish in a platform",
       [](json& j) {
         j["finish"] = {5, 0};
       },
       nullptr, "/finish", "overlaps /platforms/0"},
      {"spawn over a gap",
       [](json& j) {
         j["spawn"] = {6.5, 0.6};
       },
       nullptr, "/spawn", "not over ground"},
      {"unknown element field",
       [](json& j) {
         j["wind"] = {{{"x", 1}, {"z", 1}, {"width", 2}, {"height", 2}, {"push", 3}}};
       },
       nullptr, "/wind/0/push", "unknown element \"push\""},
      {"belt too fast",
       [](json& j) {
         j["conveyors"] = {{{"x", 30}, {"z", 0}, {"length", 3}, {"speed", 50}}};
       },
       nullptr, "/conveyors/0/speed", "is 50"},
      {"ice in a platform",
       [](json& j) {
         j["ice"] = {{{"x", 3}, {"z", 0}, {"length", 2}}};
       },
       nullptr, "/ice/0", "overlaps /platforms/0"},
      {"spawn far above",
       [](json& j) {
         j["spawn"] = {0, 5};
       },
       nullptr, "/spawn", "not over ground"},
      {"spawn under ground",
       [](json& j) {
         j["spawn"] = {0, -0.3};
       },
       nullptr, "/spawn", "not over ground"},
      {"kill zone above ground",
       [](json& j) {
         j["kill_zone"] = {{"z", -2}};
       },
       nullptr, "/kill_zone/z", "not below the ground"},
  };
  for (const Damage& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = c.text ? c.text : "";
    if (c.change) {
      json j = json::parse(kGood);
      c.change(j);
      text = j.dump();
    }
    const LevelFile f = read_level_file(text, "levels/bad.json");
    EXPECT_FALSE(f.layout);
    bool found = false;
    for (const tiltball::LevelProblem& p : f.problems) {
      if (p.where != c.where || p.what.find(c.what) == std::string::npos) continue;
      found = true;
      EXPECT_FALSE(p.expected.empty()) << p.line();
      EXPECT_EQ(p.line().rfind("levels/bad.json: " + std::string(c.where) + ": ", 0), 0u);
    }
    std::string all;
    for (const tiltball::LevelProblem& p : f.problems) all += p.line() + "\n";
    EXPECT_TRUE(found) << "reported instead:\n" << all;
  }
}

// The joints the packed levels are made of are not overlaps: a ramp's end tucks under the
// platform it meets, and ledges meet end to end.
TEST(LevelFile, EveryPackedLevelReadsCleanly) {
  int files = 0;
  const auto config = load_level_config();
  ASSERT_TRUE(config);
  for (const LevelEntry& entry : config->levels) {
    if (entry.scene != scene::tiltlevels) continue;
    ++files;
    const LevelFile f = tiltball::load_level_file(entry.file);
    for (const tiltball::LevelProblem& p : f.problems) ADD_FAILURE() << p.line();
    EXPECT_TRUE(f.layout) << entry.name;
  }
  EXPECT_GT(files, 0);
}

class BrokenLevelTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    resources::set_override("levels/1-3.json", R"({"backdrop": "meadow", "par": 5})");
  }
  void TearDown() override {
    resources::remove_override("levels/1-3.json");
    WorldTest::TearDown();
  }
};

TEST_F(BrokenLevelTest, IsLockedWithANoteInTheLevelSelect) {
  levels().profile().set_completed("1-2", true);
  LogCapture log;
  ASSERT_TRUE(levels().load_level("levelselecter"));
  Frames(1);
  world().send_message(Find("MenuUImy"), "Onplay_but");
  Frames(1);
  const Levelbutton& broken = *Find("level1-3").get_component<Levelbutton>();
  EXPECT_TRUE(broken.lockmark->active_self()) << "the level before it is completed";
  EXPECT_EQ(broken.note->text, "CAN'T LOAD");
  EXPECT_EQ(log.count(LogLevel::error, "levels/1-3.json: /: has no \"spawn\"; expected"), 1);
  EXPECT_EQ(Find("level1-2").get_component<Levelbutton>()->note->text, "");
  // Its button does nothing.
  Find("level1-3").get_component<Levelbutton>()->Onlevelbut();
  Frames(1);
  EXPECT_EQ(world().scene_name(), "levelselecter");
}

TEST_F(BrokenLevelTest, IsLeftOutOfTheLevelSceneWhoseOtherLevelsKeepTheirNumbers) {
  ASSERT_TRUE(levels().load_level("1-3"));
  Frames(2);
  EXPECT_EQ(world().find("lvl3"), nullptr);
  ASSERT_TRUE(levels().load_level("1-4"));
  Frames(2);
  ASSERT_NE(world().find("lvl4"), nullptr);
  EXPECT_TRUE(world().find("lvl4")->active_self());
  EXPECT_EQ(Find("levelnameui").get_component<Text>()->text, "LEVEL : 4");
}

}  // namespace
}  // namespace pa::testing
