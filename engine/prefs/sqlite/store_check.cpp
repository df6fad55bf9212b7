#include "engine/prefs/sqlite/store_check.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <unordered_set>

#include "engine/prefs/sqlite/sqlite_statement.h"

namespace pa {
namespace {

using Kind = StoreCheck::Kind;

bool is_damage(int rc) {
  rc &= 0xff;
  return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB || rc == SQLITE_FORMAT;
}

StoreCheck failed(sqlite3* db, int rc, std::string_view during) {
  StoreCheck r;
  r.kind = is_damage(rc) ? Kind::damaged : Kind::unreadable;
  r.error = rc;
  r.reason = std::string(during) + ": " + sqlite3_errstr(rc);
  if (const char* detail = sqlite3_errmsg(db); detail && r.reason.find(detail) == std::string::npos)
    r.reason += std::string(" (") + detail + ")";
  return r;
}

// Reads one integer pragma; false (with rc set) when it could not be read.
bool read_pragma(sqlite3* db, std::string_view sql, int& value, int& rc) {
  SqliteStatement s(db, sql);
  rc = s.step();
  if (rc != SQLITE_ROW) return false;
  value = sqlite3_column_int(s.get(), 0);
  return true;
}

struct Schema {
  bool has_prefs = false;
  int layout = 0;  // 2 sealed, 1 the first layout, 0 not ours
  std::string others;
  int other_objects = 0;
};

RawRow raw_row(const SqliteStatement& rows, bool sealed_layout) {
  sqlite3_stmt* s = rows.get();
  RawRow raw;
  raw.sealed_layout = sealed_layout;
  if (sqlite3_column_type(s, 0) == SQLITE_TEXT) raw.key = rows.text(0);
  if (sqlite3_column_type(s, 1) == SQLITE_INTEGER) raw.type = sqlite3_column_int64(s, 1);
  switch (sqlite3_column_type(s, 2)) {
    case SQLITE_INTEGER:
      raw.held = RawRow::Class::integer;
      raw.integer = sqlite3_column_int64(s, 2);
      break;
    case SQLITE_FLOAT:
      raw.held = RawRow::Class::real;
      raw.real = sqlite3_column_double(s, 2);
      break;
    case SQLITE_TEXT:
      raw.held = RawRow::Class::text;
      raw.text = rows.text(2);
      break;
    default:
      break;
  }
  if (sealed_layout && sqlite3_column_type(s, 3) == SQLITE_INTEGER)
    raw.seal = sqlite3_column_int64(s, 3);
  return raw;
}

// Reads rows in key order, forwards or backwards, skipping keys already read. SQLITE_DONE when
// the scan reached the end, else the error that stopped it.
int scan_rows(sqlite3* db, bool sealed_layout, bool backwards, StoreCheck& into,
              std::unordered_set<std::string>& seen, int& unreadable) {
  std::string sql = sealed_layout ? "SELECT key, type, value, seal FROM prefs ORDER BY key"
                                  : "SELECT key, type, value FROM prefs ORDER BY key";
  if (backwards) sql += " DESC";
  SqliteStatement rows(db, sql);
  int rc;
  while ((rc = rows.step()) == SQLITE_ROW) {
    std::optional<FoundRow> row = judge_row(raw_row(rows, sealed_layout));
    if (!row) {
      ++unreadable;
      continue;
    }
    if (!seen.insert(row->entry.key).second) continue;
    into.rows.push_back(std::move(*row));
  }
  return rc;
}

void read_rows(sqlite3* db, bool sealed_layout, StoreCheck& into) {
  std::unordered_set<std::string> seen;
  int unreadable = 0;
  int rc = scan_rows(db, sealed_layout, false, into, seen, unreadable);
  into.rows_complete = rc == SQLITE_DONE;
  // Damage in the middle of the table stops a scan; the rows beyond it are reached from the end.
  if (!into.rows_complete) scan_rows(db, sealed_layout, true, into, seen, unreadable);
  int failing = 0, retyped = 0;
  for (const FoundRow& row : into.rows) {
    if (row.trusted()) into.last_commit = std::max(into.last_commit, row.commit);
    failing += row.proof == FoundRow::Proof::failed || row.proof == FoundRow::Proof::repaired;
    retyped += row.retyped;
  }
  if (into.kind == Kind::damaged) return;
  if (!into.rows_complete) {
    into.kind = is_damage(rc) ? Kind::damaged : Kind::unreadable;
    into.error = rc;
    into.reason = std::string("read: ") + sqlite3_errstr(rc);
  } else if (failing + unreadable > 0) {
    into.kind = Kind::damaged;
    into.reason = failing + unreadable == 1
                      ? "a row fails its seal"
                      : std::to_string(failing + unreadable) + " rows fail their seals";
  } else if (retyped > 0 && into.kind != Kind::newer) {
    into.kind = Kind::damaged;
    into.reason =
        (retyped == 1 ? std::string("a row holds") : std::to_string(retyped) + " rows hold") +
        " a value of another type than its type tag names";
  }
}

void damage(StoreCheck& r, std::string reason) {
  if (r.kind == Kind::damaged) return;  // the first finding names it
  r.kind = Kind::damaged;
  r.reason = std::move(reason);
}

}  // namespace

StoreCheck check_store(sqlite3* db) {
  int rc = SQLITE_OK, application_id = 0, version = 0;
  if (!read_pragma(db, "PRAGMA application_id", application_id, rc))
    return failed(db, rc, "header");
  if (!read_pragma(db, "PRAGMA user_version", version, rc)) return failed(db, rc, "header");

  Schema schema;
  {
    SqliteStatement s(db, "SELECT name, sql FROM sqlite_schema");
    while ((rc = s.step()) == SQLITE_ROW) {
      if (s.text(0) == "prefs") {
        schema.has_prefs = true;
        schema.layout = s.text(1) == kPrefsSchema ? 2 : s.text(1) == kFirstPrefsSchema ? 1 : 0;
      } else {
        if (schema.other_objects++ > 0) schema.others += ", ";
        schema.others += s.text(0);
      }
    }
    if (rc != SQLITE_DONE) return failed(db, rc, "schema");
  }

  StoreCheck r;
  const bool our_id = application_id == kStoreApplicationId;
  r.our_table = schema.layout > 0;
  if (our_id && version > kStoreVersion) {
    // A newer version may have changed the layout: read what this one knows of, change nothing.
    r.kind = Kind::newer;
    r.reason = "written by a newer version (" + std::to_string(version) + ")";
  } else if (!schema.has_prefs && schema.other_objects == 0) {
    if (our_id || application_id == 0) {
      r.kind = Kind::empty;
    } else {
      r.kind = Kind::foreign;
      r.reason =
          "another program's database (application id " + std::to_string(application_id) + ")";
    }
    return r;
  } else if (!r.our_table) {
    // Only a prefs table of our own layout makes a file ours: whatever else the header says,
    // another program would not have written it.
    if (schema.has_prefs && (our_id || application_id == 0) && schema.other_objects == 0) {
      r.kind = Kind::damaged;
      r.reason = "the prefs table has an unknown layout";
    } else if (our_id) {
      r.kind = Kind::damaged;
      r.reason = "it holds no prefs table of ours";
    } else {
      r.kind = Kind::foreign;
      r.reason = "another program's database";
      if (application_id != 0)
        r.reason += " (application id " + std::to_string(application_id) + ")";
    }
    return r;
  } else {
    r.kind = schema.layout == 2 ? Kind::ours : Kind::older;
    // The id of a store of the first layout may be missing (written before stores carried it).
    const bool id_missing_allowed = schema.layout == 1 && application_id == 0;
    if (!our_id && !id_missing_allowed) {
      char hex[16];
      std::snprintf(hex, sizeof hex, "%08x", static_cast<uint32_t>(application_id));
      damage(r, std::string("its header names application 0x") + hex + ", not this game, " +
                    "though its table is this game's");
    } else if (schema.layout == 2 && version != kStoreVersion) {
      damage(r, "its header names layout version " + std::to_string(version) + ", not " +
                    std::to_string(kStoreVersion) + ", though its table is of that version");
    }
    if (schema.other_objects > 0)
      damage(r, "it holds more than the prefs table (" + schema.others + ")");
  }

  {
    SqliteStatement check(db, "PRAGMA integrity_check(20)");
    rc = check.step();
    if (rc != SQLITE_ROW && !is_damage(rc)) return failed(db, rc, "check");
    if (rc != SQLITE_ROW || check.text(0) != "ok") {
      std::string reason =
          rc == SQLITE_ROW ? "check: " + std::string(check.text(0)) : "check: malformed";
      std::replace(reason.begin(), reason.end(), '\n', ' ');  // the report is one log line
      damage(r, std::move(reason));
    }
  }
  if (r.our_table) read_rows(db, schema.layout == 2, r);
  return r;
}

}  // namespace pa
