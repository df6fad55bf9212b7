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
// Trouble never costs the player's values: a file that cannot be written now (read-only, locked
// by another process, a full disk, too many open files) is read as far as it can be and written
// again once it works; only real damage or another program's data at the path is moved aside,
// after every readable row has been salvaged into the fresh store. No call waits for a lock.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/prefs/preference_storage.h"
#include "engine/prefs/sqlite/store_check.h"

struct sqlite3;
struct sqlite3_stmt;

namespace pa {

class SqliteStorage final : public PreferenceStorage {
 public:
  /// Opens the store at `file`, creating it and its directories as needed. A damaged file is
  /// renamed aside with the suffix ".damaged-N" and another program's database with
  /// ".foreign-N", both logged as errors, and replaced by a store holding every row that could
  /// be read. A journal beside the file that does not belong to it is set aside, never replayed.
  /// A file that cannot be written now is read as far as possible and retried by save(). Null,
  /// logged, only when the directory cannot be had.
  static std::unique_ptr<SqliteStorage> open(const std::filesystem::path& file);
  ~SqliteStorage() override;
  SqliteStorage(const SqliteStorage&) = delete;
  SqliteStorage& operator=(const SqliteStorage&) = delete;

  std::vector<StoredPreference> load() override;
  bool save(std::span<const PreferenceItem> items) override;
  void sync() override;
  bool sync_due() const override { return log_frames_ >= kLogFramesBeforeSync; }
  void wait_for_locks(int milliseconds) override;

  /// Pages written to the log since it was last folded into the file that make a sync due.
  static constexpr int kLogFramesBeforeSync = 1000;

  /// The store's file.
  const std::filesystem::path& file() const { return file_; }
  /// Whether writes reach the file now (false while it is read-only, locked, full, ...).
  bool writable() const { return db_ != nullptr; }

 private:
  SqliteStorage(std::filesystem::path file, std::vector<StoredPreference> loaded);
  int take_connection(sqlite3* db, StoreCheck::Kind kind);
  bool replace_file(std::string_view tag, std::string_view reason);
  bool connect();
  bool prepare_statements();
  int write_all(std::span<const PreferenceItem> items);
  void report_failure(std::string_view what, std::string_view why);

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  std::vector<StoredPreference> loaded_;
  bool read_at_start_ = true;  // false: the file's rows were never seen; adopted on connecting
  bool never_write_ = false;   // a newer version's store: read, left as it is
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  int log_frames_ = 0;    // pages in the log, as its last commit left it
  bool failing_ = false;  // logged once per run of failures, not once per attempt
  int lock_wait_ms_ = 0;  // how long a write waits for another writer's lock
};

}  // namespace pa
