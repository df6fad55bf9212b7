// Two runs of the game on one data folder: the first writes it, the second reads it and writes
// nothing, and a lock left by a run that was killed is taken by the next.
#include "engine/prefs/data_folder_lock.h"

#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "support/temp_dir.h"

extern char** environ;

namespace pa {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

TEST(DataFolder, ASecondStoreOnAFolderInUseReadsItAndWritesNothing) {
  TempDir dir;
  const fs::path file = dir / "prefs.sqlite";
  LogCapture log;
  {
    PreferenceStore first(file);
    first.set_int("totalcoin", 530);
    ASSERT_TRUE(first.flush());
    {
      PreferenceStore second(file);
      EXPECT_EQ(log.count(LogLevel::warning, dir.path().string() + " is in use by another run"), 1);
      EXPECT_TRUE(log.contains("process " + std::to_string(getpid())));
      EXPECT_EQ(second.get_int("totalcoin"), 530) << "it plays with the saved values";
      second.set_int("totalcoin", 9);
      second.set_int("power1", 9);
      EXPECT_FALSE(second.flush());
    }
    first.set_int("totalcoin", 531);
    EXPECT_TRUE(first.flush());
  }
  PreferenceStore after(file);
  EXPECT_EQ(after.get_int("totalcoin"), 531) << "the second never wrote over the first";
  EXPECT_FALSE(after.has_key("power1"));
  after.set_int("power1", 3);
  EXPECT_TRUE(after.flush()) << "the lock went with the first";
}

// The run holding the folder is killed; the next one takes the folder over at once.
TEST(DataFolder, ALockLeftByAKilledRunIsTakenOver) {
  TempDir dir;
  const fs::path file = dir / "prefs.sqlite";
  auto* ready =
      static_cast<std::atomic<int>*>(mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE,
                                          MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(ready, MAP_FAILED);
  ready->store(0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    PreferenceStore store(file);
    store.set_int("totalcoin", 530);
    store.flush();
    ready->store(1);
    for (;;) pause();
  }
  while (ready->load() == 0) usleep(1000);
  {
    LogCapture log;
    PreferenceStore meanwhile(file);
    EXPECT_TRUE(log.contains("process " + std::to_string(child)));
    EXPECT_EQ(meanwhile.get_int("totalcoin"), 530);
    meanwhile.set_int("totalcoin", 1);
    EXPECT_FALSE(meanwhile.flush());
  }
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  munmap(ready, sizeof(std::atomic<int>));
  LogCapture log;
  {
    PreferenceStore next(file);
    EXPECT_EQ(log.count(LogLevel::warning, "in use"), 0);
    EXPECT_EQ(next.get_int("totalcoin"), 530);
    next.set_int("totalcoin", 531);
    EXPECT_TRUE(next.flush());
  }
  EXPECT_EQ(PreferenceStore(file).get_int("totalcoin"), 531);
}

// A program the game starts (a browser for a link) must not keep the folder after the game ends.
TEST(DataFolder, WhatTheGameStartsDoesNotHoldTheFolder) {
  TempDir dir;
  const fs::path file = dir / "prefs.sqlite";
  pid_t sleeper = 0;
  {
    PreferenceStore store(file);
    store.set_int("totalcoin", 530);
    char sleep_path[] = "/bin/sleep", seconds[] = "5";
    char* argv[] = {sleep_path, seconds, nullptr};
    ASSERT_EQ(posix_spawn(&sleeper, sleep_path, nullptr, nullptr, argv, environ), 0);
  }
  LogCapture log;
  {
    PreferenceStore next(file);
    next.set_int("totalcoin", 531);
    EXPECT_TRUE(next.flush());
  }
  EXPECT_EQ(log.count(LogLevel::warning, "in use"), 0);
  kill(sleeper, SIGKILL);
  waitpid(sleeper, nullptr, 0);
}

TEST(DataFolder, TheLockBelongsToTheOpenFileNotToTheProcess) {
  TempDir dir;
  std::unique_ptr<DataFolderLock> first, second;
  std::string holder;
  EXPECT_EQ(DataFolderLock::take(dir / "lock", first, holder), DataFolderLock::Outcome::taken);
  EXPECT_EQ(DataFolderLock::take(dir / "lock", second, holder), DataFolderLock::Outcome::held);
  EXPECT_EQ(holder, "process " + std::to_string(getpid()));
  first.reset();
  EXPECT_EQ(DataFolderLock::take(dir / "lock", second, holder), DataFolderLock::Outcome::taken);
  EXPECT_EQ(DataFolderLock::take(dir / "missing/lock", first, holder),
            DataFolderLock::Outcome::unlockable);
}

}  // namespace
}  // namespace pa
