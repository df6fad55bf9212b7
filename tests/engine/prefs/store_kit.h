// What the store's tests build files with: raw bytes in and out, SQL run beside the store, and
// a player's store of real shape to damage.
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/preference_storage.h"

namespace pa::testing {

void write_file(const std::filesystem::path& p, const std::string& bytes);
std::string read_file(const std::filesystem::path& p);
/// Runs SQL on the file with a connection of its own; the test fails when it does not run.
void exec(const std::filesystem::path& file, const std::string& sql);

using Values = std::map<std::string, PreferenceValue>;

/// A player's 69 values: coins, best score, power stock, volumes, the sword, the ad counter, and
/// the stars, medal and completed flag of 12 levels. `session` 1 is an earlier state, 2 the
/// last, which differs in the coins, the best score, a power stock, a volume and a medal.
Values player_values(int session);
/// The keys whose values differ between the two sessions.
std::vector<std::string> changed_keys();

/// The player's store at `file` after two runs, each ended by a quit: it holds session 2's
/// values, and its last good copy (made at the first quit, as if the second run had quit before
/// a copy was due) session 1's.
void make_player_store(const std::filesystem::path& file);
/// As make_player_store, then a third run that changed `killed_changes` and was killed: they are
/// in the file's log, the copy still holds session 1's values.
void make_killed_player_store(const std::filesystem::path& file, const Values& killed_changes);

/// Offsets of every occurrence of `pattern` in `bytes`.
std::vector<size_t> find_all(const std::string& bytes, std::string_view pattern);
/// Flips one bit of the file at `offset`.
void flip_bit(const std::filesystem::path& file, size_t offset, int bit);
/// Flips bit `bit` of the byte `offset` places after every occurrence of `pattern` in the file
/// (older versions of a row may linger on the file's pages); false when there is none.
bool flip_after(const std::filesystem::path& file, std::string_view pattern, size_t offset,
                int bit);
/// The page size the file's header names.
size_t page_size_of(const std::filesystem::path& file);

}  // namespace pa::testing
