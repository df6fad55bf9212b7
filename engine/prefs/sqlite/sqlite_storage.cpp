#include "engine/prefs/sqlite/sqlite_storage.h"

#include <sqlite3.h>

#include <optional>
#include <string>
#include <system_error>
#include <type_traits>

#include "engine/core/log.h"
#include "engine/prefs/sqlite/log_frame_vfs.h"
#include "engine/prefs/sqlite/page_salvage.h"
#include "engine/prefs/sqlite/row_seal.h"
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
  for (const std::string& mended : mend_companion_modes(file))
    log::info("prefs",
              "made " + mended + " writable again, as " + file.filename().string() + " is");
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

std::string errstr(int rc) { return sqlite3_errstr(rc); }

bool is_full_or_io(int rc) {
  rc &= 0xff;
  return rc == SQLITE_FULL || rc == SQLITE_IOERR;
}

std::vector<StoredPreference> entries_of(const std::vector<FoundRow>& rows) {
  std::vector<StoredPreference> out;
  out.reserve(rows.size());
  for (const FoundRow& row : rows) out.push_back(row.entry);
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
  // Real damage: the log is the file's and goes aside with it; the view with the log may hold
  // more rows to salvage.
  if (!aside.empty()) fs::rename(aside, wal, ec);
  if (first == Kind::damaged && alone.verdict.rows.size() < o.verdict.rows.size())
    alone.verdict.rows = std::move(o.verdict.rows);
  return alone;
}

// Every sound row of a file's bytes and of the committed pages of its log.
std::vector<FoundRow> walk_pages(const fs::path& file, const LogFrames& log) {
  std::vector<FoundRow> rows = find_sealed_rows(read_bytes(file));
  for (std::span<const uint8_t> page : log.committed) {
    std::vector<FoundRow> more = find_sealed_rows(page);
    rows.insert(rows.end(), std::make_move_iterator(more.begin()),
                std::make_move_iterator(more.end()));
  }
  return rows;
}

}  // namespace

fs::path SqliteStorage::last_good_copy(const fs::path& file) {
  return with_suffix(file, ".last-good");
}

fs::path SqliteStorage::lock_file(const fs::path& file) { return with_suffix(file, ".lock"); }

std::unique_ptr<SqliteStorage> SqliteStorage::open(const fs::path& file,
                                                   std::chrono::milliseconds copy_interval) {
  const std::string name = file.string();
  std::error_code ec;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  if (ec) {
    log::error("prefs", "cannot create the directory of " + name + " (" + ec.message() +
                            "); preferences are kept in memory for this run");
    return nullptr;
  }
  std::unique_ptr<SqliteStorage> s(new SqliteStorage(file, copy_interval));
  std::string holder;
  if (DataFolderLock::take(lock_file(file), s->lock_, holder) == DataFolderLock::Outcome::held) {
    s->open_shared(holder);
    return s;
  }
  // The store never keeps a rollback journal beside its log; one found there is another
  // database's, and SQLite would roll it back into the player's values.
  const fs::path journal = with_suffix(file, "-journal");
  if (fs::exists(journal, ec) && !not_a_file(file) && has_wal_header(file)) {
    fs::path aside = move_aside(journal, "foreign");
    log::error("prefs", "the journal " + journal.string() + " does not belong to " + name +
                            (aside.empty() ? "" : "; set it aside as " + aside.string()));
  }
  s->open_own();
  return s;
}

void SqliteStorage::open_shared(const std::string& holder) {
  shared_ = true;
  never_write_ = true;
  StoreCheck found = read_what_can_be_read(file_);
  const bool damaged = found.kind == Kind::damaged || found.kind == Kind::foreign;
  if (damaged) {
    const std::vector<uint8_t> log_bytes = read_bytes(with_suffix(file_, "-wal"));
    loaded_ = recover(found, read_log_frames(log_bytes)).entries;
  } else {
    loaded_ = entries_of(found.rows);
  }
  log::warning("prefs", file_.parent_path().string() + " is in use by another run of the game" +
                            (holder.empty() ? "" : " (" + holder + ")") + "; this one reads " +
                            (loaded_.size() == 1
                                 ? std::string("its one saved value")
                                 : "its " + std::to_string(loaded_.size()) + " saved values") +
                            " and saves nothing of its own");
}

void SqliteStorage::open_own() {
  const std::string name = file_.string();
  std::error_code ec;
  const bool existed = fs::exists(file_, ec);
  // SQLite replays a log up to its first damaged frame and drops the commits after it unsaid.
  const std::vector<uint8_t> log_bytes = read_bytes(with_suffix(file_, "-wal"));
  const LogFrames log = read_log_frames(log_bytes);

  Opened o = open_judged(file_);
  if (o.verdict.usable() && log.later_commits > 0) {
    o.verdict.kind = Kind::damaged;
    o.verdict.reason = "its log is damaged at frame " + std::to_string(log.damaged_frame + 1) +
                       ", and SQLite would drop the " + std::to_string(log.later_commits) +
                       " commits after it";
  } else if (o.verdict.usable() && existed && header_forbids_writing(file_)) {
    // One flipped bit that would keep the store from ever being written again.
    o.verdict.kind = Kind::damaged;
    o.verdict.reason = "its header names a write version SQLite does not know";
  }
  if (o.verdict.kind == Kind::damaged || o.verdict.kind == Kind::foreign) {
    o.close();
    const bool damaged = o.verdict.kind == Kind::damaged;
    Recovery recovered = recover(o.verdict, log);
    failing_ = true;
    if (!replace_file(
            damaged ? "damaged" : "foreign",
            (damaged ? "damaged (" : "not a store of this game (") + o.verdict.reason + ")",
            recovered)) {
      loaded_ = std::move(recovered.entries);
      return;
    }
    failing_ = false;
    o = open_for_writing(file_);  // the replacement, read back
  }
  StoreCheck& found = o.verdict;
  next_commit_ = std::max(next_commit_, found.last_commit + 1);
  loaded_ = entries_of(found.rows);
  if (found.kind == Kind::newer) {
    o.close();
    log::warning("prefs", name + " was " + found.reason +
                              "; its values are used for this run but not changed");
    never_write_ = true;
    return;
  }
  // A file that was there and holds nothing (cut to nothing, or emptied) gets the copy's values.
  std::vector<StoredPreference> restored;
  if (found.kind == Kind::empty && existed) {
    Recovery from_copy = recover_rows({}, {}, read_copy());
    if (!from_copy.entries.empty()) {
      next_commit_ = std::max(next_commit_, from_copy.last_commit + 1);
      restored = std::move(from_copy.entries);
      log::error("prefs", name + " holds no values; restored the " +
                              std::to_string(restored.size()) + " of its last good copy " +
                              last_good_copy(file_).string());
    }
  }
  const std::vector<StoredPreference>& rows = found.kind == Kind::older ? loaded_ : restored;
  int rc = found.usable() ? take_connection(o.db, found.kind, rows) : found.error;
  if (rc == SQLITE_OK) {
    if (!restored.empty()) loaded_ = std::move(restored);
    return;
  }
  // Not writable now: keep what can be read and let save() retry.
  o.close();
  const std::string reason = found.kind == Kind::unreadable ? found.reason : errstr(rc);
  if (found.kind == Kind::unreadable) {
    StoreCheck readable = read_what_can_be_read(file_);
    read_at_start_ = readable.kind != Kind::unreadable && readable.kind != Kind::foreign;
    if (read_at_start_) loaded_ = entries_of(readable.rows);
    next_commit_ = std::max(next_commit_, readable.last_commit + 1);
  }
  failing_ = true;
  log::error("prefs",
             "cannot write " + name + " (" + reason + "); " +
                 (read_at_start_ ? "read its " + std::to_string(loaded_.size()) + " values, "
                                 : std::string("could not read it, ")) +
                 "changes are kept in memory and retried");
}

// Rows of the copy of the last good state; walked page by page when SQLite finds it damaged.
std::vector<FoundRow> SqliteStorage::read_copy() const {
  const fs::path copy = last_good_copy(file_);
  std::error_code ec;
  if (!fs::is_regular_file(copy, ec)) return {};
  Opened c = open_and_inspect(immutable_uri(copy), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
  c.close();
  std::vector<FoundRow> rows = std::move(c.verdict.rows);
  if (c.verdict.kind != Kind::ours) {
    std::vector<FoundRow> more = find_sealed_rows(read_bytes(copy));
    rows.insert(rows.end(), std::make_move_iterator(more.begin()),
                std::make_move_iterator(more.end()));
  }
  return rows;
}

// Every value of a damaged or foreign file that can be had: the table's rows as SQLite reads
// them, the file's pages and log walked without it, and the last good copy.
Recovery SqliteStorage::recover(const StoreCheck& found, const LogFrames& log) {
  const std::vector<FoundRow> pages = walk_pages(file_, log);
  Recovery r = recover_rows(found.rows, pages, read_copy());
  next_commit_ = std::max(next_commit_, r.last_commit + 1);
  return r;
}

// Turns a file judged ours (or new, or of the first layout) into a working store: the log mode,
// the table, the id, and `rows` written with their seals. SQLITE_OK, or the code that stopped it
// (nothing is half-done: the table and its rows are one transaction).
int SqliteStorage::take_connection(sqlite3* db, Kind kind,
                                   const std::vector<StoredPreference>& rows) {
  if (sqlite3_db_readonly(db, "main") == 1) return SQLITE_READONLY;
  auto run = [db](std::string_view sql) {
    return run_sql(db, sql) == SQLITE_DONE ? SQLITE_OK : sqlite3_extended_errcode(db);
  };
  // A commit writes each page it changed to the log: small pages keep the commits of play cheap
  // (the store is a few dozen short rows). A file made before keeps the size it was made with.
  if (kind == Kind::empty) {
    if (int rc = run("PRAGMA page_size = " + std::to_string(kStorePageSize)); rc != SQLITE_OK)
      return rc;
  }
  // A build of SQLite without write-ahead logging keeps its rollback journal.
  if (int rc = run_sql(db, "PRAGMA journal_mode = WAL"); rc != SQLITE_ROW) return rc;
  if (int rc = run("PRAGMA synchronous = NORMAL"); rc != SQLITE_OK) return rc;
  db_ = db;
  // Replaces SQLite's own checkpoint after a commit: the log's length is only noted.
  sqlite3_wal_hook(
      db_,
      [](void* self, sqlite3*, const char*, int frames) {
        static_cast<SqliteStorage*>(self)->log_frames_ = frames;
        return SQLITE_OK;
      },
      this);
  int rc = SQLITE_OK;
  if (kind == Kind::ours) {
    rc = prepare_statements() ? SQLITE_OK : sqlite3_errcode(db);
  } else {
    // A store of the first layout gets the table with seals, its rows with it.
    rc = run("BEGIN IMMEDIATE");
    if (rc == SQLITE_OK && kind == Kind::older) rc = run("DROP TABLE prefs");
    if (rc == SQLITE_OK) rc = run(kPrefsSchema);
    if (rc == SQLITE_OK) rc = run("PRAGMA application_id = " + std::to_string(kStoreApplicationId));
    if (rc == SQLITE_OK) rc = run("PRAGMA user_version = " + std::to_string(kStoreVersion));
    if (rc == SQLITE_OK && !prepare_statements()) rc = sqlite3_errcode(db);
    std::vector<PreferenceItem> items;
    for (const StoredPreference& row : rows) items.push_back({row.key, &row.value});
    if (rc == SQLITE_OK && !items.empty()) rc = write_rows(items, false);
    if (rc == SQLITE_OK) rc = run("COMMIT");
    if (rc != SQLITE_OK) {
      run("ROLLBACK");
    } else {
      committed();
    }
  }
  if (rc != SQLITE_OK) {
    for (sqlite3_stmt*& s :
         {std::ref(begin_), std::ref(commit_), std::ref(rollback_), std::ref(upsert_)}) {
      sqlite3_finalize(s);
      s = nullptr;
    }
    sqlite3_wal_hook(db_, nullptr, nullptr);
    db_ = nullptr;
    return rc;  // the caller still owns the connection
  }
  sqlite3_busy_timeout(db_, lock_wait_ms_);
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return SQLITE_OK;
}

// Builds the replacement at a neighbouring path with every value recovered, then moves the old
// file aside and puts the replacement in its place: the values are safe before anything moves.
bool SqliteStorage::replace_file(std::string_view tag, std::string_view reason,
                                 const Recovery& recovered) {
  const fs::path fresh_path = with_suffix(file_, ".salvage");
  std::error_code ec;
  for (std::string_view suffix : {"", "-wal", "-shm", "-journal"})
    fs::remove(with_suffix(fresh_path, suffix), ec);
  int rc = SQLITE_OK;
  {
    Opened o = open_for_writing(fresh_path);
    SqliteStorage fresh(fresh_path);
    fresh.makes_copies_ = false;
    fresh.next_commit_ = next_commit_;
    rc = o.db ? fresh.take_connection(o.db, Kind::empty, recovered.entries) : o.verdict.error;
    if (rc != SQLITE_OK) o.close();
  }  // closing folds the log into the file
  fs::path aside;
  if (rc == SQLITE_OK) aside = move_aside(file_, tag);
  if (!aside.empty()) fs::rename(fresh_path, file_, ec);
  const std::string name = file_.string();
  if (rc != SQLITE_OK || aside.empty() || ec) {
    log::error("prefs", name + " is " + std::string(reason) + " and cannot be replaced (" +
                            (rc != SQLITE_OK ? errstr(rc) : std::string("cannot move it aside")) +
                            "); the " + std::to_string(recovered.entries.size()) +
                            " values recovered are kept in memory for this run");
    fs::remove(fresh_path, ec);
    return false;
  }
  const std::string copy_name = last_good_copy(file_).filename().string();
  log::error("prefs", name + " is " + std::string(reason) + "; moved it to " + aside.string() +
                          (recovered.entries.empty() ? std::string(" and started an empty store")
                                                     : "; " + recovered.summary(copy_name)));
  for (const std::string& line : recovered.details(copy_name)) log::warning("prefs", line);
  return true;
}

SqliteStorage::~SqliteStorage() {
  if (db_ && makes_copies_ && copy_wanted_) make_copy();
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
         prepare("INSERT OR REPLACE INTO prefs (key, type, value, seal) VALUES (?1, ?2, ?3, ?4)",
                 upsert_);
}

// A store that could not be written at start tries again; a file that became damaged or
// foreign meanwhile is left alone until the next start judges it.
bool SqliteStorage::connect() {
  Opened o = open_for_writing(file_);
  const StoreCheck& found = o.verdict;
  if (!read_at_start_ && found.usable()) loaded_ = entries_of(found.rows);
  next_commit_ = std::max(next_commit_, found.last_commit + 1);
  // A store of the first layout is rewritten with the rows this connection read: what the
  // store took at start is no longer here.
  const std::vector<StoredPreference> rows =
      found.kind == Kind::older ? entries_of(found.rows) : std::vector<StoredPreference>();
  int rc = found.usable() ? take_connection(o.db, found.kind, rows) : found.error;
  if (rc != SQLITE_OK) {
    o.close();
    if (!read_at_start_) loaded_.clear();
    report_failure("opening",
                   found.kind == Kind::unreadable || found.usable() ? errstr(rc) : found.reason);
    return false;
  }
  read_at_start_ = true;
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
  int rc = write_rows(items, true);
  if (is_full_or_io(rc)) {
    // A full disk: folding the log into the file lets the next commit reuse the log's space.
    sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_RESTART, nullptr, nullptr);
    rc = write_rows(items, true);
  }
  if (rc != SQLITE_OK) {
    report_failure("writing", errstr(rc));
    return false;
  }
  committed();
  if (failing_) log::info("prefs", "writing to " + file_.string() + " works again");
  failing_ = false;
  // A log twice as long as a sync is due at was left to grow (a storage that wraps this one
  // does not pass sync_due on): the commit that finds it so folds it, so it stays bounded. The
  // copy waits for a sync off the frame path.
  if (log_frames_ >= 2 * kLogFramesBeforeSync) fold_log();
  return true;
}

void SqliteStorage::committed() {
  if (next_commit_ < UINT32_MAX) ++next_commit_;
  copy_wanted_ = true;
}

// Every row is sealed with the number of this commit, which committed() moves on.
int SqliteStorage::write_rows(std::span<const PreferenceItem> items, bool own_transaction) {
  auto run = [](sqlite3_stmt* s) {
    int rc = sqlite3_step(s);
    sqlite3_reset(s);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
  };
  // A lone change is a transaction of its own: most batches of a ride hold only the best score.
  const bool in_transaction = own_transaction && items.size() > 1;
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
    sqlite3_bind_int64(upsert_, 4, seal_row(item.key, *item.value, next_commit_));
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

bool SqliteStorage::copy_interval_passed() const {
  return makes_copies_ && std::chrono::steady_clock::now() - last_copy_ >= copy_interval_;
}

void SqliteStorage::sync() {
  if (!db_) return;
  fold_log();
  if (copy_wanted_ && copy_interval_passed()) make_copy();
}

void SqliteStorage::fold_log() {
  int in_log = 0, folded = 0;
  int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &in_log, &folded);
  if (rc != SQLITE_OK && rc != SQLITE_BUSY) report_failure("checkpoint", errstr(rc));
  // A log folded whole starts again with the next commit; one a reader holds stays due.
  if (rc == SQLITE_OK && folded == in_log) log_frames_ = 0;
}

// SQLite's backup of the store into a file of its own, checked before it replaces the copy
// before: a copy that is not a sound store of every row never takes the place of one that is.
void SqliteStorage::make_copy() {
  last_copy_ = std::chrono::steady_clock::now();
  const fs::path copy = last_good_copy(file_);
  const fs::path fresh = with_suffix(copy, "-new");
  std::error_code ec;
  fs::remove(fresh, ec);
  sqlite3* dest = nullptr;
  int rc =
      sqlite3_open_v2(fresh.c_str(), &dest,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  // The copy is written whole or thrown away: it needs no journal of its own.
  if (rc == SQLITE_OK && run_sql(dest, "PRAGMA journal_mode = OFF") != SQLITE_ROW)
    rc = sqlite3_errcode(dest);
  if (rc == SQLITE_OK) {
    sqlite3_backup* backup = sqlite3_backup_init(dest, "main", db_, "main");
    if (!backup) {
      rc = sqlite3_errcode(dest);
    } else {
      rc = sqlite3_backup_step(backup, -1);
      const int finished = sqlite3_backup_finish(backup);
      rc = rc == SQLITE_DONE ? finished : rc;
    }
  }
  sqlite3_close(dest);
  std::string why = rc == SQLITE_OK ? "" : errstr(rc);
  if (rc == SQLITE_OK) {
    Opened check = open_and_inspect(immutable_uri(fresh), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    check.close();
    if (check.verdict.kind != Kind::ours) why = "the copy is not sound: " + check.verdict.reason;
  }
  if (why.empty()) fs::rename(fresh, copy, ec);
  if (why.empty() && ec) why = ec.message();
  if (!why.empty()) {
    fs::remove(fresh, ec);
    if (!copy_failing_)
      log::warning("prefs", "cannot copy the last good state of " + file_.string() + " to " +
                                copy.string() + " (" + why + "); the copy before stays");
    copy_failing_ = true;
    return;
  }
  copy_wanted_ = false;
  copy_failing_ = false;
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
