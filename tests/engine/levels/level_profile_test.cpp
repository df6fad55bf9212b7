// The per-level profile: its entries, their keys apart from the game's preferences, and the
// store's guarantees (a restart keeps them, a kill loses no committed frame).
#include "engine/levels/level_profile.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/log.h"
#include "engine/levels/level_manager.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/world.h"
#include "support/killed_child.h"
#include "support/temp_dir.h"

namespace pa {
namespace {

using pa::testing::TempDir;

TEST(LevelProfile, EntriesAreKeptPerLevelAndKindApartFromTheGamesKeys) {
  PreferenceStore store;
  LevelProfile profile(store);
  store.set_int("star_1", 5);  // a game key of the same name is another entry
  profile.set_bool("1-1", "star_1", true);
  profile.set_string("1-1", "medal", "silver");
  profile.set_string("1-1", "medal", "bronze");  // overwritten
  profile.set_string("1-1", "star_1", "text");   // a string of the same name is another entry
  profile.set_completed("a/b%2F", true);         // names with the key's separators

  EXPECT_TRUE(profile.get_bool("1-1", "star_1"));
  EXPECT_FALSE(profile.get_bool("1-1", "star_2"));
  EXPECT_FALSE(profile.get_bool("1-2", "star_1"));
  EXPECT_EQ(profile.get_string("1-1", "medal"), "bronze");
  EXPECT_EQ(profile.get_string("1-1", "star_1"), "text");
  EXPECT_EQ(profile.get_string("1-2", "medal"), "");
  EXPECT_FALSE(profile.is_completed("1-1"));
  EXPECT_TRUE(profile.is_completed("a/b%2F"));
  EXPECT_FALSE(profile.is_completed("a/b/"));
  EXPECT_EQ(store.get_int("star_1"), 5);

  std::vector<std::string> listed;
  profile.for_each_entry([&](ProfileEntryKind kind, std::string_view level,
                             std::string_view property, bool flag, std::string_view text) {
    listed.push_back(std::to_string(static_cast<int>(kind)) + " " + std::string(level) + " " +
                     std::string(property) + " " + (flag ? "true" : "false") + " " +
                     std::string(text));
  });
  EXPECT_EQ(listed,
            (std::vector<std::string>{"0 1-1 star_1 true ", "2 a/b%2F  true ",
                                      "1 1-1 medal false bronze", "1 1-1 star_1 false text"}));
  int profile_keys = 0;
  store.for_each_entry([&](std::string_view key, const PreferenceValue&) {
    profile_keys += is_level_profile_key(key);
  });
  EXPECT_EQ(profile_keys, 4);
}

// "L" followed by the number (built with std::to_string alone: GCC 12 warns falsely on "L" + ...).
std::string level_name(int n) { return std::to_string(n).insert(0, 1, 'L'); }

TEST(LevelProfile, SurvivesARestartOfTheApp) {
  TempDir dir;
  {
    World world;
    world.add_service<PreferenceStore>(dir / "prefs.sqlite");
    LevelProfile profile = levels().profile();
    profile.set_bool("2-3", "star_2", true);
    profile.set_string("2-3", "medal", "silver");
    profile.set_completed("2-3", true);
    world.frame(1.0f / 60);
    profile.set_bool("2-3", "star_3", true);  // written after the last frame: saved at the end
  }
  World world;
  world.add_service<PreferenceStore>(dir / "prefs.sqlite");
  LevelProfile profile = levels().profile();
  EXPECT_TRUE(profile.get_bool("2-3", "star_2"));
  EXPECT_TRUE(profile.get_bool("2-3", "star_3"));
  EXPECT_EQ(profile.get_string("2-3", "medal"), "silver");
  EXPECT_TRUE(profile.is_completed("2-3"));
}

// The child finishes one level per frame and is sent to the background now and then (where a
// phone may end it); the parent kills it while it plays. Every level reported before the kill
// is in the store, and the levels found are whole frames: a run of levels 1..k, each with all
// three entries.
TEST(LevelProfile, AKillDuringPlayLosesNothingCommitted) {
  TempDir dir;
  const auto file = dir / "prefs.sqlite";
  pa::testing::KillOutcome outcome = pa::testing::run_until_killed(8, [&](const auto& report) {
    World w;
    w.add_service<PreferenceStore>(file);
    for (int frame = 1;; ++frame) {
      std::string level = level_name(frame);
      LevelProfile profile = levels().profile();
      profile.set_bool(level, "star_1", true);
      profile.set_string(level, "medal", "gold");
      profile.set_completed(level, true);
      w.frame(1.0f / 60);
      if (frame % 7 == 0) {
        w.send_app_pause(true);
        report(frame);
        w.send_app_pause(false);
      }
    }
  });
  ASSERT_TRUE(outcome.killed);
  ASSERT_GT(outcome.last_reported, 0);

  LogCapture log;
  PreferenceStore store(file);
  EXPECT_EQ(log.count(LogLevel::error), 0);
  LevelProfile profile(store);
  std::map<std::string, int> entries;  // level -> entries found
  profile.for_each_entry([&](ProfileEntryKind, std::string_view level, std::string_view, bool,
                             std::string_view) { ++entries[std::string(level)]; });
  const int found = static_cast<int>(entries.size());
  EXPECT_GE(found, outcome.last_reported) << "a committed level was lost";
  for (int frame = 1; frame <= found; ++frame) {
    std::string level = level_name(frame);
    EXPECT_EQ(entries[level], 3) << level << " (levels outside 1..k mean one is missing)";
    EXPECT_TRUE(profile.is_completed(level));
    EXPECT_TRUE(profile.get_bool(level, "star_1"));
    EXPECT_EQ(profile.get_string(level, "medal"), "gold");
  }
}

}  // namespace
}  // namespace pa
