// Every level can be finished with three stars through the on-screen buttons: each level's
// solution script (touches on the steering buttons, from the spawn place to the finish) is
// replayed headless and must finish the level with all three stars in the profile. This is how
// a level file is checked for a finish that can be reached: a solution that does not reach it
// is reported against the file's finish, as the level file reader reports its problems.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>
#include <vector>

#include "autopilot.h"
#include "engine/core/log.h"
#include "engine/levels/level_config.h"
#include "engine/levels/level_manager.h"
#include "engine/resources/resources.h"
#include "game/common/vocabulary.h"
#include "platform/app/run_setup.h"
#include "routes.h"
#include "scenes/tiltball/level_file.h"
#include "support/temp_dir.h"

namespace pa::testing {
namespace {

std::filesystem::path solution_file(const std::string& level) {
  return std::filesystem::path(__FILE__).parent_path() / "solutions" / (level + ".txt");
}

/// Replays a level's script to its end; the run's world lives as long as the result. With a
/// data folder the run keeps what it wins there; `each_frame` sees the world after each frame.
PreparedRun Replay(const std::string& level, const std::string& script,
                   const std::string& data_dir = {},
                   const std::function<void(World&)>& each_frame = {}) {
  RunOptions options;
  options.headless = true;
  options.level = level;
  options.input_file = solution_file(script).string();
  options.data_dir = data_dir;
  PreparedRun run;
  if (!prepare_run(options, run)) {
    ADD_FAILURE() << "cannot start " << level << " with " << options.input_file;
    return run;
  }
  World& w = *run.world;
  const int frames = scripted_frame_count(options, run.script);
  for (int frame = 0; frame < frames; ++frame) {
    run.script.apply(w, frame, [](const std::string&) {});
    w.frame(1.0f / options.fps);
    if (each_frame) each_frame(w);
  }
  return run;
}

/// What keeps `level`'s solution from finishing it with three stars, as a problem of its file,
/// or "" when it does.
std::string SolutionProblem(const std::string& level) {
  const PreparedRun run = Replay(level, level);
  if (!run.world) return "no run";
  const LevelProfile profile = levels().profile();
  const bool three = profile.is_completed(level) && profile.get_bool(level, profile::star_3) &&
                     profile.get_string(level, profile::medal) == profile::gold;
  if (three) return "";
  const LevelEntry* entry = levels().find_level(level);
  const SceneObject* ball = run.world->find("Ball");
  const Vec3 at = ball ? ball->placement().position() : Vec3{};
  char where[64];
  std::snprintf(where, sizeof where, " (the ball ended at %.2f, %.2f)", at.x, at.z);
  const std::string what =
      std::string(profile.is_completed(level) ? "finished without three stars" : "not reached") +
      " by solutions/" + level + ".txt" + where;
  return tiltball::LevelProblem{.file = tiltball::level_asset(entry ? entry->file : level),
                                .where = "/finish",
                                .what = what,
                                .expected = "the solution to finish with three stars"}
      .line();
}

class Solution : public ::testing::TestWithParam<Route> {};

TEST_P(Solution, FinishesWithThreeStars) { EXPECT_EQ(SolutionProblem(GetParam().level), ""); }

TEST(Solutions, AFinishTheSolutionDoesNotReachIsReportedAgainstTheFile) {
  const std::string asset = tiltball::level_asset("1-1.json");
  std::string text(*resources::find(asset));
  const std::string finish = "\"finish\": [23, -2]";
  const size_t at = text.find(finish);
  ASSERT_NE(at, std::string::npos);
  text.replace(at, finish.size(), "\"finish\": [33, -2]");
  resources::set_override(asset, text);
  const std::string problem = SolutionProblem("1-1");
  resources::remove_override(asset);
  EXPECT_EQ(problem.rfind("levels/1-1.json: /finish: not reached by solutions/1-1.txt", 0), 0u)
      << problem;
}

TEST(Solutions, AFallAfterACheckpointContinuesFromItToTheFinish) {
  LogCapture log;
  const PreparedRun run = Replay(fall_route().level, "fall");
  ASSERT_TRUE(run.world);
  EXPECT_EQ(log.count(LogLevel::info, "fall in killzone"), 1);
  EXPECT_EQ(log.count(LogLevel::info, "Loading checkpoint"), 1);
  EXPECT_TRUE(levels().profile().is_completed(fall_route().level));
}

// The ghost of the best run is only looked at: the solution meets every platform, ring, lift
// and checkpoint as it did without one, the ball passing the same places frame by frame, through
// a fall and its continue too.
TEST(Solutions, AGhostOfTheBestRunChangesNothingARunMeets) {
  for (const auto& [level, script] : {std::pair{"3-6", "3-6"}, std::pair{"2-5", "fall"}}) {
    SCOPED_TRACE(level);
    TempDir data;
    std::vector<Vec3> first, second;
    int ghost_frames = 0;
    {
      const PreparedRun run = Replay(level, script, data.path().string(), [&](World& w) {
        first.push_back(w.find("Ball")->placement().position());
      });
      ASSERT_FALSE(levels().profile().get_string(level, profile::ghost).empty());
    }
    const PreparedRun run = Replay(level, script, data.path().string(), [&](World& w) {
      second.push_back(w.find("Ball")->placement().position());
      if (w.find("ghostlook")) ++ghost_frames;
    });
    EXPECT_GT(ghost_frames, 600) << "the ghost played along";
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
      ASSERT_EQ(first[i], second[i]) << "frame " << i;
    }
    EXPECT_TRUE(levels().profile().get_bool(level, profile::star_3));
  }
}

// Past the first two levels of each group a level asks for more than one arrow: holding > (or
// <) from start to end never finishes it.
TEST(Solutions, NoLevelPastTheFirstTwoOfItsGroupFinishesOnOneArrowAlone) {
  const auto config = load_level_config();
  ASSERT_TRUE(config);
  int checked = 0;
  for (const LevelEntry& level : config->levels) {
    if (level.type != LevelType::playable || level.order <= 2) continue;
    for (const char* script : {"hold_right", "hold_left"}) {
      const PreparedRun run = Replay(level.name, script);
      ASSERT_TRUE(run.world);
      EXPECT_FALSE(levels().profile().is_completed(level.name)) << level.name << ", " << script;
    }
    ++checked;
  }
  EXPECT_EQ(checked, 18) << "seven levels in each of the first two groups, four in the third";
}

// Past the opening levels, coins lie off the easy line: holding > from start to end may finish
// a level, but never with three stars.
TEST(Solutions, HoldingRightAloneEarnsNoThreeStarsOnLaterLevels) {
  for (const char* level : {"1-4", "1-5", "1-6", "2-2", "2-3", "2-4", "2-5", "2-6"}) {
    const PreparedRun run = Replay(level, "hold_right");
    ASSERT_TRUE(run.world);
    EXPECT_FALSE(levels().profile().get_bool(level, profile::star_3)) << level;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, Solution, ::testing::ValuesIn(routes()), [](const auto& info) {
  std::string name = info.param.level;
  std::replace(name.begin(), name.end(), '-', '_');
  return "level_" + name;
});

// Run with --gtest_also_run_disabled_tests after changing a level: the autopilot plays each
// route and writes the level's solution script anew.
TEST(Solutions, DISABLED_Record) {
  const char* only = std::getenv("TILT_LEVEL");
  for (const Route& route : routes()) {
    if (only && route.level != only) continue;
    const Recording r = record_route(route.level, route.legs);
    std::printf("%s: finished=%d coins=%d/%d\n%s", route.level.c_str(), r.finished, r.coins,
                r.total, r.report.c_str());
    std::ofstream out(solution_file(route.level), std::ios::trunc);
    out << "# " << route.level << ": the autopilot's run to the finish with " << r.coins << " of "
        << r.total << " coins\n"
        << r.script;
  }
  const Route& fall = fall_route();
  const Recording r = record_route(fall.level, fall.legs);
  std::printf("fall: finished=%d coins=%d/%d\n%s", r.finished, r.coins, r.total, r.report.c_str());
  std::ofstream out(solution_file("fall"), std::ios::trunc);
  out << "# " << fall.level << ": falls into the kill zone after the first checkpoint, continues "
      << "from it and finishes with " << r.coins << " of " << r.total << " coins\n"
      << r.script;
}

}  // namespace
}  // namespace pa::testing
