// The screenshot scripts kept with the runner scene play through headless on a portrait phone
// and a landscape window, as their screenshots were taken: without an error or a warning in the
// log, and with the scene in the state each one is there to show.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>

#include "platform/headless/headless_driver.h"
#include "support/temp_dir.h"

namespace pa {
namespace {

namespace fs = std::filesystem;

// Replays each kept script on two screen shapes, fails on logged warnings or errors, and hands the
// last dump to the check stored with its case. A separate test counts the scripts in the same
// folder, so the case table and the folder have to change together. The path starts from this
// source's own location, which makes it independent of the working directory when the compiler
// records an absolute path.
const fs::path kReplays = fs::path(__FILE__).parent_path() / "../../../scenes/varnak1/replays";

using Json = nlohmann::json;

const Json& Object(const Json& dump, std::string_view name) {
  for (const auto& o : dump["objects"]) {
    if (o["name"] == name) return o;
  }
  static const Json none;
  return none;
}
/// Whether the object exists and is active in the hierarchy.
bool Shown(const Json& dump, std::string_view name) {
  const Json& o = Object(dump, name);
  return o.is_object() && o.value("activeInHierarchy", false);
}
std::string TextOf(const Json& dump, std::string_view name) {
  const Json& o = Object(dump, name);
  return o.is_object() ? o["components"]["Text"].value("text", "") : "";
}
int Stored(const Json& dump, std::string_view key) {
  return dump["prefs"][std::string(key)].value("value", -1);
}

struct ReplayCase {
  std::string file;
  /// What the last dump must show.
  std::function<void(const Json& last)> check;
};

void PrintTo(const ReplayCase& c, std::ostream* os) { *os << c.file; }

class Screenshots : public ::testing::TestWithParam<ReplayCase> {
 protected:
  /// A number of the screenshot command in the script's comment ("--frames", "--seed"), or
  /// `otherwise` when the command does not give it.
  static int64_t Option(const fs::path& script, const std::string& option, int64_t otherwise) {
    std::ifstream in(script);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    std::smatch m;
    if (!std::regex_search(text, m, std::regex(option + " ([0-9]+)"))) return otherwise;
    return std::stoll(m[1]);
  }

  pa::testing::TempDir dir_;
};

TEST_P(Screenshots, PlayWithoutTroubleOnBothScreens) {
  const fs::path script = kReplays / GetParam().file;
  const int64_t frames = Option(script, "--frames", -1);
  ASSERT_GT(frames, 0) << script << " names no --frames";
  for (auto [width, height] : {std::pair{720, 1280}, std::pair{1280, 720}}) {
    const std::string where =
        GetParam().file + " on " + std::to_string(width) + "x" + std::to_string(height);
    RunOptions o;
    o.headless = true;
    o.scene = "varnak1";
    o.frames = frames;
    o.seed = static_cast<uint64_t>(Option(script, "--seed", 1));
    o.width = width;
    o.height = height;
    o.screen_given = true;
    o.input_file = script.string();
    o.dump_file = (dir_ / (std::to_string(width) + ".json")).string();
    o.data_dir = (dir_ / std::to_string(width)).string();
    ASSERT_EQ(run_headless(o), 0) << where;
    std::ifstream in(o.dump_file);
    const Json dumps = Json::parse(in);
    ASSERT_FALSE(dumps.empty()) << where;
    for (const auto& dump : dumps) {
      for (const auto& line : dump["log"]) {
        EXPECT_NE(line["level"], "error") << where << ": " << line["text"];
        EXPECT_NE(line["level"], "warning") << where << ": " << line["text"];
      }
    }
    SCOPED_TRACE(where);
    GetParam().check(dumps.back());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Runner, Screenshots,
    ::testing::Values(
        ReplayCase{"home.txt", [](const Json& d) { EXPECT_TRUE(Shown(d, "menuui")); }},
        ReplayCase{"ride_feedback.txt",
                   [](const Json& d) {
                     EXPECT_TRUE(Shown(d, "gameui"));
                     EXPECT_EQ(TextOf(d, "coincounter"), "1");
                     EXPECT_EQ(TextOf(d, "power1label"), "x 19");
                     EXPECT_EQ(Stored(d, "power1"), 19);
                   }},
        ReplayCase{"crash.txt", [](const Json& d) { EXPECT_TRUE(Shown(d, "bikeragdoll")); }},
        ReplayCase{"house_ad.txt", [](const Json& d) { EXPECT_TRUE(Shown(d, "HouseAd")); }},
        ReplayCase{"game_over.txt",
                   [](const Json& d) {
                     EXPECT_TRUE(Shown(d, "goverui"));
                     EXPECT_FALSE(Shown(d, "HouseAd"));
                     EXPECT_EQ(TextOf(d, "ridescore").rfind("SCORE ", 0), 0u);
                     EXPECT_EQ(TextOf(d, "savemetimer"), "5") << "held behind the advertisement";
                   }},
        ReplayCase{"no_life_savers.txt",
                   [](const Json& d) {
                     EXPECT_EQ(Stored(d, "totallifesaver"), 0);
                     EXPECT_EQ(Object(d, "savemebut")["components"]["Button"]["interactable"],
                               false);
                   }},
        ReplayCase{"options.txt",
                   [](const Json& d) {
                     EXPECT_TRUE(Shown(d, "optionui"));
                     EXPECT_TRUE(d["prefs"].contains("tiltzero"));
                     EXPECT_TRUE(d["prefs"].contains("tiltsensitivity"));
                   }},
        ReplayCase{"store.txt", [](const Json& d) { EXPECT_TRUE(Shown(d, "storeui")); }},
        ReplayCase{"help.txt", [](const Json& d) { EXPECT_TRUE(Shown(d, "helpui")); }},
        ReplayCase{"enemy_beside.txt",
                   [](const Json& d) {
                     const float hero = Object(d, "Playermain")["position"][2];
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
                     EXPECT_TRUE(Shown(d, "gameui"));
                     EXPECT_TRUE(Shown(d, "gatebeam")) << "the bridge is in place";
                   }}),
    [](const auto& info) {
      std::string name = info.param.file.substr(0, info.param.file.find('.'));
      std::erase(name, '_');
      return name;
    });

TEST(ScreenshotScripts, EveryKeptScriptIsPlayedByTheSuite) {
  // A script added to the folder without a case here would go unplayed.
  int scripts = 0;
  for (const auto& entry : fs::directory_iterator(kReplays)) {
    if (entry.path().extension() == ".txt" && entry.path().filename() != "ride.txt") ++scripts;
  }
  // Equals the number of cases listed above; ride.txt has none and is left out of the count.
  EXPECT_EQ(scripts, 11);
}

}  // namespace
}  // namespace pa
