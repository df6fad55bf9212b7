// The file-backed store: values survive reopening, a killed writer leaves a sound store, and a
// damaged file is moved aside and replaced.
#include "engine/prefs/sqlite_storage.h"

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "support/temp_dir.h"

namespace pa {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

TEST(SqliteStore, ValuesSurviveReopening) {
  TempDir dir;
  const fs::path file = dir / "nested/data/prefs.sqlite";
  // Text that would change the statement if it were spliced into SQL.
  const std::string hostile = "x'); DROP TABLE prefs; --";
  {
    PreferenceStore store(file);
    ASSERT_TRUE(store.persistent());
    store.set_int("hiscore", 2147483647);
    store.set_int("totalcoin", -12);
    store.set_float("soundvol", 0.1f);
    store.set_string("sworduse", "sword2");
    store.set_string(hostile, hostile);
    store.set_string("empty", "");
    store.set_int("retyped", 1);
    ASSERT_TRUE(store.flush());
    store.set_string("retyped", "now text");  // left to the destructor's flush
  }
  PreferenceStore again(file);
  EXPECT_EQ(again.get_int("hiscore"), 2147483647);
  EXPECT_EQ(again.get_int("totalcoin"), -12);
  EXPECT_EQ(again.get_float("soundvol"), 0.1f) << "floats come back bit for bit";
  EXPECT_EQ(again.get_string("sworduse"), "sword2");
  EXPECT_EQ(again.get_string(hostile), hostile);
  EXPECT_TRUE(again.has_key("empty"));
  EXPECT_EQ(again.get_string("retyped"), "now text");
  EXPECT_EQ(again.get_int("retyped"), 0);
}

TEST(SqliteStore, WritesOfEachFrameAreCommittedAtTheEndOfTheFrame) {
  TempDir dir;
  World world;
  auto& store = world.add_service<PreferenceStore>(dir / "prefs.sqlite");
  store.set_int("hiscore", 1);
  world.frame(1.0f / 60);
  // A second reader sees the committed frame while the first store stays open.
  PreferenceStore reader(dir / "prefs.sqlite");
  EXPECT_EQ(reader.get_int("hiscore"), 1);
}

// The child plays frames that each write three related values; the parent kills it while it
// runs, then checks the store opens, no frame was half-written, and no reported frame was lost.
TEST(SqliteStore, AProcessKilledWhileWritingLeavesASoundStore) {
  TempDir dir;
  const fs::path file = dir / "prefs.sqlite";
  for (int round = 0; round < 3; ++round) {
    int pipe_fds[2];
    ASSERT_EQ(pipe(pipe_fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipe_fds[0]);
      World w;
      auto& store = w.add_service<PreferenceStore>(file);
      for (int frame = store.get_int("frame") + 1;; ++frame) {
        store.set_int("frame", frame);
        store.set_string("label", "frame " + std::to_string(frame));
        store.set_float("half", frame * 0.5f);
        w.frame(1.0f / 60);  // commits at the end of the frame
        if (write(pipe_fds[1], &frame, sizeof frame) != sizeof frame) _exit(1);
      }
    }
    close(pipe_fds[1]);
    int committed = 0, reported = 0;
    // Let it run through a varying number of frames before the kill.
    for (int n = 0; n < 40 + round * 70 && read(pipe_fds[0], &reported, sizeof reported) > 0; ++n)
      committed = reported;
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(pipe_fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status));

    LogCapture log;
    PreferenceStore store(file);
    EXPECT_TRUE(store.persistent());
    EXPECT_EQ(log.count(LogLevel::error), 0);
    const int frame = store.get_int("frame");
    EXPECT_GE(frame, committed) << "a committed frame was lost";
    EXPECT_EQ(store.get_string("label"), "frame " + std::to_string(frame));
    EXPECT_EQ(store.get_float("half"), frame * 0.5f);
  }
}

void write_file(const fs::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary) << bytes;
}

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A store of real size, so a cut leaves pages missing.
void make_large_store(const fs::path& file) {
  PreferenceStore store(file);
  for (int i = 0; i < 400; ++i)
    store.set_string("key" + std::to_string(i), std::string(200, static_cast<char>('a' + i % 26)));
}

struct Damage {
  const char* name;
  void (*apply)(const fs::path& file);
};

class DamagedStore : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedStore, IsMovedAsideLoggedAndReplacedByAnEmptyStore) {
  TempDir dir;
  const fs::path file = dir / "prefs.sqlite";
  GetParam().apply(file);
  const std::string damaged_bytes = read_file(file);

  LogCapture log;
  {
    PreferenceStore store(file);
    EXPECT_TRUE(store.persistent());
    EXPECT_FALSE(store.has_key("key1"));
    ASSERT_EQ(log.count(LogLevel::error, file.string()), 1) << "the error names the file";
    EXPECT_EQ(log.records()[0].module, "prefs");
    store.set_int("hiscore", 3);
  }
  EXPECT_TRUE(read_file(dir / "prefs.sqlite.damaged-1") == damaged_bytes) << "kept as found";
  PreferenceStore replaced(file);
  EXPECT_EQ(replaced.get_int("hiscore"), 3) << "the new store works";
  EXPECT_EQ(log.count(LogLevel::error), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedStore,
    ::testing::Values(Damage{"truncated",
                             [](const fs::path& f) {
                               make_large_store(f);
                               fs::resize_file(f, fs::file_size(f) / 2);
                             }},
                      Damage{"garbage",
                             [](const fs::path& f) {
                               std::string junk;
                               for (int i = 0; i < 8192; ++i)
                                 junk += static_cast<char>((i * 7919) % 251);
                               write_file(f, junk);
                             }},
                      Damage{"foreign_layout",
                             [](const fs::path& f) {
                               // A sound database whose prefs table lacks the unique key.
                               sqlite3* db = nullptr;
                               sqlite3_open(f.c_str(), &db);
                               sqlite3_exec(db,
                                            "CREATE TABLE prefs (key TEXT, type INTEGER, value)",
                                            nullptr, nullptr, nullptr);
                               sqlite3_close(db);
                             }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SqliteStore, ASecondDamagedFileDoesNotOverwriteTheFirst) {
  TempDir dir;
  const fs::path file = dir / "prefs.sqlite";
  LogCapture log;
  write_file(file, std::string(4096, 'x'));
  { PreferenceStore store(file); }
  write_file(file, std::string(4096, 'y'));
  { PreferenceStore store(file); }
  EXPECT_TRUE(read_file(dir / "prefs.sqlite.damaged-1") == std::string(4096, 'x'));
  EXPECT_TRUE(read_file(dir / "prefs.sqlite.damaged-2") == std::string(4096, 'y'));
}

TEST(SqliteStore, AnUnusableLocationGivesAMemoryStoreAndAnError) {
  TempDir dir;
  write_file(dir / "not-a-dir", "");
  LogCapture log;
  PreferenceStore store(dir / "not-a-dir/prefs.sqlite");
  EXPECT_FALSE(store.persistent());
  EXPECT_EQ(log.count(LogLevel::error, "not-a-dir"), 1);
  store.set_int("coin", 4);
  EXPECT_EQ(store.get_int("coin"), 4);
}

}  // namespace
}  // namespace pa
