// Reading the level configuration: a good file, and every kind of damage reported and skipped.
#include "engine/levels/level_config.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/levels/level_manager.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"

namespace pa {
namespace {

constexpr const char* kGood = R"({
  "groups": [{"id": 1, "name": "Hills"}, {"id": 7, "name": "Caves"}],
  "levels": [
    {"name": "menu", "scene": "menu_scene", "group": 1, "type": "other"},
    {"name": "h1", "scene": "play", "argument": "root1", "group": 1, "type": "playable",
     "order": 1, "extension": ["play_b", "play_c"], "file": "h1.json"},
    {"name": "c1", "scene": "play", "argument": "root9", "group": 7, "type": "extra", "order": 4}
  ]})";

TEST(LevelConfig, ReadsGroupsAndLevelsWithTheirDefaults) {
  auto config = parse_level_config(kGood, "good.json");
  ASSERT_TRUE(config);
  ASSERT_EQ(config->groups.size(), 2u);
  EXPECT_EQ(config->find_group("Caves")->id, 7);
  EXPECT_EQ(config->find_group(1)->name, "Hills");
  EXPECT_EQ(config->find_group("caves"), nullptr) << "names are exact";
  ASSERT_EQ(config->levels.size(), 3u);
  const LevelEntry& menu = config->levels[0];
  EXPECT_EQ(menu.type, LevelType::other);
  EXPECT_EQ(menu.argument, "");
  EXPECT_EQ(menu.order, 0);
  const LevelEntry* h1 = config->find_level("h1");
  ASSERT_TRUE(h1);
  EXPECT_EQ(h1->argument, "root1");
  EXPECT_EQ(h1->extension, (std::vector<std::string>{"play_b", "play_c"}));
  EXPECT_EQ(h1->file, "h1.json");
  EXPECT_EQ(menu.file, "") << "a screen reads no level file";
  EXPECT_EQ(config->find_level("c1")->type, LevelType::extra);
}

// A document that cannot be a configuration at all: nothing of it is used.
TEST(LevelConfig, AnUnreadableDocumentIsReportedWithFileAndPosition) {
  struct Case {
    const char* text;
    const char* logged;
  };
  for (const Case& c :
       {Case{R"({"groups": [], "levels": [)", "broken.json: not valid JSON at byte"},
        Case{"[1, 2]", "broken.json: not a JSON object"},
        Case{R"({"groups": []})", "broken.json: no \"levels\" list"},
        Case{R"({"groups": 3, "levels": []})", "broken.json: no \"groups\" list"},
        Case{"", "broken.json: not valid JSON at byte"},
        Case{R"({"groups": [], "levels": 1e999})", "broken.json: no \"levels\" list"}}) {
    SCOPED_TRACE(c.text);
    LogCapture log;
    EXPECT_FALSE(parse_level_config(c.text, "broken.json"));
    EXPECT_EQ(log.count(LogLevel::error, c.logged), 1);
  }
}

TEST(LevelConfig, BadEntriesAreReportedWithTheirPlaceAndSkipped) {
  LogCapture log;
  auto config = parse_level_config(R"({
    "groups": [{"id": 1, "name": "G"}, {"id": 1, "name": "again"}, {"name": "no id"}],
    "levels": [
      {"name": "ok", "scene": "s", "group": 1, "order": 2},
      {"scene": "s", "group": 1},
      {"name": "t", "scene": "s", "group": 1, "type": "bonus"},
      {"name": "ok", "scene": "s2", "group": 1},
      {"name": "o", "scene": "s", "group": 1, "order": "3"},
      {"name": "e", "scene": "s", "group": 1, "extension": ["x", 4]},
      {"name": "", "scene": "s", "group": 1},
      "level",
      {"name": "lonely", "scene": "s", "group": 5},
      {"name": "far", "scene": "s", "group": 1, "order": 4294967298},
      {"name": "below", "scene": "s", "group": -9223372036854775808},
      {"name": "huge", "scene": "s", "group": 1, "order": 1e999},
      {"name": -2E+400, "scene": "s", "group": 1},
      {"name": "ext", "scene": "s", "group": 1, "extension": ["x", 1e999]},
      {"name": "f", "scene": "s", "group": 1, "file": 7},
      {"name": "tiny", "scene": "s", "group": 1, "order": 0, "note": "1e999", "x": 1e-999}
    ]})",
                                   "cfg.json");
  ASSERT_TRUE(config);
  ASSERT_EQ(config->groups.size(), 1u);
  EXPECT_EQ(config->groups[0].name, "G");
  ASSERT_EQ(config->levels.size(), 3u);
  EXPECT_EQ(config->levels[0].scene, "s") << "the first of two equal names is kept";
  EXPECT_EQ(config->levels[1].name, "lonely") << "a level of an unknown group still loads";
  EXPECT_EQ(config->levels[2].name, "tiny") << "a number too small to tell from 0 reads as 0";
  for (const char* line :
       {"cfg.json: groups[1]: group id 1 given twice", "cfg.json: groups[2]: missing \"id\"",
        "cfg.json: levels[1]: missing \"name\"", "cfg.json: levels[2]: unknown type \"bonus\"",
        "cfg.json: levels[3]: level name \"ok\" given twice",
        "cfg.json: levels[4]: \"order\" is not a whole number",
        "cfg.json: levels[5]: \"extension\" holds something", "cfg.json: levels[6]: empty \"name\"",
        "cfg.json: levels[7]: not an object",
        "cfg.json: levels[9]: \"order\" is beyond the whole numbers a level can hold",
        "cfg.json: levels[10]: \"group\" is beyond the whole numbers a level can hold",
        "cfg.json: levels[11]: \"order\" is a number too large to read; entry skipped",
        "cfg.json: levels[12]: \"name\" is a number too large to read",
        "cfg.json: levels[13]: \"extension\" holds something that is not a scene name",
        "cfg.json: levels[14]: \"file\" is not a string"}) {
    EXPECT_EQ(log.count(LogLevel::error, line), 1) << line;
  }
  EXPECT_EQ(log.count(LogLevel::warning, "levels[8]: level \"lonely\" names group 5"), 1);
}

// The packed file as the game ships it: the levels the game's screens rely on are present.
TEST(LevelConfig, ThePackedConfigurationReadsCleanly) {
  LogCapture log;
  auto config = load_level_config();
  ASSERT_TRUE(config);
  EXPECT_EQ(log.count(LogLevel::error) + log.count(LogLevel::warning), 0);
  ASSERT_TRUE(config->find_level("levelselecter"));
  EXPECT_EQ(config->find_level("levelselecter")->type, LevelType::other);
  int playable = 0;
  for (const LevelEntry& l : config->levels) playable += l.type == LevelType::playable;
  EXPECT_EQ(playable, 24);
}

// One entry's number past a double's range costs that entry, not the other levels.
TEST(LevelConfig, ANumberTooLargeToReadCostsOnlyItsEntry) {
  std::string text(*resources::find(kLevelConfigAsset));
  const std::string order = "\"order\": 3";
  const size_t at = text.find(order, text.find("\"1-3\""));
  ASSERT_NE(at, std::string::npos);
  text.replace(at, order.size(), "\"order\": 1e999");
  LogCapture log;
  auto config = parse_level_config(text, "levelconfig.json");
  ASSERT_TRUE(config);
  EXPECT_EQ(config->find_level("1-3"), nullptr);
  EXPECT_EQ(config->levels.size(), 24u) << "the other 23 levels and the level select";
  EXPECT_EQ(log.count(LogLevel::error,
                      "levelconfig.json: levels[3]: \"order\" is a number too "
                      "large to read; entry skipped"),
            1);
}

TEST(LevelConfig, AConfigurationPastItsBoundIsRefusedUnread) {
  std::string text = kGood;
  text.append(kMaxLevelConfigBytes - text.size() + 1, ' ');
  LogCapture log;
  EXPECT_FALSE(parse_level_config(text, "big.json"));
  EXPECT_EQ(log.count(LogLevel::error,
                      "big.json: holds 1048577 bytes, more than the 1 MiB a "
                      "level configuration may hold"),
            1);
  text.pop_back();
  EXPECT_TRUE(parse_level_config(text, "big.json"));
}

TEST(LevelConfig, ADamagedPackedAssetIsReportedAndSkipped) {
  // The damaged text is put in place before the level manager is first asked for, so that its own
  // reading of the packed asset meets it.
  resources::set_override(std::string(kLevelConfigAsset), R"({"groups": [], "levels": [{)");
  {
    LogCapture log;
    World world;
    LevelManager& manager = levels();
    EXPECT_TRUE(manager.configured_levels().empty());
    EXPECT_EQ(log.count(LogLevel::error, "levels/levelconfig.json: not valid JSON at byte"), 1);
    // With no configured levels, loading by name has to fail and report so through its result.
    EXPECT_FALSE(manager.load_level("1-1"));

    // A later good configuration is taken; a damaged one leaves the active one in place.
    resources::set_override("good.json", kGood);
    EXPECT_TRUE(manager.load_config("good.json"));
    // The packed name still gives the damaged text here. Neither this failure nor the missing file
    // may empty the list, so the three levels of the good file are still there afterwards.
    EXPECT_FALSE(manager.load_config(kLevelConfigAsset));
    EXPECT_FALSE(manager.load_config("missing.json"));
    EXPECT_TRUE(log.contains("no level configuration \"missing.json\""));
    EXPECT_EQ(manager.configured_levels().size(), 3u);
  }
  // Overrides outlast the scope above, so both are taken back here. Otherwise tests run later in
  // the same process would read the damaged text in place of the packed asset.
  resources::remove_override("good.json");
  resources::remove_override(kLevelConfigAsset);
}

}  // namespace
}  // namespace pa
