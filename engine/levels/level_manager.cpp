// Level loading and navigation over the active configuration.
#include "engine/levels/level_manager.h"

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/scene_registry.h"
#include "engine/scene/world.h"

namespace pa {
namespace {

// Keeps the active configuration and tracks which level, and which scene of it, is current. The
// current level is stored by name and looked up again on each query, so replacing the
// configuration leaves no stale pointer behind. load_level, start_level and load_next_in_group all
// pass through enter_level, which resets the extension step; continue_level then advances that
// step through the level's further scenes. Scenes are checked against the registry before any of
// this state changes.
constexpr std::string_view kModule = "levels";

const std::string& empty_string() {
  static const std::string empty;
  return empty;
}

}  // namespace

LevelManager::LevelManager() {
  // On failure config_ stays default-built with no levels, so lookups give null.
  if (auto config = load_level_config()) config_ = std::move(*config);
}

void LevelManager::set_config(LevelConfig config) {
  config_ = std::move(config);
  // When the level survives the change, its extension step is kept too and from then on counts
  // into the new entry's extension list.
  if (!config_.find_level(current_name_)) {
    current_name_.clear();
    extension_step_ = 0;
  }
}

bool LevelManager::load_config(std::string_view asset) {
  auto config = load_level_config(asset);
  if (!config) return false;
  set_config(std::move(*config));
  return true;
}

const LevelEntry* LevelManager::playable_level(int n) const {
  for (const LevelEntry& l : config_.levels) {
    // The && lets n count down on playable levels only. With types other, playable, extra,
    // playable and n = 2, the second entry brings n to 1 and the fourth to 0, so the fourth is
    // returned. An n of 0 drops to -1 and finds nothing.
    if (l.type == LevelType::playable && --n == 0) return &l;
  }
  return nullptr;
}

const LevelEntry* LevelManager::current_level() const {
  return current_name_.empty() ? nullptr : config_.find_level(current_name_);
}

// The reference points into config_ or at the static empty string, so it must not be kept across a
// configuration change.
const std::string& LevelManager::current_argument() const {
  const LevelEntry* level = current_level();
  return level ? level->argument : empty_string();
}

const LevelGroup* LevelManager::current_group() const {
  const LevelEntry* level = current_level();
  return level ? config_.find_group(level->group_id) : nullptr;
}

const std::string& LevelManager::current_group_name() const {
  const LevelGroup* group = current_group();
  return group ? group->name : empty_string();
}

bool LevelManager::scene_exists(const LevelEntry& level, const std::string& scene) const {
  if (scenes::find(scene)) return true;
  log::error(kModule, "level \"" + level.name + "\": no scene named \"" + scene + "\"");
  return false;
}

bool LevelManager::load_level(std::string_view name) { return enter_level(name, false); }
bool LevelManager::start_level(std::string_view name) { return enter_level(name, true); }

bool LevelManager::enter_level(std::string_view name, bool now) {
  const LevelEntry* level = config_.find_level(name);
  if (!level) {
    log::error(kModule, "no level named \"" + std::string(name) + "\" in the configuration");
    return false;
  }
  // Both refusals come before the first write, so a failed call leaves the current name, step and
  // scene as they were.
  if (!scene_exists(*level, level->scene)) return false;
  log::info(kModule, "loading level \"" + level->name + "\" (scene \"" + level->scene +
                         "\", argument \"" + level->argument + "\")");
  // Current before the scene is built, so its scripts read the new level as they start.
  current_name_ = level->name;
  // Reset even when the same level is entered again, so it restarts from its own scene.
  extension_step_ = 0;
  if (now) {
    world().load_scene_now(level->scene);
  } else {
    world().load_scene(level->scene);
  }
  return true;
}

const LevelEntry* LevelManager::next_in_group(LevelType type) const {
  const LevelEntry* current = current_level();
  if (!current) return nullptr;
  const LevelEntry* best = nullptr;
  for (const LevelEntry& l : config_.levels) {
    // Strictly greater orders only, which rules out the current level and others sharing its
    // number. With current order 2 and candidates 5, 3, 3, the first 3 wins, because the later one
    // is not lower than `best`.
    if (l.group_id != current->group_id || l.type != type || l.order <= current->order) continue;
    if (!best || l.order < best->order) best = &l;
  }
  return best;
}

bool LevelManager::has_next_in_group(LevelType type) const {
  return next_in_group(type) != nullptr;
}

bool LevelManager::load_next_in_group(LevelType type) {
  const LevelEntry* next = next_in_group(type);
  if (!next) {
    log::warning(kModule, "no " + std::string(level_type_name(type)) + " level follows \"" +
                              current_name_ + "\" in its group");
    return false;
  }
  return load_level(next->name);
}

bool LevelManager::has_extension() const {
  const LevelEntry* level = current_level();
  return level && !level->extension.empty();
}

bool LevelManager::can_continue() const {
  const LevelEntry* level = current_level();
  // The step is also the index of the next extension: with two extensions, steps 0 and 1 can
  // continue and step 2 cannot.
  return level && extension_step_ < static_cast<int>(level->extension.size());
}

bool LevelManager::continue_level() {
  if (!can_continue()) {
    log::warning(kModule, "level \"" + current_name_ + "\" has no further scene to continue");
    return false;
  }
  // Not null here, since can_continue() has just required a current level.
  const LevelEntry& level = *current_level();
  const std::string& scene = level.extension[static_cast<size_t>(extension_step_)];
  if (!scene_exists(level, scene)) return false;
  world().load_scene(scene);
  // Advanced only after the registry check, so a refused scene leaves the step pointing at the
  // same extension.
  ++extension_step_;
  log::info(kModule, "continuing level \"" + level.name + "\" in scene \"" + scene + "\"");
  return true;
}

LevelProfile LevelManager::profile() const { return LevelProfile(prefs()); }

LevelManager& levels() { return world().ensure_service<LevelManager>(); }

}  // namespace pa
