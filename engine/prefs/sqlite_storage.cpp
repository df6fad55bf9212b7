#include "engine/prefs/sqlite_storage.h"

#include <sqlite3.h>

#include <climits>
#include <string>
#include <system_error>
#include <type_traits>

#include "engine/core/log.h"

namespace pa {
namespace {

namespace fs = std::filesystem;

// The one table; an existing table must match it exactly, so the key really is unique.
constexpr std::string_view kSchema =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, "
    "type INTEGER NOT NULL CHECK (type IN (0, 1, 2)), value NOT NULL) WITHOUT ROWID";
enum StoredType { kInt = 0, kFloat = 1, kString = 2 };

enum class Verdict { ok, damaged, unavailable };

struct Attempt {
  Verdict verdict = Verdict::ok;
  std::string reason;
  sqlite3* db = nullptr;
  std::vector<StoredPreference> entries;
};

// Damage is a property of the file, so moving it aside helps; anything else (locks,
// permissions, a full disk) would only lose the player's values if we did.
Verdict verdict_for(int rc) {
  switch (rc & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
    case SQLITE_CANTOPEN:
      return Verdict::damaged;
    default:
      return Verdict::unavailable;
  }
}

// close_v2: statements of the failed attempt may still be alive; the handle goes with the last.
Attempt fail(sqlite3* db, int rc, std::string_view during) {
  Attempt a;
  a.verdict = verdict_for(rc);
  a.reason = std::string(during) + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
  sqlite3_close_v2(db);
  return a;
}

Attempt fail(sqlite3* db, Verdict verdict, std::string reason) {
  sqlite3_close_v2(db);
  Attempt a;
  a.verdict = verdict;
  a.reason = std::move(reason);
  return a;
}

class Statement {
 public:
  Statement(sqlite3* db, std::string_view sql) {
    rc_ = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr);
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  /// SQLITE_ROW, SQLITE_DONE or the error code (also a failed prepare).
  int step() { return rc_ == SQLITE_OK ? sqlite3_step(stmt_) : rc_; }
  std::string_view text(int column) const {
    auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return p ? std::string_view(p, static_cast<size_t>(sqlite3_column_bytes(stmt_, column)))
             : std::string_view();
  }
  sqlite3_stmt* get() const { return stmt_; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int rc_ = SQLITE_OK;
};

bool read_entry(const Statement& rows, StoredPreference& out) {
  sqlite3_stmt* s = rows.get();
  out.key = std::string(rows.text(0));
  switch (sqlite3_column_int(s, 1)) {
    case kInt: {
      sqlite3_int64 v = sqlite3_column_int64(s, 2);
      out.value = static_cast<int>(v < INT_MIN ? INT_MIN : (v > INT_MAX ? INT_MAX : v));
      return true;
    }
    case kFloat:
      out.value = static_cast<float>(sqlite3_column_double(s, 2));
      return true;
    case kString:
      out.value = std::string(rows.text(2));
      return true;
    default:
      return false;
  }
}

Attempt try_open(const fs::path& file) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return fail(db, rc, "open");
  sqlite3_busy_timeout(db, 250);

  {
    Statement check(db, "PRAGMA quick_check");
    rc = check.step();
    if (rc != SQLITE_ROW) return fail(db, rc, "check");
    if (check.text(0) != "ok")
      return fail(db, Verdict::damaged, "check: " + std::string(check.text(0)));
  }
  if (sqlite3_db_readonly(db, "main") == 1) return fail(db, Verdict::unavailable, "read-only");
  bool has_table = false;
  {
    Statement schema(db, "SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'");
    rc = schema.step();
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) return fail(db, rc, "schema");
    if (rc == SQLITE_ROW && schema.text(0) != kSchema)
      return fail(db, Verdict::damaged, "the prefs table has an unknown layout");
    has_table = rc == SQLITE_ROW;
  }
  // Only a file judged sound is changed, so a damaged one is moved aside as it was found.
  for (std::string_view sql : {std::string_view("PRAGMA journal_mode = WAL"),
                               std::string_view("PRAGMA synchronous = NORMAL"),
                               has_table ? std::string_view() : kSchema}) {
    if (sql.empty()) continue;
    Statement set(db, sql);
    rc = set.step();
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) return fail(db, rc, sql);
  }

  Attempt a;
  Statement rows(db, "SELECT key, type, value FROM prefs");
  while ((rc = rows.step()) == SQLITE_ROW) {
    StoredPreference entry;
    if (read_entry(rows, entry)) a.entries.push_back(std::move(entry));
  }
  if (rc != SQLITE_DONE) return fail(db, rc, "read");
  a.db = db;
  return a;
}

fs::path with_suffix(const fs::path& p, std::string_view suffix) {
  fs::path out = p;
  out += suffix;
  return out;
}

// Renames the file (with its log and shared-memory files, which belong to it) to the first free
// "<file>.damaged-N". Empty when the file could not be moved.
fs::path move_aside(const fs::path& file) {
  std::error_code ec;
  fs::path aside;
  for (int n = 1;; ++n) {
    aside = with_suffix(file, ".damaged-" + std::to_string(n));
    if (!fs::exists(aside, ec) || n == 1000) break;
  }
  fs::rename(file, aside, ec);
  if (ec) return {};
  for (std::string_view companion : {"-wal", "-shm", "-journal"}) {
    fs::path from = with_suffix(file, companion);
    if (!fs::exists(from, ec)) continue;
    fs::rename(from, with_suffix(aside, companion), ec);
    // A stale log left behind would be replayed into the new store.
    if (ec && !fs::remove(from, ec)) return {};
  }
  return aside;
}

}  // namespace

std::unique_ptr<SqliteStorage> SqliteStorage::open(const fs::path& file) {
  const std::string name = file.string();
  std::error_code ec;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  if (ec) {
    log::error("prefs", "cannot create the directory of " + name + " (" + ec.message() +
                            "); preferences are kept in memory for this run");
    return nullptr;
  }
  Attempt a = try_open(file);
  if (a.verdict == Verdict::damaged && fs::exists(file, ec)) {
    fs::path aside = move_aside(file);
    if (aside.empty()) {
      log::error("prefs", name + " is damaged (" + a.reason +
                              ") and cannot be moved aside; preferences are kept in memory "
                              "for this run");
      return nullptr;
    }
    log::error("prefs", name + " is damaged (" + a.reason + "); moved it to " + aside.string() +
                            " and started an empty store");
    a = try_open(file);
  }
  if (a.verdict != Verdict::ok) {
    log::error("prefs", "cannot use " + name + " (" + a.reason +
                            "); preferences are kept in memory for this run");
    return nullptr;
  }
  std::unique_ptr<SqliteStorage> storage(new SqliteStorage(file, a.db, std::move(a.entries)));
  if (!storage->prepare_statements()) {
    log::error("prefs", "cannot prepare writes to " + name + " (" + sqlite3_errmsg(a.db) +
                            "); preferences are kept in memory for this run");
    return nullptr;
  }
  return storage;
}

SqliteStorage::SqliteStorage(fs::path file, sqlite3* db, std::vector<StoredPreference> loaded)
    : file_(std::move(file)), db_(db), loaded_(std::move(loaded)) {}

SqliteStorage::~SqliteStorage() {
  for (sqlite3_stmt* s : {begin_, commit_, rollback_, upsert_}) sqlite3_finalize(s);
  sqlite3_close(db_);  // the last connection folds the log into the file
}

bool SqliteStorage::prepare_statements() {
  auto prepare = [this](const char* sql, sqlite3_stmt*& out) {
    return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &out, nullptr) == SQLITE_OK;
  };
  return prepare("BEGIN IMMEDIATE", begin_) && prepare("COMMIT", commit_) &&
         prepare("ROLLBACK", rollback_) &&
         prepare("INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)", upsert_);
}

std::vector<StoredPreference> SqliteStorage::load() { return std::move(loaded_); }

bool SqliteStorage::save(std::span<const PreferenceItem> items) {
  if (items.empty()) return true;
  if (!write_all(items)) return false;
  if (failing_) log::info("prefs", "writing to " + file_.string() + " works again");
  failing_ = false;
  return true;
}

bool SqliteStorage::write_all(std::span<const PreferenceItem> items) {
  auto run = [](sqlite3_stmt* s) {
    int rc = sqlite3_step(s);
    sqlite3_reset(s);
    return rc == SQLITE_DONE;
  };
  if (!run(begin_)) {
    report_failure("begin");
    return false;
  }
  for (const PreferenceItem& item : items) {
    sqlite3_bind_text(upsert_, 1, item.key.data(), static_cast<int>(item.key.size()),
                      SQLITE_STATIC);
    std::visit(
        [this](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, int>) {
            sqlite3_bind_int(upsert_, 2, kInt);
            sqlite3_bind_int(upsert_, 3, v);
          } else if constexpr (std::is_same_v<T, float>) {
            sqlite3_bind_int(upsert_, 2, kFloat);
            sqlite3_bind_double(upsert_, 3, v);
          } else {
            sqlite3_bind_int(upsert_, 2, kString);
            sqlite3_bind_text(upsert_, 3, v.data(), static_cast<int>(v.size()), SQLITE_STATIC);
          }
        },
        *item.value);
    if (!run(upsert_)) {
      report_failure("write");
      sqlite3_clear_bindings(upsert_);
      run(rollback_);
      return false;
    }
  }
  sqlite3_clear_bindings(upsert_);  // the bound views die with this call
  if (!run(commit_)) {
    report_failure("commit");
    run(rollback_);
    return false;
  }
  return true;
}

void SqliteStorage::sync() {
  if (sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) !=
      SQLITE_OK)
    report_failure("checkpoint");
}

void SqliteStorage::report_failure(std::string_view what) {
  if (failing_) return;
  failing_ = true;
  log::error("prefs", std::string(what) + " to " + file_.string() + " failed (" +
                          sqlite3_errmsg(db_) + "); will retry with the next frame's writes");
}

}  // namespace pa
