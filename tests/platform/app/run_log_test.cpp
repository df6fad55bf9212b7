/*
 * Checks where log lines go during a run: which level reaches the terminal for each mix of
 * headless and log file, and what a FileLog writes to its file and to stderr. The first test only
 * asks for the level; the second logs real messages and compares both outputs exactly.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/temp_dir.h"

#include "platform/app/run_setup.h"

namespace pa {
namespace {

// Reads the whole file as one string. A file that cannot be opened gives an empty string, so a
// comparison fails instead of throwing.
std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(RunLog, TerminalLevelByKindOfRun) {
  struct Case {
    bool headless;
    std::string log_file;
    std::optional<LogLevel> expected;
  };
  // Only a headless run with a log file gets no level at all, meaning the terminal stays silent. A
  // window run shows warnings whether or not a file is named.
  const Case cases[] = {
      {false, "", LogLevel::warning},
      {false, "run.log", LogLevel::warning},
      {true, "", LogLevel::info},
      {true, "run.log", std::nullopt},
  };
  for (const Case& c : cases) {
    RunOptions o;
    o.headless = c.headless;
    o.log_file = c.log_file;
    EXPECT_EQ(terminal_log_level(o), c.expected) << c.headless << " " << c.log_file;
  }
}

TEST(RunLog, WindowKeepsInformationInTheFileAndShowsWarningsOnTheTerminal) {
  pa::testing::TempDir dir;
  const auto path = dir.path() / "run.log";
  ::testing::internal::CaptureStderr();
  {
    // The inner scope ends the FileLog's life before its file is read and before the captured
    // stderr is collected.
    FileLog routed(path.string(), LogLevel::warning);
    log::info("road", "tile handed over");
    log::warning("audio", "no sound device");
  }
  const std::string terminal = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(terminal, "[warning] audio: no sound device\n");
  EXPECT_EQ(read_file(path), "[info] road: tile handed over\n[warning] audio: no sound device\n");
}

}  // namespace
}  // namespace pa
