// Preferences kept in an SQLite file.
//
// Durability: the file runs in WAL mode with synchronous=NORMAL. A commit appends the batch to
// the write-ahead log before it returns, so a process killed at any moment leaves every
// committed batch readable and an unfinished one simply absent (the log's checksums drop a torn
// tail). NORMAL skips the fsync per commit; only a crash of the whole system can lose recent
// commits, and even then the file stays consistent. A commit therefore only writes to the
// system's file cache. sync() checkpoints the log into the file with an fsync: at pause and
// quit, and whenever the log has grown by kLogFramesBeforeSync pages (sync_due), which SQLite
// would otherwise do itself after whichever commit made it that long, on the frame path.
//
// Damage never changes a value unnoticed: every row carries a seal (row_seal.h), and beside the
// file lies a copy of its last good state (last_good_copy(): SQLite's backup of the store,
// checked before it replaces the one before, made by a sync at most once every kCopyInterval
// while commits come, and when the storage closes). A file found damaged is moved aside and
// replaced by a store holding, for each key, the newest sound row found anywhere: in the table,
// on the file's pages and in its log (walked without SQLite, for a header or b-tree that lies,
// page_salvage.h), or in the copy. A row whose seal fails and that nothing sound replaces is
// kept as read. The log says what came from where.
//
// Trouble never costs the player's values: a file that cannot be written now (read-only, locked
// by another process, a full disk, too many open files) is read as far as it can be and written
// again once it works; only real damage or another program's data at the path is moved aside.
// No call waits for a lock. One run of the game at a time writes the file: a run that finds the
// data folder's lock held by another (data_folder_lock.h) reads the file and never writes it.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/data_folder_lock.h"
#include "engine/prefs/preference_storage.h"
#include "engine/prefs/sqlite/page_salvage.h"
#include "engine/prefs/sqlite/store_check.h"

struct sqlite3;
struct sqlite3_stmt;

namespace pa {

class SqliteStorage final : public PreferenceStorage {
 public:
  /// Opens the store at `file`, creating it and its directories as needed (see above). A damaged
  /// file is renamed aside with the suffix ".damaged-N" and another program's database with
  /// ".foreign-N", both logged as errors, and replaced by a store of every value recovered. A
  /// journal beside the file that does not belong to it is set aside, never replayed. A file
  /// that cannot be written now is read as far as possible and retried by save(). Null, logged,
  /// only when the directory cannot be had. `copy_interval` is the shortest time between two
  /// copies of the last good state while commits come.
  static std::unique_ptr<SqliteStorage> open(
      const std::filesystem::path& file, std::chrono::milliseconds copy_interval = kCopyInterval);
  ~SqliteStorage() override;  ///< copies the last good state when it changed, then closes
  SqliteStorage(const SqliteStorage&) = delete;
  SqliteStorage& operator=(const SqliteStorage&) = delete;

  std::vector<StoredPreference> load() override;
  bool save(std::span<const PreferenceItem> items) override;
  void sync() override;
  /// Also when the copy's interval has passed: the sync after the batch then makes the copy.
  bool sync_due() const override {
    return log_frames_ >= kLogFramesBeforeSync || copy_interval_passed();
  }
  void wait_for_locks(int milliseconds) override;

  /// Pages written to the log since it was last folded into the file that make a sync due.
  static constexpr int kLogFramesBeforeSync = 1000;
  /// The shortest time between two copies of the last good state while commits come: a
  /// minute of play, so a copy costs the commit thread a few milliseconds a minute.
  static constexpr std::chrono::seconds kCopyInterval{60};

  /// Where the copy of the last good state of the store at `file` lies.
  static std::filesystem::path last_good_copy(const std::filesystem::path& file);
  /// The lock file of the data folder of the store at `file`.
  static std::filesystem::path lock_file(const std::filesystem::path& file);

  /// The store's file.
  const std::filesystem::path& file() const { return file_; }
  /// Whether writes reach the file now (false while it is read-only, locked, full, ...).
  bool writable() const { return db_ != nullptr; }
  bool held_by_another_run() const override { return shared_; }

 private:
  explicit SqliteStorage(std::filesystem::path file,
                         std::chrono::milliseconds copy_interval = kCopyInterval)
      : file_(std::move(file)), copy_interval_(copy_interval) {}
  void open_own();
  void open_shared(const std::string& holder);
  Recovery recover(const StoreCheck& found, const LogFrames& log);
  std::vector<FoundRow> read_copy() const;
  int take_connection(sqlite3* db, StoreCheck::Kind kind,
                      const std::vector<StoredPreference>& rows);
  bool replace_file(std::string_view tag, std::string_view reason, const Recovery& recovered);
  bool connect();
  bool prepare_statements();
  int write_rows(std::span<const PreferenceItem> items, bool own_transaction);
  void committed();
  bool copy_interval_passed() const;
  void fold_log();
  void make_copy();
  void report_failure(std::string_view what, std::string_view why);

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  std::vector<StoredPreference> loaded_;
  bool read_at_start_ = true;  // false: the file's rows were never seen; adopted on connecting
  bool never_write_ = false;   // a newer version's store, or another run's: read, left as it is
  bool shared_ = false;        // another run holds the data folder
  std::unique_ptr<DataFolderLock> lock_;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  int log_frames_ = 0;        // pages in the log, as its last commit left it
  bool failing_ = false;      // logged once per run of failures, not once per attempt
  int lock_wait_ms_ = 0;      // how long a write waits for another writer's lock
  uint32_t next_commit_ = 1;  // the number the next commit seals its rows with
  bool makes_copies_ = true;  // false for the store a salvage builds, which is not the player's yet
  bool copy_wanted_ = false;  // committed since the last copy was made
  bool copy_failing_ = false;
  std::chrono::milliseconds copy_interval_;
  std::chrono::steady_clock::time_point last_copy_ = std::chrono::steady_clock::now();
};

}  // namespace pa
