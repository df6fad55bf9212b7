// The menu walk of panels.txt run by the headless driver, read back from its dumps: which pages
// are up after each step and whether the game runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/headless/headless_driver.h"
#include "support/temp_dir.h"

namespace pa {
namespace {

const std::set<std::string> kPages = {"menuui",  "gameui",     "goverui",  "pauseui",
                                      "storeui", "purchaseui", "topui",    "optionui",
                                      "helpui",  "quitui",     "coinshort"};

struct Snapshot {
  std::set<std::string> pages;  ///< the pages active in the scene
  double time_scale = 0;
};

std::map<std::string, Snapshot> RunPanelsScript() {
  const pa::testing::TempDir dir;
  RunOptions options;
  options.headless = true;
  options.scene = "varnak1";
  options.input_file = (std::filesystem::path(__FILE__).parent_path() / "panels.txt").string();
  options.dump_file = (dir / "dumps.json").string();
  options.log_file = (dir / "log.txt").string();
  EXPECT_EQ(run_headless(options), 0);
  std::ifstream in(options.dump_file);
  const nlohmann::json dumps = nlohmann::json::parse(in, nullptr, false);
  std::map<std::string, Snapshot> by_label;
  if (!dumps.is_array()) return by_label;
  for (const auto& d : dumps) {
    Snapshot s;
    s.time_scale = d["timeScale"].get<double>();
    for (const auto& o : d["objects"]) {
      const std::string name = o["name"];
      if (kPages.contains(name) && o["activeInHierarchy"].get<bool>()) s.pages.insert(name);
    }
    by_label[d["label"].get<std::string>()] = s;
  }
  return by_label;
}

TEST(PanelsScript, EachPageOpensByItsButtonAndTheBackKeyStepsBackOrWaits) {
  const std::map<std::string, Snapshot> dumps = RunPanelsScript();
  const std::map<std::string, std::set<std::string>> expected = {
      {"options", {"optionui"}},   {"options_back", {"menuui"}},    {"help", {"helpui"}},
      {"help_back", {"optionui"}}, {"help_back_twice", {"menuui"}}, {"top", {"topui"}},
      {"top_back", {"menuui"}},    {"store", {"storeui"}},          {"store_back", {"storeui"}},
      {"coins", {"purchaseui"}},   {"coins_back", {"purchaseui"}},  {"home", {"menuui"}},
      {"quit", {"quitui"}},        {"quit_back", {"menuui"}},       {"ride", {"gameui"}},
      {"paused", {"pauseui"}},     {"paused_back", {"pauseui"}},
  };
  for (const auto& [label, pages] : expected) {
    auto it = dumps.find(label);
    ASSERT_NE(it, dumps.end()) << "no dump " << label;
    EXPECT_EQ(it->second.pages, pages) << label;
    const bool paused = label.starts_with("paused");
    EXPECT_EQ(it->second.time_scale, paused ? 0.0 : 1.0) << label;
  }
  ASSERT_TRUE(dumps.contains("final"));
  EXPECT_EQ(dumps.at("final").pages, std::set<std::string>{"pauseui"});
  EXPECT_EQ(dumps.at("final").time_scale, 0.0);
}

}  // namespace
}  // namespace pa
