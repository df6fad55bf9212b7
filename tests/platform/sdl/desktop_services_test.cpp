// The desktop opens an address with the system's opener: one argument, no shell in between,
// and without taking the wait for the process's other children.
#include "platform/sdl/desktop_services.h"

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/core/log.h"
#include "support/temp_dir.h"

namespace pa {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

/// Waits for the opener a test started to have made its file, so nothing is still being
/// written in the test's folder when the folder goes.
bool appears_within_seconds(const fs::path& p, int seconds) {
  for (int i = 0; i < seconds * 100 && !fs::exists(p); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return fs::exists(p);
}

TEST(DesktopServices, PassTheAddressAsOneUninterpretedArgument) {
  TempDir scratch;
  DesktopServices services("touch");  // creates a file named exactly by its argument
  const fs::path address = scratch / "page;touch pwned $(touch pwned2) 'x'";
  services.open_address(address.string());
  ASSERT_TRUE(appears_within_seconds(address, 5));
  EXPECT_FALSE(fs::exists(scratch / "pwned"));
  EXPECT_FALSE(fs::exists("pwned"));
  EXPECT_FALSE(fs::exists("pwned2"));
}

TEST(DesktopServices, LeaveTheWaitForOtherChildrenAlone) {
  TempDir scratch;
  DesktopServices services("touch");
  services.open_address((scratch / "opened").string());
  services.open_address((scratch / "again").string());  // reaps what has ended, waits for none
  pid_t child = fork();
  if (child == 0) _exit(7);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child) << "the exit status of our own child is kept";
  EXPECT_EQ(WEXITSTATUS(status), 7);
  EXPECT_TRUE(appears_within_seconds(scratch / "opened", 5));
  EXPECT_TRUE(appears_within_seconds(scratch / "again", 5));
}

TEST(DesktopServices, SayWhenTheOpenerCannotStart) {
  LogCapture log;
  DesktopServices services("/nonexistent/opener");
  services.open_address("https://example.org/");
  EXPECT_EQ(log.count(LogLevel::warning, "could not start /nonexistent/opener"), 1);
}

}  // namespace
}  // namespace pa
