// Opening addresses: recorded in tests and headless runs, otherwise handed to the opener as one
// argument with no shell in between.
#include "engine/app/app_services.h"

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"

namespace pa {
namespace {

namespace fs = std::filesystem;

TEST(OpenUrl, IsOnlyRecordedWhileRecording) {
  AppServices app;
  LogCapture log;
  // Nothing can be run from this path, so a start attempted despite recording would fail; the test
  // takes zero warnings as the sign that none was tried.
  app.set_opener("/nonexistent/opener");
  app.open_url("market://details?id=com.VOLKERNA.morvik");
  EXPECT_EQ(app.opened_urls(),
            (std::vector<std::string>{"market://details?id=com.VOLKERNA.morvik"}));
  EXPECT_EQ(log.count(LogLevel::warning), 0) << "no opener was started";
}

struct Scratch {
  fs::path dir;
  Scratch() {
    // mkdtemp overwrites the six X's in place with a unique suffix, so it needs a writable string.
    std::string pattern = (fs::temp_directory_path() / "pa-app-XXXXXX").string();
    dir = mkdtemp(pattern.data());
  }
  ~Scratch() { fs::remove_all(dir); }
};

// The opener works in its own process, so its file may appear after open_url has returned. With
// seconds = 5 this polls up to 500 times, 10 ms apart; the final check catches a file made during
// the last sleep.
bool appears_within_seconds(const fs::path& p, int seconds) {
  for (int i = 0; i < seconds * 100 && !fs::exists(p); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return fs::exists(p);
}

TEST(OpenUrl, PassesTheAddressAsOneUninterpretedArgument) {
  Scratch scratch;
  AppServices app;
  app.set_recording(false);
  app.set_opener("touch");  // creates a file named exactly by its argument
  // A shell would cut this at the semicolon and expand $(...), leaving pwned or pwned2 behind.
  // Passed as one argument, it is just an odd file name.
  const fs::path address = scratch.dir / "page;touch pwned $(touch pwned2) 'x'";
  app.open_url(address.string());
  // The wait has to come first: missing pwned files prove something only once the opener has run.
  ASSERT_TRUE(appears_within_seconds(address, 5));
  EXPECT_FALSE(fs::exists(scratch.dir / "pwned"));
  EXPECT_FALSE(fs::exists("pwned"));
  EXPECT_FALSE(fs::exists("pwned2"));
}

TEST(OpenUrl, RefusesAnAddressThatReadsAsAnOption) {
  AppServices app;
  LogCapture log;
  app.set_recording(false);
  app.set_opener("/nonexistent/opener");
  app.open_url("--help");
  app.open_url("");
  EXPECT_EQ(log.count(LogLevel::warning, "refused"), 2);
}

TEST(OpenUrl, AFrontEndsOpenerGetsTheAddressInsteadOfAProgram) {
  AppServices app;
  app.set_recording(false);
  app.set_opener("/nonexistent/opener");
  std::vector<std::string> handed;
  app.set_url_opener([&](const std::string& address) { handed.push_back(address); });
  app.open_url("privacy.html");
  app.open_url("-x");  // refused before any opener sees it
  EXPECT_EQ(handed, std::vector<std::string>{"privacy.html"});
}

TEST(OpenUrl, LeavesTheWaitForOtherChildrenAlone) {
  Scratch scratch;
  AppServices app;
  app.set_recording(false);
  app.set_opener("touch");
  app.open_url((scratch.dir / "opened").string());
  pid_t child = fork();
  // _exit skips the exit handlers and stream flushing that the child inherited from the test
  // process.
  if (child == 0) _exit(7);
  int status = 0;
  // waitpid would fail here if open_url had caused this child to be reaped elsewhere, for instance
  // by a wait for whichever child ends first.
  ASSERT_EQ(waitpid(child, &status, 0), child) << "the exit status of our own child is kept";
  EXPECT_EQ(WEXITSTATUS(status), 7);
}

TEST(QuitAndScreenSleep, AreFlagsTheFrontEndReads) {
  AppServices app;
  EXPECT_FALSE(app.quit_requested());
  app.request_quit();
  EXPECT_TRUE(app.quit_requested());
  app.set_screen_sleep(false);
  EXPECT_FALSE(app.screen_sleep_allowed());
}

}  // namespace
}  // namespace pa
