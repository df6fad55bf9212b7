// The level configuration packed with the game: groups of levels, each level with its scene,
// argument string, type, order number in its group, optional extension scenes and data file.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pa {

/// What a level entry is: a level to play, a screen of the game (e.g. a level select), or extra.
enum class LevelType { playable, other, extra };

/// "playable", "other" or "extra".
std::string_view level_type_name(LevelType type);
/// The type of that name (exact), or none.
std::optional<LevelType> parse_level_type(std::string_view name);

struct LevelGroup {
  int id = 0;
  std::string name;
};

struct LevelEntry {
  std::string name;      ///< unique within a configuration; the level's profile key
  std::string scene;     ///< the registered scene that plays it
  std::string argument;  ///< handed to the scene, which reads it after the load
  int group_id = 0;
  LevelType type = LevelType::playable;
  int order = 0;  ///< position within its group (navigation goes by this, not by list order)
  /// Further scenes of the level, continued in order after `scene`.
  std::vector<std::string> extension{};
  /// The level's data file among the packed assets under levels/, for scenes that build their
  /// level from one ("" when the scene needs none).
  std::string file{};
};

struct LevelConfig {
  std::vector<LevelGroup> groups;
  std::vector<LevelEntry> levels;  ///< in configuration order

  /// The level of that name (exact), or null.
  const LevelEntry* find_level(std::string_view name) const;
  /// The first group of that name (exact), or null.
  const LevelGroup* find_group(std::string_view name) const;
  /// The group of that id, or null.
  const LevelGroup* find_group(int id) const;
};

/// The most a configuration may hold: thousands of levels.
inline constexpr size_t kMaxLevelConfigBytes = size_t{1} << 20;

/// Reads a configuration from JSON text. A text that is not JSON, not an object with "groups"
/// and "levels" arrays, or larger than kMaxLevelConfigBytes, is logged with `source` (and the
/// position) and gives none. A bad entry (missing or wrongly typed field, a number too large to
/// read, unknown type, repeated name) is logged with `source` and its place and skipped; the
/// rest is kept.
std::optional<LevelConfig> parse_level_config(std::string_view json, std::string_view source);

/// The packed configuration asset's name.
inline constexpr std::string_view kLevelConfigAsset = "levels/levelconfig.json";

/// Reads the packed asset `asset`; a missing or damaged one is logged and gives none.
std::optional<LevelConfig> load_level_config(std::string_view asset = kLevelConfigAsset);

}  // namespace pa
