#include "engine/prefs/sqlite/sqlite_storage.h"

#include <sqlite3.h>

#include <optional>
#include <string>
#include <system_error>
#include <type_traits>

#include "engine/core/log.h"
#include "engine/prefs/sqlite/log_frame_vfs.h"
#include "engine/prefs/sqlite/sqlite_statement.h"
#include "engine/prefs/sqlite/store_check.h"
#include "engine/prefs/sqlite/store_files.h"

namespace pa {
namespace {

namespace fs = std::filesystem;
using Kind = StoreCheck::Kind;

// The page size of a new store's file.
constexpr int kStorePageSize = 1024;

struct Opened {
  sqlite3* db = nullptr;
  StoreCheck verdict;

  void close() {
    sqlite3_close_v2(db);
    db = nullptr;
  }
};

// SQLite's memory statistics take a process-wide lock on each of its allocations, several per
// commit, and the store reads none. They can be turned off only before SQLite starts.
void skip_memory_statistics() {
  [[maybe_unused]] static const int configured = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
}

// Opens a connection and judges the file. The connection never waits for a lock and, until the
// file is judged ours, never folds the log into the file on close: the log may not be ours. It
// takes no mutex of its own on each call: one thread at a time uses it (the commit thread only
// between a hand-over and its outcome).
Opened open_and_inspect(const std::string& name, int flags) {
  skip_memory_statistics();
  Opened o;
  int rc = sqlite3_open_v2(name.c_str(), &o.db, flags | SQLITE_OPEN_NOMUTEX, log_frame_vfs());
  if (rc != SQLITE_OK) {
    o.verdict.kind = Kind::unreadable;
    o.verdict.error = rc;
    o.verdict.reason = std::string("open: ") + sqlite3_errstr(rc);
    o.close();
    return o;
  }
  sqlite3_busy_timeout(o.db, 0);
  sqlite3_db_config(o.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  o.verdict = check_store(o.db);
  return o;
}

// Whatever stands at the path that is not a file (a folder, a pipe, a device) is left alone,
// never opened: a pipe would block the opening for good.
std::optional<StoreCheck> not_a_file(const fs::path& file) {
  std::error_code ec;
  const fs::file_status status = fs::status(file, ec);
  if (ec || status.type() == fs::file_type::not_found || fs::is_regular_file(status))
    return std::nullopt;
  StoreCheck r;
  r.kind = Kind::unreadable;
  r.error = SQLITE_CANTOPEN;
  r.reason = "open: not a file";
  return r;
}

Opened open_for_writing(const fs::path& file) {
  if (auto refused = not_a_file(file)) return Opened{.verdict = std::move(*refused)};
  return open_and_inspect(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

// Reads what a file that cannot be written now holds: read-only, else ignoring locks and the
// log altogether (a read-only folder, where the log's index cannot be made).
StoreCheck read_what_can_be_read(const fs::path& file) {
  std::error_code ec;
  const bool exists = fs::exists(file, ec);
  if (ec) {
    // A folder that cannot be searched hides whether the file is there: nothing is read.
    StoreCheck hidden;
    hidden.kind = Kind::unreadable;
    hidden.reason = ec.message();
    return hidden;
  }
  if (!exists) {
    StoreCheck none;
    none.kind = Kind::empty;
    return none;
  }
  if (auto refused = not_a_file(file)) return std::move(*refused);
  Opened o = open_and_inspect(file.string(), SQLITE_OPEN_READONLY);
  if (o.verdict.kind == Kind::unreadable) {
    o.close();
    o = open_and_inspect(immutable_uri(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
  }
  o.close();
  return std::move(o.verdict);
}

// Turns a file judged ours (or new) into a working store: the log mode, the table, the id.
// SQLITE_OK, or the code that stopped it (nothing is half-done: the marking is one transaction).
int make_ready(sqlite3* db, Kind kind) {
  if (sqlite3_db_readonly(db, "main") == 1) return SQLITE_READONLY;
  // A commit writes each page it changed to the log: small pages keep the commits of play cheap
  // (the store is a few dozen short rows). A file made before keeps the size it was made with.
  if (kind == Kind::empty) {
    const std::string page_size = "PRAGMA page_size = " + std::to_string(kStorePageSize);
    if (int rc = run_sql(db, page_size); rc != SQLITE_DONE) return sqlite3_extended_errcode(db);
  }
  // A build of SQLite without write-ahead logging keeps its rollback journal.
  if (int rc = run_sql(db, "PRAGMA journal_mode = WAL"); rc != SQLITE_ROW) return rc;
  auto run = [db](std::string_view sql) {
    return run_sql(db, sql) == SQLITE_DONE ? SQLITE_OK : sqlite3_extended_errcode(db);
  };
  if (int rc = run("PRAGMA synchronous = NORMAL"); rc != SQLITE_OK) return rc;
  if (kind != Kind::ours) {
    const std::string id = "PRAGMA application_id = " + std::to_string(kStoreApplicationId);
    const std::string version = "PRAGMA user_version = " + std::to_string(kStoreVersion);
    int rc = run("BEGIN IMMEDIATE");
    if (rc != SQLITE_OK) return rc;
    if (rc == SQLITE_OK && kind == Kind::empty) rc = run(kPrefsSchema);
    if (rc == SQLITE_OK) rc = run(id);
    if (rc == SQLITE_OK) rc = run(version);
    if (rc == SQLITE_OK) rc = run("COMMIT");
    if (rc != SQLITE_OK) {
      run("ROLLBACK");
      return rc;
    }
  }
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return SQLITE_OK;
}

std::string errstr(int rc) { return sqlite3_errstr(rc); }

bool is_full_or_io(int rc) {
  rc &= 0xff;
  return rc == SQLITE_FULL || rc == SQLITE_IOERR;
}

fs::path with_suffix(const fs::path& p, std::string_view suffix) {
  fs::path out = p;
  out += suffix;
  return out;
}

// Judges the file; when it looks damaged or foreign and a log lies beside it, judges the file
// without the log, which is set aside (and reported) when the file alone is a sound store.
Opened open_judged(const fs::path& file) {
  Opened o = open_for_writing(file);
  const fs::path wal = with_suffix(file, "-wal");
  std::error_code ec;
  const Kind first = o.verdict.kind;
  if (first != Kind::damaged && first != Kind::foreign) return o;
  // An empty log (opening the file makes one) holds nothing to replay: the file is judged alone.
  const auto wal_size = fs::file_size(wal, ec);
  if (ec || wal_size == 0) return o;
  o.close();
  fs::path aside = move_aside(wal, "foreign");
  fs::remove(with_suffix(file, "-shm"), ec);  // the index of the log set aside
  Opened alone = open_for_writing(file);
  if (!aside.empty() && alone.verdict.usable()) {
    log::error("prefs", "the log " + wal.string() + " does not belong to " + file.string() + " (" +
                            o.verdict.reason + "); set it aside as " + aside.string() +
                            " without replaying it");
    return alone;
  }
  // Real damage: the view with the log may hold more rows to salvage.
  if (first == Kind::damaged && alone.verdict.entries.size() < o.verdict.entries.size())
    alone.verdict.entries = std::move(o.verdict.entries);
  return alone;
}

}  // namespace

int SqliteStorage::take_connection(sqlite3* db, StoreCheck::Kind kind) {
  int rc = make_ready(db, kind);
  if (rc == SQLITE_OK) {
    db_ = db;
    sqlite3_busy_timeout(db_, lock_wait_ms_);
    // Replaces SQLite's own checkpoint after a commit: the log's length is only noted.
    sqlite3_wal_hook(
        db_,
        [](void* self, sqlite3*, const char*, int frames) {
          static_cast<SqliteStorage*>(self)->log_frames_ = frames;
          return SQLITE_OK;
        },
        this);
    if (prepare_statements()) return SQLITE_OK;
    rc = sqlite3_errcode(db);
    db_ = nullptr;
  }
  return rc;  // the caller still owns the connection
}

// Builds the replacement at a neighbouring path with every salvaged row, then moves the old
// file aside and puts the replacement in its place: the rows are safe before anything moves.
bool SqliteStorage::replace_file(std::string_view tag, std::string_view reason) {
  const fs::path fresh_path = with_suffix(file_, ".salvage");
  std::error_code ec;
  for (std::string_view suffix : {"", "-wal", "-shm", "-journal"})
    fs::remove(with_suffix(fresh_path, suffix), ec);
  int rc = SQLITE_OK;
  {
    Opened o = open_for_writing(fresh_path);
    SqliteStorage fresh(fresh_path, {});
    rc = o.db ? fresh.take_connection(o.db, Kind::empty) : o.verdict.error;
    if (rc != SQLITE_OK) o.close();
    std::vector<PreferenceItem> items;
    for (const StoredPreference& row : loaded_) items.push_back({row.key, &row.value});
    if (rc == SQLITE_OK && !items.empty()) rc = fresh.write_all(items);
  }  // closing folds the log into the file
  fs::path aside;
  if (rc == SQLITE_OK) aside = move_aside(file_, tag);
  if (!aside.empty()) fs::rename(fresh_path, file_, ec);
  const std::string name = file_.string();
  if (rc != SQLITE_OK || aside.empty() || ec) {
    log::error("prefs", name + " is " + std::string(reason) + " and cannot be replaced (" +
                            (rc != SQLITE_OK ? errstr(rc) : std::string("cannot move it aside")) +
                            "); preferences are kept in memory for this run");
    fs::remove(fresh_path, ec);
    return false;
  }
  log::error("prefs", name + " is " + std::string(reason) + "; moved it to " + aside.string() +
                          (loaded_.empty() ? std::string(" and started an empty store")
                                           : " and kept the " + std::to_string(loaded_.size()) +
                                                 " values that could be read"));
  return true;
}

std::unique_ptr<SqliteStorage> SqliteStorage::open(const fs::path& file) {
  const std::string name = file.string();
  std::error_code ec;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  if (ec) {
    log::error("prefs", "cannot create the directory of " + name + " (" + ec.message() +
                            "); preferences are kept in memory for this run");
    return nullptr;
  }
  // The store never keeps a rollback journal beside its log; one found there is another
  // database's, and SQLite would roll it back into the player's values.
  const fs::path journal = with_suffix(file, "-journal");
  if (fs::exists(journal, ec) && !not_a_file(file) && has_wal_header(file)) {
    fs::path aside = move_aside(journal, "foreign");
    log::error("prefs", "the journal " + journal.string() + " does not belong to " + name +
                            (aside.empty() ? "" : "; set it aside as " + aside.string()));
  }

  Opened o = open_judged(file);
  std::unique_ptr<SqliteStorage> s(new SqliteStorage(file, {}));
  if (o.verdict.kind == Kind::damaged || o.verdict.kind == Kind::foreign) {
    o.close();
    const bool damaged = o.verdict.kind == Kind::damaged;
    if (damaged) s->loaded_ = std::move(o.verdict.entries);  // a foreign file's are not ours
    s->failing_ = true;
    if (!s->replace_file(
            damaged ? "damaged" : "foreign",
            (damaged ? "damaged (" : "not a store of this game (") + o.verdict.reason + ")"))
      return s;
    s->failing_ = false;
    o = open_for_writing(file);  // the replacement, read back
  }
  const StoreCheck& found = o.verdict;
  s->loaded_ = std::move(o.verdict.entries);
  if (found.kind == Kind::newer) {
    o.close();
    log::warning("prefs", name + " was " + found.reason +
                              "; its values are used for this run but not changed");
    s->never_write_ = true;
    return s;
  }
  int rc = found.usable() ? s->take_connection(o.db, found.kind) : found.error;
  if (rc == SQLITE_OK) return s;
  // Not writable now: keep what can be read and let save() retry.
  o.close();
  const std::string reason = found.kind == Kind::unreadable ? found.reason : errstr(rc);
  if (found.kind == Kind::unreadable) {
    StoreCheck readable = read_what_can_be_read(file);
    s->read_at_start_ = readable.kind != Kind::unreadable && readable.kind != Kind::foreign;
    if (s->read_at_start_) s->loaded_ = std::move(readable.entries);
  }
  s->failing_ = true;
  log::error("prefs",
             "cannot write " + name + " (" + reason + "); " +
                 (s->read_at_start_ ? "read its " + std::to_string(s->loaded_.size()) + " values, "
                                    : std::string("could not read it, ")) +
                 "changes are kept in memory and retried");
  return s;
}

SqliteStorage::SqliteStorage(fs::path file, std::vector<StoredPreference> loaded)
    : file_(std::move(file)), loaded_(std::move(loaded)) {}

SqliteStorage::~SqliteStorage() {
  for (sqlite3_stmt* s : {begin_, commit_, rollback_, upsert_}) sqlite3_finalize(s);
  sqlite3_close(db_);  // the last connection folds the log into the file
}

bool SqliteStorage::prepare_statements() {
  for (sqlite3_stmt* s : {begin_, commit_, rollback_, upsert_}) sqlite3_finalize(s);
  auto prepare = [this](const char* sql, sqlite3_stmt*& out) {
    return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &out, nullptr) == SQLITE_OK;
  };
  return prepare("BEGIN IMMEDIATE", begin_) && prepare("COMMIT", commit_) &&
         prepare("ROLLBACK", rollback_) &&
         prepare("INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)", upsert_);
}

// A store that could not be written at start tries again; a file that became damaged or
// foreign meanwhile is left alone until the next start judges it.
bool SqliteStorage::connect() {
  Opened o = open_for_writing(file_);
  const StoreCheck& found = o.verdict;
  int rc = found.usable() ? take_connection(o.db, found.kind) : found.error;
  if (rc != SQLITE_OK) {
    o.close();
    report_failure("opening",
                   found.kind == Kind::unreadable || found.usable() ? errstr(rc) : found.reason);
    return false;
  }
  if (!read_at_start_) {
    loaded_ = std::move(o.verdict.entries);
    read_at_start_ = true;
  }
  return true;
}

std::vector<StoredPreference> SqliteStorage::load() { return std::move(loaded_); }

bool SqliteStorage::save(std::span<const PreferenceItem> items) {
  if (items.empty()) return true;
  if (never_write_) return false;
  if (!db_) {
    if (!connect()) return false;
    // Values the file held that this run never saw go to the store before it writes over them.
    if (!loaded_.empty()) return false;
  }
  int rc = write_all(items);
  if (is_full_or_io(rc)) {
    // A full disk: folding the log into the file lets the next commit reuse the log's space.
    sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_RESTART, nullptr, nullptr);
    rc = write_all(items);
  }
  if (rc != SQLITE_OK) {
    report_failure("writing", errstr(rc));
    return false;
  }
  if (failing_) log::info("prefs", "writing to " + file_.string() + " works again");
  failing_ = false;
  // A log twice as long as a sync is due at was left to grow (a storage that wraps this one
  // does not pass sync_due on): the commit that finds it so folds it, so it stays bounded.
  if (log_frames_ >= 2 * kLogFramesBeforeSync) sync();
  return true;
}

int SqliteStorage::write_all(std::span<const PreferenceItem> items) {
  auto run = [](sqlite3_stmt* s) {
    int rc = sqlite3_step(s);
    sqlite3_reset(s);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
  };
  // A lone change is a transaction of its own: most batches of a ride hold only the best score.
  const bool in_transaction = items.size() > 1;
  if (in_transaction) {
    if (int rc = run(begin_); rc != SQLITE_OK) return rc;
  }
  for (const PreferenceItem& item : items) {
    sqlite3_bind_text(upsert_, 1, item.key.data(), static_cast<int>(item.key.size()),
                      SQLITE_STATIC);
    std::visit(
        [this](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, int>) {
            sqlite3_bind_int(upsert_, 2, kStoredInt);
            sqlite3_bind_int(upsert_, 3, v);
          } else if constexpr (std::is_same_v<T, float>) {
            sqlite3_bind_int(upsert_, 2, kStoredFloat);
            sqlite3_bind_double(upsert_, 3, v);
          } else {
            sqlite3_bind_int(upsert_, 2, kStoredString);
            sqlite3_bind_text(upsert_, 3, v.data(), static_cast<int>(v.size()), SQLITE_STATIC);
          }
        },
        *item.value);
    if (int rc = run(upsert_); rc != SQLITE_OK) {
      sqlite3_clear_bindings(upsert_);
      if (in_transaction) run(rollback_);
      return rc;
    }
  }
  sqlite3_clear_bindings(upsert_);  // the bound views die with this call
  if (!in_transaction) return SQLITE_OK;
  if (int rc = run(commit_); rc != SQLITE_OK) {
    run(rollback_);
    return rc;
  }
  return SQLITE_OK;
}

void SqliteStorage::sync() {
  if (!db_) return;
  int in_log = 0, folded = 0;
  int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &in_log, &folded);
  if (rc != SQLITE_OK && rc != SQLITE_BUSY) report_failure("checkpoint", errstr(rc));
  // A log folded whole starts again with the next commit; one a reader holds stays due.
  if (rc == SQLITE_OK && folded == in_log) log_frames_ = 0;
}

void SqliteStorage::wait_for_locks(int milliseconds) {
  lock_wait_ms_ = milliseconds;
  if (db_) sqlite3_busy_timeout(db_, milliseconds);
}

void SqliteStorage::report_failure(std::string_view what, std::string_view why) {
  if (failing_) return;
  failing_ = true;
  log::error("prefs", std::string(what) + " " + file_.string() + " failed (" + std::string(why) +
                          "); changes are kept in memory and retried");
}

}  // namespace pa
