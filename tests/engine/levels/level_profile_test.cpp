// The per-level profile: its entries, their keys apart from the game's preferences, and the
// store's guarantees (a restart keeps them, a kill loses no committed frame).
#include "engine/levels/level_profile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>

#include "engine/core/log.h"
#include "engine/levels/level_manager.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/world.h"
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

// The child finishes one level per frame; the parent kills it while it plays and checks that
// every reported level is in the store and that no level's entries were half-written.
TEST(LevelProfile, AKillDuringPlayLosesNoCommittedFrame) {
  TempDir dir;
  const auto file = dir / "prefs.sqlite";
  int pipe_fds[2];
  ASSERT_EQ(pipe(pipe_fds), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipe_fds[0]);
    World w;
    w.add_service<PreferenceStore>(file);
    for (int frame = 1;; ++frame) {
      std::string level = level_name(frame);
      LevelProfile profile = levels().profile();
      profile.set_bool(level, "star_1", true);
      profile.set_string(level, "medal", "gold");
      profile.set_completed(level, true);
      w.frame(1.0f / 60);
      if (write(pipe_fds[1], &frame, sizeof frame) != sizeof frame) _exit(1);
    }
  }
  close(pipe_fds[1]);
  int committed = 0, reported = 0;
  for (int n = 0; n < 60 && read(pipe_fds[0], &reported, sizeof reported) > 0; ++n) {
    committed = reported;
  }
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  close(pipe_fds[0]);
  ASSERT_TRUE(WIFSIGNALED(status));

  LogCapture log;
  PreferenceStore store(file);
  EXPECT_EQ(log.count(LogLevel::error), 0);
  LevelProfile profile(store);
  std::map<std::string, int> entries;  // level -> entries found
  profile.for_each_entry([&](ProfileEntryKind, std::string_view level, std::string_view, bool,
                             std::string_view) { ++entries[std::string(level)]; });
  EXPECT_GE(static_cast<int>(entries.size()), committed) << "a committed frame was lost";
  for (const auto& [level, count] : entries) EXPECT_EQ(count, 3) << level;
  for (int frame = 1; frame <= committed; ++frame) {
    std::string level = level_name(frame);
    EXPECT_TRUE(profile.is_completed(level));
    EXPECT_TRUE(profile.get_bool(level, "star_1"));
    EXPECT_EQ(profile.get_string(level, "medal"), "gold");
  }
}

}  // namespace
}  // namespace pa
