// The screenshot scripts kept with the runner scene play through headless on a portrait phone
// and a landscape window, as their screenshots were taken: without an error or a warning in the
// log, and with the scene in the state each one is there to show.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "support/screenshot_replay.h"

namespace pa {
namespace {

namespace fs = std::filesystem;
using namespace pa::testing;

const fs::path kReplays = fs::path(__FILE__).parent_path() / "../../../scenes/runner/replays";

int Stored(const Json& dump, std::string_view key) {
  return dump["prefs"][std::string(key)].value("value", -1);
}

using Screenshots = ReplayTest;

TEST_P(Screenshots, PlayWithoutTroubleOnBothScreens) {
  const fs::path script = kReplays / GetParam().file;
  for (auto [width, height] : {std::pair{720, 1280}, std::pair{1280, 720}}) {
    const std::string where =
        GetParam().file + " on " + std::to_string(width) + "x" + std::to_string(height);
    const Json dumps = play_replay(script, "varnak1", width, height, dir_.path());
    ASSERT_FALSE(dumps.empty()) << where;
    for (const std::string& line : logged_troubles(dumps)) ADD_FAILURE() << where << ": " << line;
    SCOPED_TRACE(where);
    GetParam().check(dumps.back());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Runner, Screenshots,
    ::testing::Values(
        ReplayCase{"home.txt", [](const Json& d) { EXPECT_TRUE(dumped_shown(d, "menuui")); }},
        ReplayCase{"ride_feedback.txt",
                   [](const Json& d) {
                     EXPECT_TRUE(dumped_shown(d, "gameui"));
                     EXPECT_EQ(dumped_text(d, "coincounter"), "1");
                     EXPECT_EQ(dumped_text(d, "power1label"), "x 19");
                     EXPECT_EQ(Stored(d, "power1"), 19);
                   }},
        ReplayCase{"crash.txt", [](const Json& d) { EXPECT_TRUE(dumped_shown(d, "bikeragdoll")); }},
        ReplayCase{"house_ad.txt", [](const Json& d) { EXPECT_TRUE(dumped_shown(d, "HouseAd")); }},
        ReplayCase{"game_over.txt",
                   [](const Json& d) {
                     EXPECT_TRUE(dumped_shown(d, "goverui"));
                     EXPECT_FALSE(dumped_shown(d, "HouseAd"));
                     EXPECT_EQ(dumped_text(d, "ridescore").rfind("SCORE ", 0), 0u);
                     EXPECT_EQ(dumped_text(d, "savemetimer"), "continue in 5")
                         << "held behind the advertisement";
                   }},
        ReplayCase{"no_life_savers.txt",
                   [](const Json& d) {
                     EXPECT_EQ(Stored(d, "totallifesaver"), 0);
                     EXPECT_TRUE(dumped_shown(d, "coinshortui"));
                     EXPECT_TRUE(dumped_shown(d, "nextbut"));
                     EXPECT_FALSE(dumped_shown(d, "savemebut"));
                   }},
        ReplayCase{"options.txt",
                   [](const Json& d) {
                     EXPECT_TRUE(dumped_shown(d, "optionui"));
                     EXPECT_TRUE(d["prefs"].contains("tiltzero"));
                     EXPECT_TRUE(d["prefs"].contains("tiltsensitivity"));
                   }},
        ReplayCase{"store.txt", [](const Json& d) { EXPECT_TRUE(dumped_shown(d, "storeui")); }},
        ReplayCase{"help.txt", [](const Json& d) { EXPECT_TRUE(dumped_shown(d, "helpui")); }},
        ReplayCase{"enemy_beside.txt",
                   [](const Json& d) {
                     const float hero = dumped_object(d, "Playermain")["position"][2];
                     bool beside = false;
                     for (const auto& o : d["objects"]) {
                       const bool near = o["name"] == "enemyarch" && o["activeInHierarchy"] &&
                                         std::abs(o["position"][2].get<float>() - hero) < 4;
                       beside = beside || near;
                     }
                     EXPECT_TRUE(beside) << "a bike rider at the hero's side";
                   }},
        ReplayCase{"river.txt",
                   [](const Json& d) {
                     EXPECT_TRUE(dumped_shown(d, "gameui"));
                     EXPECT_TRUE(dumped_shown(d, "gatebeam")) << "the bridge is in place";
                   }},
        ReplayCase{"ride_long.txt",
                   [](const Json& d) {
                     const Json& hero = dumped_object(d, "Playermain");
                     EXPECT_EQ(hero["scripts"]["Playercntl"]["death"], false);
                     EXPECT_GT(hero["position"][2].get<float>(), 700) << "half a minute ridden";
                   }},
        ReplayCase{"river_miss.txt",
                   [](const Json& d) {
                     const Json& hero = dumped_object(d, "Playermain");
                     EXPECT_EQ(hero["scripts"]["Playercntl"]["death"], true);
                     EXPECT_LT(hero["position"][1].get<float>(), -1) << "down off the road";
                   }},
        ReplayCase{"pause.txt",
                   [](const Json& d) {
                     EXPECT_TRUE(dumped_shown(d, "pauseui"));
                     EXPECT_EQ(d["timeScale"], 0);
                   }}),
    ReplayName);

TEST(ScreenshotScripts, EveryKeptScriptIsPlayedByTheSuite) {
  // A script added to the folder without a case here would go unplayed.
  int scripts = 0;
  for (const auto& entry : fs::directory_iterator(kReplays)) {
    if (entry.path().extension() == ".txt" && entry.path().filename() != "ride.txt") ++scripts;
  }
  EXPECT_EQ(scripts, 14);
}

}  // namespace
}  // namespace pa
