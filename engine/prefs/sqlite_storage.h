// Preferences kept in an SQLite file.
//
// Durability: the file runs in WAL mode with synchronous=NORMAL. A commit appends the frame's
// changes to the write-ahead log before it returns, so a process killed at any moment leaves
// every committed frame readable and an unfinished one simply absent (the log's checksums
// drop a torn tail). NORMAL skips the fsync per commit, which at one commit per frame would
// cost far more than the frame; only a crash of the whole system can lose recent commits, and
// even then the file stays consistent. sync() checkpoints the log into the file with an fsync,
// for pause and quit.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/prefs/preference_storage.h"

struct sqlite3;
struct sqlite3_stmt;

namespace pa {

class SqliteStorage final : public PreferenceStorage {
 public:
  /// Opens the store at `file`, creating it and its directories as needed. A file that is not
  /// a sound store (unreadable, damaged, foreign schema) is renamed aside with the suffix
  /// ".damaged-N", logged as an error, and replaced by an empty store. Null, logged, when no
  /// usable store can be had (e.g. no permission, or locked by another process).
  static std::unique_ptr<SqliteStorage> open(const std::filesystem::path& file);
  ~SqliteStorage() override;
  SqliteStorage(const SqliteStorage&) = delete;
  SqliteStorage& operator=(const SqliteStorage&) = delete;

  std::vector<StoredPreference> load() override;
  bool save(std::span<const PreferenceItem> items) override;
  void sync() override;

  /// The store's file.
  const std::filesystem::path& file() const { return file_; }

 private:
  SqliteStorage(std::filesystem::path file, sqlite3* db, std::vector<StoredPreference> loaded);
  bool prepare_statements();
  bool write_all(std::span<const PreferenceItem> items);
  void report_failure(std::string_view what);

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  std::vector<StoredPreference> loaded_;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  bool failing_ = false;  // logged once per run of failures, not once per frame
};

}  // namespace pa
