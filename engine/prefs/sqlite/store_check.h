// Judging an SQLite file found at the store's path before anything is written to it: is it our
// store, an older one of ours, another program's database, or damaged, and which of its rows can
// be read and trusted. Only reads; the connection is left as it was found.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/sqlite/found_row.h"

struct sqlite3;

namespace pa {

/// The one table; an existing table must match it exactly, so the key really is unique. Each
/// row carries its seal (engine/prefs/sqlite/row_seal.h).
inline constexpr std::string_view kPrefsSchema =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, "
    "type INTEGER NOT NULL CHECK (type IN (0, 1, 2)), value NOT NULL, seal INTEGER NOT NULL) "
    "WITHOUT ROWID";
/// The table of the first layout, without seals: its stores are adopted and rewritten.
inline constexpr std::string_view kFirstPrefsSchema =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, "
    "type INTEGER NOT NULL CHECK (type IN (0, 1, 2)), value NOT NULL) WITHOUT ROWID";
/// Marks a database as this app's store (PRAGMA application_id): "PArc".
inline constexpr int32_t kStoreApplicationId = 0x50417263;
/// The layout version written with the id (PRAGMA user_version): 2 has seals.
inline constexpr int32_t kStoreVersion = 2;

/// The type tags of the table's `type` column.
enum StoredType { kStoredInt = 0, kStoredFloat = 1, kStoredString = 2 };

struct StoreCheck {
  enum class Kind {
    ours,        ///< a sound store of this version
    older,       ///< a sound store of the first layout (with or without the id): to be rewritten
    empty,       ///< no tables at all (a new file)
    newer,       ///< ours, written by a newer version: read, never written
    foreign,     ///< another program's database
    damaged,     ///< our table, but damage in the file, its header, its layout or its rows
    unreadable,  ///< could not be read now (locked, no permission, I/O error): not the file's fault
  };
  Kind kind = Kind::ours;
  std::string reason;          ///< why the file is not plainly ours
  int error = 0;               ///< the SQLite result code, for unreadable
  std::vector<FoundRow> rows;  ///< every row that could be read, judged
  bool rows_complete = false;  ///< every row of the table was read
  bool our_table = false;      ///< the prefs table is of a layout of ours
  uint32_t last_commit = 0;    ///< the newest commit among the trusted rows

  bool usable() const { return kind == Kind::ours || kind == Kind::older || kind == Kind::empty; }
};

/// Inspects the database open on `db`. Rows are read whenever the table is ours, also from a
/// damaged file (a scan broken by damage is resumed from the other end), so they can be salvaged.
StoreCheck check_store(sqlite3* db);

}  // namespace pa
