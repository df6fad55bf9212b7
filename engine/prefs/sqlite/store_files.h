// The store's files on disk, outside SQLite: setting a file aside under a free name, and
// recognising a write-ahead-log store from its header before SQLite opens it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pa {

/// Renames `file` to the first free "<file>.<tag>-N", with its "-wal", "-shm" and "-journal"
/// companions, which belong to it. Empty when the file could not be moved, or a companion
/// could be neither moved nor removed (a stale log left behind would be replayed).
std::filesystem::path move_aside(const std::filesystem::path& file, std::string_view tag);

/// Whether `file` starts with an SQLite header that puts it in write-ahead-log mode.
bool has_wal_header(const std::filesystem::path& file);

/// Whether the SQLite header of `file` names a write version SQLite does not know (above 2),
/// which makes SQLite open the file read-only, however writable it is.
bool header_forbids_writing(const std::filesystem::path& file);

/// An SQLite URI that opens `file` read-only as immutable: no locks, no journal, no log.
std::string immutable_uri(const std::filesystem::path& file);

/// `p` with `suffix` appended to its name.
std::filesystem::path with_suffix(const std::filesystem::path& p, std::string_view suffix);

/// The file's bytes; empty when it cannot be read.
std::vector<uint8_t> read_bytes(const std::filesystem::path& file);

/// Gives the log and its index beside `file` the file's own mode again when `file` can be
/// written and they cannot: SQLite makes them with the mode of the file, so a run that found
/// the file read-only leaves them read-only for good, and every later commit would fail. An
/// index that cannot be changed is removed (SQLite rebuilds it from the log). The names of the
/// companions mended, for the log.
std::vector<std::string> mend_companion_modes(const std::filesystem::path& file);

}  // namespace pa
