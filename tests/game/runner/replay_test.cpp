// The runner through the headless driver: a scripted ride clicks the play control, tilts and
// swipes; its dumps show the hero's and the road's fields, the tiles and the stored keys, and
// the same seed and script give the same ride.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/headless/headless_driver.h"
#include "runner_fixture.h"
#include "support/temp_dir.h"

namespace pa::testing {
namespace {

namespace fs = std::filesystem;

class Replay : public ::testing::Test {
 protected:
  nlohmann::json Ride(const std::string& out) {
    RunOptions o;
    o.headless = true;
    o.scene = "varnak1";
    o.seed = 3;
    o.frames = 900;
    // The example ride kept with the scene, found from this file's place in the tree.
    o.input_file =
        (fs::path(__FILE__).parent_path() / "../../../scenes/runner/replays/ride.txt").string();
    o.dump_file = (dir_ / out).string();
    EXPECT_EQ(run_headless(o), 0);
    std::ifstream in(dir_ / out);
    return nlohmann::json::parse(in);
  }
  static const nlohmann::json& Object(const nlohmann::json& dump, std::string_view path) {
    for (const auto& o : dump["objects"]) {
      if (o["path"] == path) return o;
    }
    static const nlohmann::json none;
    return none;
  }

  pa::testing::TempDir dir_;
};

TEST_F(Replay, TheDumpsShowTheRide) {
  nlohmann::json dumps = Ride("out.json");
  ASSERT_EQ(dumps.size(), 3u);
  const auto& riding = dumps[0];
  const auto& hero = Object(riding, "Playermain")["scripts"]["Playercntl"];
  EXPECT_EQ(hero["death"], false);
  EXPECT_GT(hero["score"].get<int>(), 0);
  for (const char* field : {"phealth", "coin", "saveme", "playag", "playerattacking"}) {
    EXPECT_TRUE(hero.contains(field)) << field;
  }
  const auto& road = Object(dumps[1], "Levelman")["scripts"]["Levelman"];
  EXPECT_GT(road["nexttiledis"].get<double>(), 0);
  for (const char* field : {"enemybikerate", "tileindex", "enemyratedis"}) {
    EXPECT_TRUE(road.contains(field)) << field;
  }
  EXPECT_TRUE(Object(dumps[1], "tile3").contains("position"));
  for (const char* key : {"hiscore", "totalcoin", "totallifesaver", "power1", "soundvol"}) {
    EXPECT_TRUE(dumps[1]["prefs"].contains(key)) << key;
  }
  EXPECT_EQ(dumps[1]["prefs"]["power1"]["value"], 19) << "the power control spent one";
  for (const auto& dump : dumps) {
    for (const auto& line : dump["log"]) EXPECT_NE(line["level"], "error") << line["text"];
  }
}

// Recorded from this ride: the hero crashes near z 167.5 and the road has moved its tiles on.
// A change in any of these numbers is a change of the runner's behaviour (or of its physics),
// to be understood before it is re-recorded.
TEST_F(Replay, TheRideEndsInItsRecordedState) {
  const nlohmann::json final_dump = Ride("final.json").back();
  ASSERT_EQ(final_dump["label"], "final");
  const auto& player = Object(final_dump, "Playermain");
  const auto& hero = player["scripts"]["Playercntl"];
  EXPECT_EQ(hero["score"], 670);
  EXPECT_EQ(hero["coin"], 0);
  EXPECT_EQ(hero["death"], true);
  EXPECT_NEAR(player["position"][2].get<double>(), 167.50017, 1e-4);
  EXPECT_EQ(final_dump["prefs"]["totalcoin"]["value"], 0);
  const std::pair<const char*, double> tiles[] = {
      {"tile0", 200}, {"tile1", 250}, {"tile2", 300}, {"tile3", 150}};
  for (const auto& [tile, z] : tiles) {
    const auto& position = Object(final_dump, tile)["position"];
    ASSERT_TRUE(position.is_array()) << tile;
    EXPECT_EQ(position[0], 0.0) << tile;
    EXPECT_EQ(position[2], z) << tile;
  }
}

TEST_F(Replay, TheSameSeedAndScriptGiveTheSameRide) {
  nlohmann::json a = Ride("a.json");
  nlohmann::json b = Ride("b.json");
  ASSERT_EQ(a.size(), b.size());
  // Compared as text: a difference then names the first object that differs, not all of them.
  // The house advertisement is the ads provider's and rotates through the process's life.
  const auto& objects = a.back()["objects"];
  ASSERT_EQ(objects.size(), b.back()["objects"].size());
  for (size_t i = 0; i < objects.size(); ++i) {
    if (objects[i]["path"].get<std::string>().starts_with("HouseAd")) continue;
    ASSERT_EQ(objects[i].dump(), b.back()["objects"][i].dump()) << objects[i]["path"];
  }
  EXPECT_EQ(a.back()["prefs"].dump(), b.back()["prefs"].dump());
}

}  // namespace
}  // namespace pa::testing
