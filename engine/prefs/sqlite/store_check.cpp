#include "engine/prefs/sqlite/store_check.h"

#include <sqlite3.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <unordered_set>

#include "engine/core/utf8.h"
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
  bool prefs_is_ours = false;
  int other_objects = 0;
};

// A row is trusted when its value has the storage class its type names; a value of another
// class is still salvaged by what it holds. Values beyond what the game holds are clamped. Text
// that is not UTF-8 (keys and strings are the game's own words) is damage, never a value.
enum class RowVerdict { trusted, mismatched, unreadable };

RowVerdict read_row(const SqliteStatement& rows, StoredPreference& out) {
  sqlite3_stmt* s = rows.get();
  if (sqlite3_column_type(s, 0) != SQLITE_TEXT || !is_valid_utf8(rows.text(0)))
    return RowVerdict::unreadable;
  const bool typed = sqlite3_column_type(s, 1) == SQLITE_INTEGER;
  const int tag = typed ? sqlite3_column_int(s, 1) : -1;
  int expected = SQLITE_NULL;
  switch (tag) {
    case kStoredInt:
      expected = SQLITE_INTEGER;
      break;
    case kStoredFloat:
      expected = SQLITE_FLOAT;
      break;
    case kStoredString:
      expected = SQLITE_TEXT;
      break;
    default:
      break;
  }
  const int held = sqlite3_column_type(s, 2);
  switch (held) {
    case SQLITE_INTEGER: {
      sqlite3_int64 v = sqlite3_column_int64(s, 2);
      out.value = static_cast<int>(v < INT_MIN ? INT_MIN : (v > INT_MAX ? INT_MAX : v));
      break;
    }
    case SQLITE_FLOAT: {
      double v = sqlite3_column_double(s, 2);
      if (std::isnan(v)) return RowVerdict::unreadable;
      out.value = static_cast<float>(std::fmax(-FLT_MAX, std::fmin(FLT_MAX, v)));
      break;
    }
    case SQLITE_TEXT: {
      if (!is_valid_utf8(rows.text(2))) return RowVerdict::unreadable;
      out.value = std::string(rows.text(2));
      break;
    }
    default:
      return RowVerdict::unreadable;
  }
  out.key = std::string(rows.text(0));
  return held == expected ? RowVerdict::trusted : RowVerdict::mismatched;
}

// Reads rows in key order, forwards or backwards, skipping keys already read. SQLITE_DONE when
// the scan reached the end, else the error that stopped it.
int scan_rows(sqlite3* db, bool backwards, StoreCheck& into, std::unordered_set<std::string>& seen,
              int& mismatched) {
  SqliteStatement rows(db, backwards ? "SELECT key, type, value FROM prefs ORDER BY key DESC"
                                     : "SELECT key, type, value FROM prefs ORDER BY key");
  int rc;
  while ((rc = rows.step()) == SQLITE_ROW) {
    StoredPreference entry;
    RowVerdict v = read_row(rows, entry);
    if (v == RowVerdict::unreadable) {
      ++mismatched;
      continue;
    }
    if (!seen.insert(entry.key).second) continue;
    if (v == RowVerdict::mismatched) ++mismatched;
    into.entries.push_back(std::move(entry));
  }
  return rc;
}

void read_rows(sqlite3* db, StoreCheck& into) {
  std::unordered_set<std::string> seen;
  int mismatched = 0;
  int rc = scan_rows(db, false, into, seen, mismatched);
  into.rows_complete = rc == SQLITE_DONE;
  // Damage in the middle of the table stops a scan; the rows beyond it are reached from the end.
  if (!into.rows_complete) scan_rows(db, true, into, seen, mismatched);
  if (into.kind == Kind::ours || into.kind == Kind::unmarked || into.kind == Kind::newer) {
    if (!into.rows_complete) {
      into.kind = is_damage(rc) ? Kind::damaged : Kind::unreadable;
      into.error = rc;
      into.reason = std::string("read: ") + sqlite3_errstr(rc);
    } else if (mismatched > 0) {
      into.kind = Kind::damaged;
      into.reason = std::to_string(mismatched) + " rows hold a value of another type than theirs";
    }
  }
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
        schema.prefs_is_ours = s.text(1) == kPrefsSchema;
      } else {
        ++schema.other_objects;
      }
    }
    if (rc != SQLITE_DONE) return failed(db, rc, "schema");
  }

  StoreCheck r;
  const bool our_layout = schema.prefs_is_ours && schema.other_objects == 0;
  if (application_id == kStoreApplicationId) {
    if (!schema.has_prefs && schema.other_objects == 0) {
      r.kind = Kind::empty;
    } else if (!our_layout) {
      r.kind = Kind::damaged;
      r.reason = "the prefs table has an unknown layout";
    } else if (version > kStoreVersion) {
      r.kind = Kind::newer;
      r.reason = "written by a newer version (" + std::to_string(version) + ")";
    } else {
      r.kind = Kind::ours;
    }
  } else if (application_id != 0) {
    r.kind = Kind::foreign;
    r.reason = "another program's database (application id " + std::to_string(application_id) + ")";
  } else if (!schema.has_prefs && schema.other_objects == 0) {
    r.kind = Kind::empty;
  } else if (schema.other_objects > 0) {
    r.kind = Kind::foreign;
    r.reason = "another program's database";
  } else if (!schema.prefs_is_ours) {
    r.kind = Kind::damaged;
    r.reason = "the prefs table has an unknown layout";
  } else {
    r.kind = Kind::unmarked;
  }
  if (r.kind == Kind::foreign || r.kind == Kind::empty) return r;

  {
    SqliteStatement check(db, "PRAGMA integrity_check(20)");
    rc = check.step();
    if (rc != SQLITE_ROW && !is_damage(rc)) return failed(db, rc, "check");
    if (rc != SQLITE_ROW || check.text(0) != "ok") {
      r.kind = Kind::damaged;
      r.reason = rc == SQLITE_ROW ? "check: " + std::string(check.text(0)) : "check: malformed";
      std::replace(r.reason.begin(), r.reason.end(), '\n', ' ');  // the report is one log line
    }
  }
  if (our_layout) read_rows(db, r);
  return r;
}

}  // namespace pa
