// A prepared statement owned for one scope, for the store's one-off queries.
#pragma once

#include <sqlite3.h>

#include <string_view>

namespace pa {

class SqliteStatement {
 public:
  SqliteStatement(sqlite3* db, std::string_view sql) {
    rc_ = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr);
  }
  ~SqliteStatement() { sqlite3_finalize(stmt_); }
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  /// SQLITE_ROW, SQLITE_DONE or the error code (also a failed prepare).
  int step() { return rc_ == SQLITE_OK ? sqlite3_step(stmt_) : rc_; }
  /// The column as text; empty for NULL.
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

/// Runs one statement to its end; the result code (SQLITE_DONE or SQLITE_ROW on success).
inline int run_sql(sqlite3* db, std::string_view sql) { return SqliteStatement(db, sql).step(); }

}  // namespace pa
