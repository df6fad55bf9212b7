// The level-management service: the active configuration, the current level (name, argument,
// group, extension step), loading levels by name through the engine's next-frame scene load,
// navigation within a group by order number, and the per-level profile. It lives as long as
// the world, so the current level outlives the scene loads it makes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/levels/level_config.h"
#include "engine/levels/level_profile.h"
#include "engine/scene/service.h"

namespace pa {

class LevelManager : public Service {
 public:
  static constexpr ServiceOrder kOrder = ServiceOrder::levels;
  /// Starts with the packed configuration (empty, with the error logged, when it is damaged).
  LevelManager();

  // Configuration.
  /// Makes `config` the active configuration; the current level stays if it is still in it.
  void set_config(LevelConfig config);
  /// Reads the packed asset `asset` and makes it active; a missing or damaged one is logged,
  /// false, and the active configuration stays.
  bool load_config(std::string_view asset = kLevelConfigAsset);
  const LevelConfig& config() const { return config_; }
  /// Every level of the active configuration, in configuration order.
  const std::vector<LevelEntry>& configured_levels() const { return config_.levels; }
  /// The level of that name in the active configuration, or null.
  const LevelEntry* find_level(std::string_view name) const { return config_.find_level(name); }
  /// The group of that name in the active configuration, or null.
  const LevelGroup* find_group(std::string_view name) const { return config_.find_group(name); }
  /// The n-th playable level in configuration order, counting from 1; null when there is none.
  const LevelEntry* playable_level(int n) const;

  // The current level: the one last loaded through this service.
  /// Null before the first load.
  const LevelEntry* current_level() const;
  /// "" before the first load.
  const std::string& current_level_name() const { return current_name_; }
  /// The current level's argument string ("" before the first load).
  const std::string& current_argument() const;
  /// The current level's group, or null (no current level, or its group is not configured).
  const LevelGroup* current_group() const;
  /// The current group's name, or "".
  const std::string& current_group_name() const;
  /// The scene of the current level now played: 0 is its own scene, 1 the first extension...
  int extension_step() const { return extension_step_; }

  // Loading and navigation. A load makes the level current at once and loads its scene at the
  // start of the next frame. An unknown level or a scene that is not registered is logged
  // (naming it), false, and nothing changes: the player stays where they are.
  bool load_level(std::string_view name);
  /// As load_level, but the scene loads at once (to start a run before its first frame).
  bool start_level(std::string_view name);
  /// Whether the current group holds a level of `type` whose order number follows the current
  /// level's.
  bool has_next_in_group(LevelType type = LevelType::playable) const;
  /// Loads that level: the lowest order number above the current one (ties: configuration
  /// order). False (logged) when there is none.
  bool load_next_in_group(LevelType type = LevelType::playable);
  /// The next level `has_next_in_group` means, or null.
  const LevelEntry* next_in_group(LevelType type = LevelType::playable) const;
  /// Whether the current level has extension scenes at all.
  bool has_extension() const;
  /// Whether an extension scene follows the scene now played.
  bool can_continue() const;
  /// Loads the next extension scene of the current level (same level, same argument). False
  /// (logged) when none follows or its scene is not registered.
  bool continue_level();

  /// The per-level profile, in the world's preference store.
  LevelProfile profile() const;

 private:
  /// Whether `scene` is registered; logged (naming the level) when not.
  bool scene_exists(const LevelEntry& level, const std::string& scene) const;
  bool enter_level(std::string_view name, bool now);

  LevelConfig config_;
  std::string current_name_;
  int extension_step_ = 0;
};

/// The world's level-management service (added, with the packed configuration, on first use).
LevelManager& levels();

}  // namespace pa
