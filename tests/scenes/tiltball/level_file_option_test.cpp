// --level-file: a level file that is not packed plays as the run's level, through a restart as
// well, and one that cannot be played is refused before the run, its problems printed with the
// file and the place, as the packed files' are.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/levels/level_manager.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "game/common/vocabulary.h"
#include "platform/app/run_setup.h"
#include "support/temp_dir.h"

namespace pa::testing {
namespace {

std::filesystem::path solution(const std::string& name) {
  return std::filesystem::path(__FILE__).parent_path() / "solutions" / (name + ".txt");
}

std::string Write(const TempDir& dir, const std::string& name, const std::string& text) {
  const std::string path = (dir / name).string();
  std::ofstream(path) << text;
  return path;
}

std::string Packed(std::string_view level) {
  return std::string(*resources::find("levels/" + std::string(level) + ".json"));
}

TEST(LevelFileOption, AFileThatIsNotPackedPlaysAsTheRunsLevelThroughARestart) {
  TempDir dir;
  RunOptions options;
  options.headless = true;
  options.level_file = Write(dir, "trial.json", Packed("1-1"));
  options.input_file = solution("1-1").string();
  PreparedRun run;
  ASSERT_TRUE(prepare_run(options, run));
  World& w = *run.world;
  const int frames = scripted_frame_count(options, run.script);
  for (int frame = 0; frame < frames; ++frame) {
    run.script.apply(w, frame, [](const std::string&) {});
    w.frame(1.0f / options.fps);
  }
  EXPECT_EQ(levels().current_level_name(), "trial.json");
  EXPECT_TRUE(levels().profile().get_bool("trial.json", profile::star_3))
      << "1-1's solution finishes its copy with three stars";
  EXPECT_FALSE(levels().profile().is_completed("1-1"));
  w.send_message(*w.find(name::gameman), "Restartbut");
  for (int frame = 0; frame < 3; ++frame) w.frame(1.0f / options.fps);
  const SceneObject* root = w.find("levelfile");
  ASSERT_NE(root, nullptr) << "the file's level is built again";
  EXPECT_TRUE(root->active_in_hierarchy());
  EXPECT_EQ(levels().current_level_name(), "trial.json");
}

TEST(LevelFileOption, AFileThatCannotBePlayedIsRefusedWithItsProblems) {
  TempDir dir;
  std::string broken = Packed("1-1");
  broken.replace(broken.find("\"par\""), 5, "\"parr\"");
  mkdir((dir / "folder.json").c_str(), 0755);
  struct Case {
    std::string path;
    std::string says;
  };
  const Case cases[] = {
      {Write(dir, "unknown.json", broken),
       "unknown.json: /parr: unknown element \"parr\"; expected one of"},
      {Write(dir, "cut.json", "{\"par\": 5,"), "cut.json: line 1, column 11: is not valid JSON"},
      {Write(dir, "big.json", std::string(70000, ' ')), "more than the 65536 bytes it may hold"},
      {(dir / "folder.json").string(), "is a folder, not a file"},
      {(dir / "missing.json").string(), "cannot read level file"},
      {Write(dir, "1-1", Packed("1-1")), "has the name of a configured level"},
  };
  for (const Case& c : cases) {
    RunOptions options;
    options.headless = true;
    options.level_file = c.path;
    PreparedRun run;
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(prepare_run(options, run)) << c.path;
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(printed.find(c.says), std::string::npos) << c.path << ":\n" << printed;
  }
}

}  // namespace
}  // namespace pa::testing
