// The copy of the store's last good state beside its file: made by a sync once its interval has
// passed since the last (in play, the sync the commit thread runs after a batch), and when the
// store closes; a commit alone never makes one.
#include <sqlite3.h>

#include <gtest/gtest.h>

#include <chrono>

#include "engine/prefs/preference_store.h"
#include "engine/prefs/sqlite/sqlite_storage.h"
#include "engine/prefs/sqlite/store_files.h"
#include "support/temp_dir.h"

namespace pa {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::TempDir;

// The best score the copy beside `file` holds; -1 when there is no copy.
int copied_score(const fs::path& file) {
  const fs::path copy = SqliteStorage::last_good_copy(file);
  if (!fs::exists(copy)) return -1;
  sqlite3* db = nullptr;
  sqlite3_open_v2(immutable_uri(copy).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                  nullptr);
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'hiscore'", -1, &s, nullptr);
  const int score = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : -1;
  sqlite3_finalize(s);
  sqlite3_close(db);
  return score;
}

bool save_score(SqliteStorage& storage, int score) {
  const PreferenceValue value = score;
  const PreferenceItem item{"hiscore", &value};
  return storage.save(std::span(&item, 1));
}

TEST(LastGoodCopy, IsMadeByASyncOnceItsIntervalHasPassedAndWhenTheStoreCloses) {
  TempDir dir;
  const fs::path file = dir / "prefs.sqlite";
  {
    auto storage = SqliteStorage::open(file, 1h);
    ASSERT_TRUE(save_score(*storage, 1));
    EXPECT_FALSE(storage->sync_due());
    storage->sync();
    EXPECT_EQ(copied_score(file), -1) << "not within its interval";
  }
  EXPECT_EQ(copied_score(file), 1) << "made as the store closed";
  {
    auto storage = SqliteStorage::open(file, 0ms);
    EXPECT_TRUE(storage->sync_due()) << "the batch to come is to be copied";
    ASSERT_TRUE(save_score(*storage, 2));
    EXPECT_EQ(copied_score(file), 1) << "a commit makes none";
    storage->sync();
    EXPECT_EQ(copied_score(file), 2);
  }
}

TEST(LastGoodCopy, InPlayIsMadeWithTheBatchHandedToTheCommitThread) {
  TempDir dir;
  const fs::path file = dir / "prefs.sqlite";
  World world;
  auto& store = world.add_service<PreferenceStore>(SqliteStorage::open(file, 0ms));
  // With a copy due, each batch goes to the commit thread, which makes the copy after it.
  for (int score = 1; score <= 2; ++score) {
    store.set_int("hiscore", score);
    for (int i = 0; i < 31; ++i) world.frame(1.0f / 60);
  }
  store.wait_for_commit();
  EXPECT_EQ(copied_score(file), 2);
}

}  // namespace
}  // namespace pa
