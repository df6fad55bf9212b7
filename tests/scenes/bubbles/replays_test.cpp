// The screenshot scripts kept with the bubbles scene play through headless on the screen each
// names, without an error or a warning in the log, and end in the state each is there to show.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/screenshot_replay.h"

namespace pa::testing {
namespace {

namespace fs = std::filesystem;

// Built from this source file's path, so the test needs the source tree at hand, and moving the
// file to another depth breaks the three steps up.
const fs::path kReplays = fs::path(__FILE__).parent_path() / "../../../scenes/bubbles/replays";

const Json& ManagerOf(const Json& dump) {
  return dumped_object(dump, "BubbleManager")["scripts"]["BubbleManager"];
}
int ShownDots(const Json& dump) {
  int n = 0;
  // Each comparison adds 0 or 1. Testing activeInHierarchy also leaves out dots whose parent is
  // switched off.
  for (const auto& o : dump["objects"]) n += o["name"] == "aimDot" && o["activeInHierarchy"];
  return n;
}

using BubbleScreenshots = ReplayTest;

// Troubles are gathered from all the dumps of the run, while the case's own check looks only at
// the last one, so a script must stop in the state it is there to show.
TEST_P(BubbleScreenshots, PlayWithoutTrouble) {
  const fs::path script = kReplays / GetParam().file;
  const auto screen = replay_screen(script);
  // Stops here when the script names no screen, because screen is dereferenced below.
  ASSERT_TRUE(screen) << script << " names no --screen";
  const Json dumps = play_replay(script, "bubbles", screen->first, screen->second, dir_.path());
  ASSERT_FALSE(dumps.empty());
  for (const std::string& line : logged_troubles(dumps)) ADD_FAILURE() << line;
  GetParam().check(dumps.back());
}

void Aiming(const Json& d) {
  EXPECT_GT(ShownDots(d), 10);
  EXPECT_EQ(ManagerOf(d)["_fired"], false);
}
int Current(const Json& dump) {
  return dumped_object(dump, "(singleton) Levels")["scripts"]["Levels"]["current"];
}
int Falling(const Json& dump) {
  int n = 0;
  for (const auto& o : dump["objects"]) n += o["scripts"].contains("FallEffect");
  return n;
}
// Seven frames after the board was cleared: the next board is up, the last burst still falls.
void Cleared(const Json& d) {
  EXPECT_EQ(Current(d), 2);
  EXPECT_EQ(dumped_text(d, "LevelValue"), "2");
  EXPECT_EQ(ManagerOf(d)["_grid"][0], "00000000");
  EXPECT_GT(Falling(d), 0);
}
// Twelve frames after the loss: the next board is up under the same level number.
void Lost(const Json& d) {
  EXPECT_EQ(Current(d), 2);
  EXPECT_EQ(dumped_text(d, "LevelValue"), "1");
  EXPECT_EQ(ManagerOf(d)["_compressorLevel"], 0);
}
void Help(const Json& d) {
  EXPECT_TRUE(dumped_shown(d, "bubbleshelp"));
  EXPECT_EQ(ManagerOf(d)["_fired"], false) << "the tap that opened it fired nothing";
}
void Warning(const Json& d) {
  EXPECT_EQ(dumped_text(d, "ShotsValue"), "2");
  EXPECT_NE(dumped_object(d, "compressor")["position"][0], 0.0) << "the press shakes";
}

INSTANTIATE_TEST_SUITE_P(
    Bubbles, BubbleScreenshots,
    ::testing::Values(
        ReplayCase{"aim.txt", Aiming}, ReplayCase{"aim_landscape.txt", Aiming},
        ReplayCase{"cleared.txt", Cleared}, ReplayCase{"cleared_landscape.txt", Cleared},
        ReplayCase{"try_again.txt", Lost}, ReplayCase{"try_again_landscape.txt", Lost},
        ReplayCase{"warning.txt", Warning}, ReplayCase{"warning_landscape.txt", Warning},
        ReplayCase{"bubbles_help.txt", Help}, ReplayCase{"bubbles_help_landscape.txt", Help},
        ReplayCase{"ceiling.txt",
                   [](const Json& d) { EXPECT_EQ(ManagerOf(d)["_compressorLevel"], 1); }}),
    ReplayName);

TEST(BubbleScreenshotScripts, EveryKeptScriptIsPlayedByTheSuite) {
  // A script added to the folder without a case here would go unplayed.
  int scripts = 0;
  for (const auto& entry : fs::directory_iterator(kReplays))
    scripts += entry.path().extension() == ".txt";
  EXPECT_EQ(scripts, 11);
}

}  // namespace
}  // namespace pa::testing
