// The file-backed store: values survive reopening, a killed writer leaves a sound store, and a
// damaged file is moved aside and replaced.
#include "engine/prefs/sqlite/sqlite_storage.h"

#include <signal.h>
#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cfloat>
#include <chrono>
#include <climits>
#include <fstream>
#include <optional>
#include <set>
#include <thread>

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "engine/prefs/sqlite/store_check.h"
#include "faulty_vfs.h"
#include "store_kit.h"
#include "support/temp_dir.h"

namespace pa {
namespace {

namespace fs = std::filesystem;
using testing::exec;
using testing::FaultyVfs;
using testing::read_file;
using testing::TempDir;
using testing::write_file;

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

TEST(SqliteStore, ChangesReachTheFileWithinHalfASecondOfPlay) {
  TempDir dir;
  World world;
  auto& store = world.add_service<PreferenceStore>(dir / "prefs.sqlite");
  store.set_int("hiscore", 1);
  for (int i = 0; i < 31; ++i) world.frame(1.0f / 60);
  store.wait_for_commit();
  // A second reader sees the commit while the first store stays open.
  PreferenceStore reader(dir / "prefs.sqlite");
  EXPECT_EQ(reader.get_int("hiscore"), 1);
}

// SQLite's own checkpoint would sync after whichever commit makes the log long, on the frame
// path; the storage instead says when a sync is due, a sync starts the log again, and a log
// left to grow is still bounded.
TEST(SqliteStore, ASyncIsDueOnceTheLogHasGrownAndStartsTheLogAgain) {
  TempDir dir;
  std::unique_ptr<SqliteStorage> storage = SqliteStorage::open(dir / "prefs.sqlite");
  ASSERT_TRUE(storage && storage->writable());
  int commits = 0;
  PreferenceValue score = 0;
  const PreferenceItem item{"hiscore", &score};
  while (!storage->sync_due() && commits < 2 * SqliteStorage::kLogFramesBeforeSync) {
    score = ++commits;
    ASSERT_TRUE(storage->save(std::span(&item, 1)));
  }
  EXPECT_GE(commits, SqliteStorage::kLogFramesBeforeSync / 2) << "due far too early";
  EXPECT_LE(commits, SqliteStorage::kLogFramesBeforeSync) << "never due";
  storage->sync();
  EXPECT_FALSE(storage->sync_due());
  score = ++commits;
  ASSERT_TRUE(storage->save(std::span(&item, 1)));
  EXPECT_FALSE(storage->sync_due());
  // Left due, the log is folded by a commit once it is twice as long.
  int unsynced = 0;
  while (unsynced < 3 * SqliteStorage::kLogFramesBeforeSync) {
    score = ++commits;
    ASSERT_TRUE(storage->save(std::span(&item, 1)));
    if (++unsynced > SqliteStorage::kLogFramesBeforeSync && !storage->sync_due()) break;
  }
  EXPECT_LE(unsynced, 2 * SqliteStorage::kLogFramesBeforeSync + 1) << "the log grows unbounded";
  storage.reset();
  EXPECT_EQ(PreferenceStore(dir / "prefs.sqlite").get_int("hiscore"), commits);
}

// The child plays frames that each write three related values; the parent kills it at a moment
// that varies, then checks the store opens, no batch was half-written, and how much play was
// lost. The child posts each finished frame in memory shared with the parent, so the parent knows
// how far it got. A kill loses the play since the last batch was written (half a second, 30
// frames) and, when that batch went to the commit thread and is not yet written, the batch
// itself: two intervals at most. Rounds paced a frame a millisecond and unpaced ones vary which
// of the two the kill meets; on a busy machine either can.
TEST(SqliteStore, AProcessKilledWhilePlayingLosesAtMostHalfASecondAndLeavesASoundStore) {
  TempDir dir;
  const fs::path file = dir / "prefs.sqlite";
  auto* finished =
      static_cast<std::atomic<int>*>(mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE,
                                          MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(finished, MAP_FAILED);
  struct Round {
    useconds_t frame_pause;
    useconds_t kill_after;
  };
  constexpr int kMostFramesLost = 61;
  const Round rounds[] = {{1000, 25000}, {0, 3000},     {1000, 70000},
                          {0, 17000},    {1000, 45000}, {0, 31000}};
  for (const Round& round : rounds) {
    SCOPED_TRACE(round.kill_after);
    finished->store(-1);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      World w;
      auto& store = w.add_service<PreferenceStore>(file);
      for (int frame = store.get_int("frame") + 1;; ++frame) {
        store.set_int("frame", frame);
        store.set_string("label", "frame " + std::to_string(frame));
        store.set_float("half", frame * 0.5f);
        w.frame(1.0f / 60);  // commits when due
        finished->store(frame);
        if (round.frame_pause) usleep(round.frame_pause);
      }
    }
    while (finished->load() < 0) usleep(1000);
    usleep(round.kill_after);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    const int last = finished->load();

    LogCapture log;
    PreferenceStore store(file);
    EXPECT_TRUE(store.persistent());
    EXPECT_EQ(log.count(LogLevel::error), 0);
    const int frame = store.get_int("frame");
    EXPECT_LE(frame, last + 1);
    EXPECT_LE(last - frame, kMostFramesLost) << "too much play was lost";
    EXPECT_EQ(store.has_key("label"), frame > 0) << "the three values come as one";
    if (frame > 0) {
      EXPECT_EQ(store.get_string("label"), "frame " + std::to_string(frame));
    }
    EXPECT_EQ(store.get_float("half"), frame * 0.5f);
  }
  munmap(finished, sizeof(std::atomic<int>));
}

TEST(SqliteStore, ASwappedTypeIsReadByTheValueItHolds) {
  TempDir dir;
  const fs::path file = dir / "prefs.sqlite";
  { PreferenceStore(file).set_float("soundvol", 0.5f); }
  exec(file, "UPDATE prefs SET type = 2");
  LogCapture log;
  PreferenceStore store(file);
  EXPECT_EQ(store.get_float("soundvol"), 0.5f);
  EXPECT_EQ(log.count(LogLevel::error, "another type"), 1);
}

TEST(SqliteStore, ALogThatIsNotOursIsSetAsideWithoutReplayingIt) {
  TempDir dir;
  const fs::path file = dir / "prefs.sqlite";
  { PreferenceStore(file).set_int("totalcoin", 530); }
  // Another program's database, caught while its log still holds its last commit.
  const fs::path other = dir / "other.sqlite";
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(other.c_str(), &db), SQLITE_OK);
  sqlite3_exec(db,
               "PRAGMA journal_mode = WAL; CREATE TABLE notes (text);"
               "INSERT INTO notes VALUES ('hello')",
               nullptr, nullptr, nullptr);
  fs::copy_file(dir / "other.sqlite-wal", dir / "prefs.sqlite-wal");
  sqlite3_close(db);

  LogCapture log;
  {
    PreferenceStore store(file);
    EXPECT_EQ(store.get_int("totalcoin"), 530);
    EXPECT_EQ(log.count(LogLevel::error, "prefs.sqlite-wal"), 1);
    store.set_int("totalcoin", 531);
  }
  EXPECT_TRUE(fs::exists(dir / "prefs.sqlite-wal.foreign-1"));
  EXPECT_FALSE(fs::exists(dir / "prefs.sqlite.damaged-1"));
  EXPECT_FALSE(fs::exists(dir / "prefs.sqlite.foreign-1"));
  EXPECT_EQ(PreferenceStore(file).get_int("totalcoin"), 531);
}

// A rollback journal beside the store is never ours (the store keeps a log instead); rolled
// back, another database's journal would write its pages over the player's values.
TEST(SqliteStore, ARollbackJournalThatIsNotOursIsSetAsideUnplayed) {
  TempDir dir;
  const fs::path file = dir / "prefs.sqlite";
  {
    PreferenceStore store(file);
    for (int i = 0; i < 40; ++i) store.set_string("key" + std::to_string(i), std::string(90, 'v'));
    store.set_int("totalcoin", 530);
  }
  // Another program's database, caught in the middle of a transaction with its journal hot.
  const fs::path other = dir / "other.sqlite";
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(other.c_str(), &db), SQLITE_OK);
  sqlite3_exec(db,
               "CREATE TABLE notes (text); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
               "FROM n WHERE i < 200) INSERT INTO notes SELECT printf('%.100c', 'x') FROM n;"
               "PRAGMA cache_size = 1; BEGIN; UPDATE notes SET text = 'y';",
               nullptr, nullptr, nullptr);
  ASSERT_TRUE(fs::exists(dir / "other.sqlite-journal"));
  fs::copy_file(dir / "other.sqlite-journal", dir / "prefs.sqlite-journal");
  sqlite3_close(db);

  LogCapture log;
  PreferenceStore store(file);
  EXPECT_EQ(store.get_int("totalcoin"), 530);
  EXPECT_EQ(store.get_string("key7"), std::string(90, 'v'));
  EXPECT_EQ(log.count(LogLevel::error, "prefs.sqlite-journal"), 1);
  EXPECT_TRUE(fs::exists(dir / "prefs.sqlite-journal.foreign-1"));
  EXPECT_FALSE(fs::exists(dir / "prefs.sqlite.damaged-1"));
}

int pragma(const fs::path& file, const std::string& name) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, ("PRAGMA " + name).c_str(), -1, &s, nullptr);
  const int value = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : -1;
  sqlite3_finalize(s);
  sqlite3_close(db);
  return value;
}

// Stores written before rows carried seals: with or without the id, with the 4 KiB pages of the
// earliest builds, holding values beyond the game's range or of another class than their type
// (written by another tool). Each is adopted: every value kept, read as what its type says it
// is, the file rewritten with seals and marked, its page size kept.
struct FirstLayoutStore {
  const char* name;
  std::string header;  ///< pragmas before the table
  std::string rows;    ///< the VALUES of the rows
  std::vector<std::pair<std::string, PreferenceValue>> read;
  int warnings_or_errors = 0;
  bool set_aside = false;  ///< as written by something else than this game, for a look later
};

void PrintTo(const FirstLayoutStore& c, std::ostream* out) { *out << c.name; }

class FirstLayout : public ::testing::TestWithParam<FirstLayoutStore> {};

TEST_P(FirstLayout, IsAdoptedWithEveryValueAndRewrittenWithSeals) {
  const FirstLayoutStore& c = GetParam();
  TempDir dir;
  const fs::path file = dir / "prefs.sqlite";
  exec(file, "PRAGMA page_size = 4096; PRAGMA journal_mode = WAL;" + c.header +
                 std::string(kFirstPrefsSchema) + "; INSERT INTO prefs VALUES " + c.rows);
  LogCapture log;
  {
    PreferenceStore store(file);
    for (const auto& [key, value] : c.read) {
      SCOPED_TRACE(key);
      std::optional<PreferenceValue> found;
      const std::string& wanted = key;
      store.for_each_entry([&](std::string_view k, const PreferenceValue& v) {
        if (k == wanted) found = v;
      });
      EXPECT_EQ(found, value);
    }
    store.set_string("sworduse", "sword2");
  }
  EXPECT_EQ(log.count(LogLevel::error) + log.count(LogLevel::warning), c.warnings_or_errors);
  EXPECT_EQ(pragma(file, "application_id"), kStoreApplicationId);
  EXPECT_EQ(pragma(file, "user_version"), kStoreVersion);
  EXPECT_EQ(fs::exists(dir / "prefs.sqlite.damaged-1"), c.set_aside);
  if (!c.set_aside) {
    EXPECT_EQ(pragma(file, "page_size"), 4096) << "the file keeps its pages";
  }
  log.clear();
  PreferenceStore again(file);
  for (const auto& [key, value] : c.read) EXPECT_TRUE(again.has_key(key)) << key;
  EXPECT_EQ(again.get_string("sworduse"), "sword2");
  EXPECT_EQ(log.count(LogLevel::error) + log.count(LogLevel::warning), 0) << "sound since";
}

INSTANTIATE_TEST_SUITE_P(
    Stores, FirstLayout,
    ::testing::Values(
        FirstLayoutStore{
            "without_the_id",
            "",
            "('totalcoin', 0, 530), ('soundvol', 1, 0.5), ('sworduse', 2, 'sword1')",
            {{"totalcoin", 530}, {"soundvol", 0.5f}, {"sworduse", std::string("sword1")}}},
        FirstLayoutStore{"marked",
                         "PRAGMA application_id = " + std::to_string(kStoreApplicationId) +
                             "; PRAGMA user_version = 1;",
                         "('totalcoin', 0, 530)",
                         {{"totalcoin", 530}}},
        // Values an older build or another tool stored beyond what the game's types hold.
        FirstLayoutStore{
            "values_beyond_the_range",
            "",
            "('big', 0, 9000000000), ('low', 0, -9000000000), ('huge', 1, 1e300), "
            "('tiny', 1, -1e300)",
            {{"big", INT_MAX}, {"low", INT_MIN}, {"huge", FLT_MAX}, {"tiny", -FLT_MAX}}},
        // A best score stored as text: read as the number it is, never as text the game
        // reads as 0 and then overwrites; logged, as the file is set aside first.
        FirstLayoutStore{"values_of_another_class",
                         "",
                         "('hiscore', 0, '98765'), ('soundvol', 1, 1), ('power1', 0, 20.0)",
                         {{"hiscore", 98765}, {"soundvol", 1.0f}, {"power1", 20}},
                         2,
                         true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SqliteStore, ANewerVersionsStoreIsReadButNeverChanged) {
  TempDir dir;
  const fs::path file = dir / "prefs.sqlite";
  { PreferenceStore(file).set_int("totalcoin", 530); }
  exec(file, "PRAGMA user_version = 99");
  const std::string bytes = read_file(file);
  LogCapture log;
  {
    PreferenceStore store(file);
    EXPECT_EQ(store.get_int("totalcoin"), 530);
    store.set_int("totalcoin", 1);
    EXPECT_FALSE(store.flush());
  }
  EXPECT_TRUE(read_file(file) == bytes);
  EXPECT_EQ(log.count(LogLevel::warning, "newer version"), 1);
}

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

// A pipe, a folder or a device at the store's path is left alone: the run neither waits on it
// (opening a pipe blocks until something writes to it) nor moves it aside.
TEST(SqliteStore, WhatIsNotAFileAtThePathIsLeftAloneAndNeverWaitedFor) {
  for (const char* kind : {"pipe", "folder", "device"}) {
    TempDir dir;
    const fs::path file = dir / "prefs.sqlite";
    const std::string_view made = kind;
    if (made == "pipe") {
      ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    } else if (made == "folder") {
      fs::create_directory(file);
    } else {
      fs::create_symlink("/dev/zero", file);
    }
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      alarm(10);
      LogCapture log;
      PreferenceStore store(file);
      store.set_int("totalcoin", 3);
      if (store.flush() || store.flush()) _exit(11);
      if (store.get_int("totalcoin") != 3) _exit(12);
      if (log.count(LogLevel::error, "could not read it") != 1) _exit(13);
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << kind << ": the store waited on it";
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << kind << ": 11 a write reported done, 12 change lost, 13 logs";
    EXPECT_EQ(fs::symlink_status(file).type() == fs::file_type::fifo, made == "pipe");
    EXPECT_FALSE(fs::exists(dir / "prefs.sqlite.damaged-1")) << kind;
  }
}

// Trouble that is not the file's fault: the file is left as it is, what can be read is used,
// changes wait in memory, and writing resumes once the trouble is over.
class StoreTrouble : public ::testing::Test {
 protected:
  void SetUp() override {
    PreferenceStore store(file);
    store.set_int("totalcoin", 530);
    store.set_float("soundvol", 0.5f);
  }
  bool MovedAside() const {
    return fs::exists(dir / "prefs.sqlite.damaged-1") || fs::exists(dir / "prefs.sqlite.foreign-1");
  }
  int StoredCoins() const { return PreferenceStore(file).get_int("totalcoin"); }

  TempDir dir;
  const fs::path file = dir / "prefs.sqlite";
};

TEST_F(StoreTrouble, AFileThatCannotBeOpenedIsLeftAloneAndItsValuesAreTakenOnceItCanBe) {
  LogCapture log;
  std::optional<FaultyVfs> vfs(std::in_place);
  vfs->refuse_open = true;  // as with too many open files
  {
    PreferenceStore store(file);
    EXPECT_TRUE(store.persistent());
    EXPECT_FALSE(MovedAside());
    store.set_int("totalcoin", 1);  // the run knew nothing of the saved coins
    store.set_int("power1", 2);
    EXPECT_FALSE(store.flush());
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(log.count(LogLevel::error), 1) << "logged once";
    vfs.reset();
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(store.get_int("totalcoin"), 530) << "the saved coins are not written over";
  }
  PreferenceStore after(file);
  EXPECT_EQ(after.get_int("totalcoin"), 530);
  EXPECT_EQ(after.get_int("power1"), 2);
  EXPECT_EQ(after.get_float("soundvol"), 0.5f);
}

TEST_F(StoreTrouble, AReadOnlyFileIsReadAndWrittenOnceItIsWritableAgain) {
  LogCapture log;
  std::optional<FaultyVfs> vfs(std::in_place);
  vfs->read_only = true;
  {
    PreferenceStore store(file);
    EXPECT_EQ(store.get_int("totalcoin"), 530);
    store.set_int("totalcoin", 531);
    EXPECT_FALSE(store.flush());
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(log.count(LogLevel::error), 1) << "logged once";
    vfs.reset();
    EXPECT_TRUE(store.flush());
  }
  EXPECT_FALSE(MovedAside());
  EXPECT_EQ(StoredCoins(), 531);
  EXPECT_EQ(log.count(LogLevel::info, "works again"), 1);
}

// A store of the first layout that cannot be written at start is rewritten with seals only once
// it can be, with every row it holds.
TEST_F(StoreTrouble, AStoreOfTheFirstLayoutReadOnlyAtStartKeepsEveryValueWhenRewritten) {
  fs::remove(file);
  exec(file, "PRAGMA journal_mode = WAL;" + std::string(kFirstPrefsSchema) +
                 "; INSERT INTO prefs VALUES ('totalcoin', 0, 530), ('soundvol', 1, 0.5)");
  std::optional<FaultyVfs> vfs(std::in_place);
  vfs->read_only = true;
  {
    PreferenceStore store(file);
    EXPECT_EQ(store.get_int("totalcoin"), 530);
    store.set_int("power1", 3);
    EXPECT_FALSE(store.flush());
    vfs.reset();
    EXPECT_TRUE(store.flush());
  }
  PreferenceStore after(file);
  EXPECT_EQ(after.get_int("totalcoin"), 530);
  EXPECT_EQ(after.get_float("soundvol"), 0.5f);
  EXPECT_EQ(after.get_int("power1"), 3);
}

// A real read-only folder, where SQLite cannot make the log's index: permissions bind only an
// unprivileged user, so a privileged test runs the store in a child as one.
TEST_F(StoreTrouble, AReadOnlyFolderIsReadAndItsChangesWaitInMemory) {
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec |
                                  fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (getuid() == 0 && setuid(65534) != 0) _exit(10);
    LogCapture log;
    PreferenceStore store(file);
    if (store.get_int("totalcoin") != 530) _exit(11);
    store.set_int("totalcoin", 531);
    if (store.flush() || store.flush()) _exit(12);
    if (store.get_int("totalcoin") != 531) _exit(13);
    if (log.count(LogLevel::error) != 1) _exit(14);
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  fs::permissions(dir.path(), fs::perms::owner_all);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "10 no user to run as, 11 values not read, "
                                       "12 a write reported done, 13 change lost, 14 logs";
  EXPECT_FALSE(MovedAside());
  EXPECT_EQ(StoredCoins(), 530);
}

// A file that was read-only for a while: SQLite gives the log and its index the file's mode, so
// the runs meanwhile leave them read-only beside it. Once the file is writable again, so is the
// store: at the next start, and during a ride when the file is made writable mid-way.
TEST_F(StoreTrouble, AStoreOnceReadOnlyIsWrittenAgainOnceTheFileIsWritable) {
  if (getuid() == 0) {
    ASSERT_EQ(chown(dir.path().c_str(), 65534, 65534), 0);
    for (const auto& entry : fs::directory_iterator(dir.path()))
      ASSERT_EQ(chown(entry.path().c_str(), 65534, 65534), 0);
  }
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (getuid() == 0 && setuid(65534) != 0) _exit(10);
    const auto read_only = [&](bool yes) { chmod(file.c_str(), yes ? 0444 : 0644); };
    read_only(true);
    {
      PreferenceStore store(file);
      store.set_int("totalcoin", 531);
      if (store.flush()) _exit(11);
    }
    read_only(false);
    {
      PreferenceStore store(file);
      store.set_int("totalcoin", 532);
      if (!store.flush()) _exit(12);
    }
    read_only(true);
    LogCapture log;
    PreferenceStore store(file);
    store.set_int("totalcoin", 533);
    if (store.flush()) _exit(13);
    read_only(false);
    if (!store.flush()) _exit(14);
    if (log.count(LogLevel::info, "works again") != 1) _exit(15);
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0)
      << "10 no user to run as, 11 a write to a read-only file reported done, 12 not written at "
         "the next start, 13 as 11 in a ride, 14 not written once writable in a ride, 15 logs";
  EXPECT_FALSE(MovedAside());
  EXPECT_EQ(StoredCoins(), 533);
}

// A folder that cannot even be searched hides whether the file exists: nothing is read, and
// once the folder opens again the saved values win over this run's defaults.
TEST_F(StoreTrouble, AFolderThatCannotBeSearchedHidesTheFileButNeverLetsItBeWrittenOver) {
  if (getuid() == 0) {
    ASSERT_EQ(chown(dir.path().c_str(), 65534, 65534), 0);
    ASSERT_EQ(chown(file.c_str(), 65534, 65534), 0);
  }
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (getuid() == 0 && setuid(65534) != 0) _exit(10);
    LogCapture log;
    fs::permissions(dir.path(), fs::perms::none);
    PreferenceStore store(file);
    store.set_int("totalcoin", 1);  // the run knew nothing of the saved coins
    store.set_int("power1", 2);
    if (store.flush()) _exit(11);
    const bool logged = log.count(LogLevel::error, "could not read it") == 1;
    fs::permissions(dir.path(), fs::perms::owner_all);
    if (!store.flush()) _exit(13);
    if (store.get_int("totalcoin") != 530) _exit(14);
    _exit(logged ? 0 : 12);
  }
  int status = 0;
  waitpid(child, &status, 0);
  fs::permissions(dir.path(), fs::perms::owner_all);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "10 no user to run as, 11 a write reported done, "
                                       "12 logs, 13 not written once possible, 14 coins lost";
  EXPECT_FALSE(MovedAside());
  EXPECT_EQ(StoredCoins(), 530);
  EXPECT_EQ(PreferenceStore(file).get_int("power1"), 2);
}

TEST_F(StoreTrouble, AStoreLockedByAnotherWriterIsReadAndNeverWaitedFor) {
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  LogCapture log;
  {
    PreferenceStore store(file);
    EXPECT_EQ(store.get_int("totalcoin"), 530);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 40; ++i) {
      store.set_int("totalcoin", 531 + i);
      EXPECT_FALSE(store.flush());
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2))
        << "a write waited for the lock";
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    EXPECT_TRUE(store.flush());
  }
  sqlite3_close(other);
  EXPECT_EQ(StoredCoins(), 570);
}

// Quitting while another writer holds the lock for a moment: the run's last save, which has
// no retry after it, waits for the lock instead of losing the run's changes.
TEST_F(StoreTrouble, TheLastSaveOfARunWaitsAMomentForAnotherWritersLock) {
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  LogCapture log;
  {
    PreferenceStore store(file);
    store.set_int("totalcoin", 600);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_FALSE(store.flush()) << "play never waits";
    std::thread release([other] {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    });
    store.on_shutdown();
    release.join();
    EXPECT_FALSE(store.has_unsaved_changes());
  }
  sqlite3_close(other);
  EXPECT_EQ(StoredCoins(), 600);
  EXPECT_EQ(log.count(LogLevel::error, "could not be saved"), 0);
}

// The disk fills while a ride is going: the log has grown with earlier commits and cannot grow
// any further, yet every coin is saved.
TEST_F(StoreTrouble, ADiskThatFillsDuringPlayLosesNoCoin) {
  LogCapture log;
  {
    FaultyVfs vfs;
    PreferenceStore store(file);
    for (int i = 0; i < 20; ++i) {
      store.set_int("hiscore", i);
      ASSERT_TRUE(store.flush());
    }
    vfs.space_left = 0;
    int saved = 0;
    for (int coin = 1; coin <= 114; ++coin) {
      store.set_int("totalcoin", 530 + coin);
      saved += store.flush();
    }
    EXPECT_EQ(saved, 114);
    store.on_shutdown();
  }
  EXPECT_EQ(StoredCoins(), 644);
  EXPECT_EQ(log.count(LogLevel::error), 0);
}

TEST_F(StoreTrouble, ADiskFullAtStartKeepsTheValuesAndSavesThemLater) {
  LogCapture log;
  std::optional<FaultyVfs> vfs(std::in_place);
  vfs->space_left = 0;
  {
    PreferenceStore store(file);
    EXPECT_EQ(store.get_int("totalcoin"), 530);
    store.set_int("totalcoin", 540);
    EXPECT_FALSE(store.flush());
    vfs->space_left = -1;
    EXPECT_TRUE(store.flush());
  }
  vfs.reset();
  EXPECT_EQ(StoredCoins(), 540);
}

}  // namespace
}  // namespace pa
