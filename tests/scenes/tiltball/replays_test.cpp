// The level game's screenshot replays (scenes/tiltball/replays) play on a portrait phone and a
// landscape window without a warning or an error, and end on the screen each one is kept for.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "engine/core/log.h"
#include "engine/levels/level_manager.h"
#include "game/common/vocabulary.h"
#include "platform/app/run_setup.h"

namespace pa::testing {
namespace {

struct ReplayCase {
  const char* script;
  const char* shows;  ///< the object that must be up at the end
  int width, height;
};

std::filesystem::path replay_file(const std::string& name) {
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() /
         "scenes" / "tiltball" / "replays" / (name + ".txt");
}

class Replays : public ::testing::TestWithParam<ReplayCase> {};

TEST_P(Replays, PlayToTheirScreenCleanly) {
  const ReplayCase c = GetParam();
  std::ifstream in(replay_file(c.script));
  std::stringstream text;
  text << in.rdbuf();
  // The screenshot command in the opening comment says where the replay starts and how long.
  std::smatch m;
  const std::string all = text.str();
  ASSERT_TRUE(std::regex_search(all, m, std::regex(R"(--level (\S+) .*--frames (\d+))")));
  RunOptions options;
  options.headless = true;
  options.level = m[1];
  options.input_file = replay_file(c.script).string();
  options.width = c.width;
  options.height = c.height;
  options.screen_given = true;
  const int frames = std::stoi(m[2]);
  LogCapture log;
  PreparedRun run;
  ASSERT_TRUE(prepare_run(options, run));
  for (int frame = 0; frame < frames; ++frame) {
    run.script.apply(*run.world, frame, [](const std::string&) {});
    run.world->frame(1.0f / options.fps);
  }
  EXPECT_NE(run.world->find(c.shows), nullptr) << c.script;
  EXPECT_EQ(log.count(LogLevel::warning) + log.count(LogLevel::error), 0) << c.script;
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, Replays,
                         ::testing::Values(ReplayCase{"finish", "finishrootui", 720, 1280},
                                           ReplayCase{"finish", "finishrootui", 1280, 720},
                                           ReplayCase{"failed", "gamefailedui", 720, 1280},
                                           ReplayCase{"failed", "gamefailedui", 1280, 720},
                                           ReplayCase{"failed_canyon", "gamefailedui", 720, 1280},
                                           ReplayCase{"failed_canyon", "gamefailedui", 1280, 720},
                                           ReplayCase{"failed_peaks", "gamefailedui", 720, 1280},
                                           ReplayCase{"failed_peaks", "gamefailedui", 1280, 720},
                                           ReplayCase{"select", "gridlayout", 720, 1280},
                                           ReplayCase{"select", "gridlayout", 1280, 720},
                                           ReplayCase{"first_level", "tilthint", 720, 1280},
                                           ReplayCase{"first_level", "tilthint", 1280, 720},
                                           ReplayCase{"level_pause", "pausemenu", 720, 1280},
                                           ReplayCase{"level_pause", "pausemenu", 1280, 720},
                                           ReplayCase{"ghost", "ghostlook", 720, 1280},
                                           ReplayCase{"ghost", "ghostlook", 1280, 720},
                                           ReplayCase{"settings", "ghostswitch", 720, 1280},
                                           ReplayCase{"settings", "ghostswitch", 1280, 720}),
                         [](const auto& info) {
                           return std::string(info.param.script) + "_" +
                                  std::to_string(info.param.width);
                         });

}  // namespace
}  // namespace pa::testing
