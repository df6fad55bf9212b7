// A row of the store as found in one place (the table, a page of the file or its log, the last
// good copy), with how far it can be trusted, and how rows found in several places make one
// set of values.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/preference_storage.h"

namespace pa {

struct FoundRow {
  enum class Proof {
    sealed,    ///< its seal holds
    repaired,  ///< one flipped bit of it was mended from its seal
    unsealed,  ///< a row of the first layout, which had no seals: taken as read
    failed,    ///< its seal does not hold: what it seems to mean, to be replaced if possible
  };
  StoredPreference entry;
  uint32_t commit = 0;  ///< the commit that wrote it (sealed and repaired rows)
  Proof proof = Proof::sealed;
  bool retyped = false;  ///< its value was stored as another class than its type names

  bool trusted() const { return proof == Proof::sealed || proof == Proof::repaired; }
};

/// A row's columns as SQLite stores them, before they are judged.
struct RawRow {
  enum class Class { integer, real, text, other };
  std::optional<std::string_view> key;  ///< set when the key is text
  std::optional<int64_t> type;          ///< the type tag, when an integer
  Class held = Class::other;
  int64_t integer = 0;
  double real = 0;
  std::string_view text;
  std::optional<int64_t> seal;  ///< absent in a table of the first layout, or not an integer
  bool sealed_layout = true;    ///< the table has a seal column
};

/// Judges a row: its seal, mended by one bit where that makes it hold (when `mend`); otherwise
/// the value read as what its type tag says it is (the text "98765" of an int row is 98765).
/// Nothing when the row holds no usable key or value (not text, not UTF-8, NULL, a blob).
std::optional<FoundRow> judge_row(const RawRow& raw, bool mend = true);

/// Where a row was found, in the order that breaks a tie between two sound rows of one commit.
enum class RowSource { table, pages, copy };

/// One set of values made of the rows found in each place, and what the log says of it.
struct Recovery {
  std::vector<StoredPreference> entries;
  uint32_t last_commit = 0;              ///< the newest commit of any sound row seen anywhere
  size_t kept = 0;                       ///< rows of the table kept as they were found
  std::vector<std::string> repaired;     ///< mended from their seals
  std::vector<std::string> from_pages;   ///< the table lost them; the file's pages or log held them
  std::vector<std::string> from_copy;    ///< from the last good copy
  std::vector<std::string> unverified;   ///< failing their seals, nothing better anywhere: as read
  std::vector<std::string> dropped;      ///< failing their seals under keys the copy never held
  std::vector<std::string> retyped;      ///< read as what their type tags name, unverified
  std::vector<std::string> tags_mended;  ///< type tags damaged, values confirmed by their seals

  /// "kept 60 values as found, repaired 1, ..." for the log.
  std::string summary(std::string_view copy_name) const;
  /// One line per kind of recovery with the keys it concerns, for the log.
  std::vector<std::string> details(std::string_view copy_name) const;
};

/// For each key the newest sound row anywhere (the table's wins a tie, then the pages'; the store
/// never deletes a key, so a sound row found on any page names a key it holds); a key
/// with none takes the table's row as read, unless the copy holds rows but not that key (the
/// damage may have hit the key itself). Rows of the copy that fail their seals are not used.
Recovery recover_rows(const std::vector<FoundRow>& table, const std::vector<FoundRow>& pages,
                      const std::vector<FoundRow>& copy);

}  // namespace pa
