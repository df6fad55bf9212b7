// The store's files on disk, outside SQLite: setting a file aside under a free name, and
// recognising a write-ahead-log store from its header before SQLite opens it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace pa {

/// Renames `file` to the first free "<file>.<tag>-N", with its "-wal", "-shm" and "-journal"
/// companions, which belong to it. Empty when the file could not be moved, or a companion
/// could be neither moved nor removed (a stale log left behind would be replayed).
std::filesystem::path move_aside(const std::filesystem::path& file, std::string_view tag);

/// Whether `file` starts with an SQLite header that puts it in write-ahead-log mode.
bool has_wal_header(const std::filesystem::path& file);

/// An SQLite URI that opens `file` read-only as immutable: no locks, no journal, no log.
std::string immutable_uri(const std::filesystem::path& file);

}  // namespace pa
