// The screenshot scripts kept with a scene, played headless as their screenshots were taken
// ("--frames", "--seed" and "--screen" read from the command in the script's comment), and the
// state dumps they leave.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/headless/headless_driver.h"
#include "support/temp_dir.h"

namespace pa::testing {

using Json = nlohmann::json;

/// The number after `option` in the script's comment, or `otherwise` when it gives none.
inline int64_t replay_option(const std::filesystem::path& script, const std::string& option,
                             int64_t otherwise) {
  std::ifstream in(script);
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  std::smatch m;
  if (!std::regex_search(text, m, std::regex(option + " ([0-9]+)"))) return otherwise;
  return std::stoll(m[1]);
}

/// The screen the script's comment names with "--screen WxH", or none.
inline std::optional<std::pair<int, int>> replay_screen(const std::filesystem::path& script) {
  std::ifstream in(script);
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  std::smatch m;
  if (!std::regex_search(text, m, std::regex("--screen ([0-9]+)x([0-9]+)"))) return {};
  return std::pair{std::stoi(m[1]), std::stoi(m[2])};
}

/// Plays `script` in `scene` on a `width` x `height` screen, its files kept under `dir`, and
/// returns its dumps; an empty array when the run failed (the failure is reported).
inline Json play_replay(const std::filesystem::path& script, const std::string& scene, int width,
                        int height, const std::filesystem::path& dir) {
  RunOptions o;
  o.headless = true;
  o.scene = scene;
  o.frames = replay_option(script, "--frames", -1);
  o.seed = static_cast<uint64_t>(replay_option(script, "--seed", 1));
  o.width = width;
  o.height = height;
  o.screen_given = true;
  o.input_file = script.string();
  const std::string size = std::to_string(width) + "x" + std::to_string(height);
  o.dump_file = (dir / (size + ".json")).string();
  o.data_dir = (dir / size).string();
  if (o.frames <= 0) {
    ADD_FAILURE() << script << " names no --frames";
    return Json::array();
  }
  if (run_headless(o) != 0) {
    ADD_FAILURE() << script << " did not play on " << size;
    return Json::array();
  }
  std::ifstream in(o.dump_file);
  return Json::parse(in);
}

/// Every warning and error line the dumps logged, as "level: text".
inline std::vector<std::string> logged_troubles(const Json& dumps) {
  std::vector<std::string> troubles;
  for (const auto& dump : dumps) {
    for (const auto& line : dump["log"]) {
      if (line["level"] == "error" || line["level"] == "warning")
        troubles.push_back(line["level"].get<std::string>() + ": " + line["text"].dump());
    }
  }
  return troubles;
}

/// The dumped object of that name, or null.
inline const Json& dumped_object(const Json& dump, std::string_view name) {
  for (const auto& o : dump["objects"]) {
    if (o["name"] == name) return o;
  }
  static const Json none;
  return none;
}
/// Whether the object exists and is active in the hierarchy.
inline bool dumped_shown(const Json& dump, std::string_view name) {
  const Json& o = dumped_object(dump, name);
  return o.is_object() && o.value("activeInHierarchy", false);
}
/// The text of the object's UI label, empty when it has none.
inline std::string dumped_text(const Json& dump, std::string_view name) {
  const Json& o = dumped_object(dump, name);
  return o.is_object() ? o["components"]["Text"].value("text", "") : "";
}

/// One kept script and what its last dump must show.
struct ReplayCase {
  std::string file;
  std::function<void(const Json& last)> check;
};
inline void PrintTo(const ReplayCase& c, std::ostream* os) { *os << c.file; }

/// A case's test name: its file's name without the extension and the underscores.
inline std::string ReplayName(const ::testing::TestParamInfo<ReplayCase>& info) {
  std::string name = info.param.file.substr(0, info.param.file.find('.'));
  std::erase(name, '_');
  return name;
}

/// Plays the cases of a folder of kept scripts, with a scratch directory for their files.
class ReplayTest : public ::testing::TestWithParam<ReplayCase> {
 protected:
  TempDir dir_;
};

}  // namespace pa::testing
