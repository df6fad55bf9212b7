/*
 * Keeps the scene builders in one map by name, filled by registrations and read when a scene is
 * loaded.
 */
#include "engine/scene/scene_registry.h"

#include <map>

namespace pa::scenes {
namespace {

std::map<std::string, SceneBuilder, std::less<>>& table() {
  // Built on first use, so static objects in other files can register during start-up.
  static std::map<std::string, SceneBuilder, std::less<>> t;
  return t;
}

}  // namespace

void add(std::string name, SceneBuilder builder) { table()[std::move(name)] = std::move(builder); }

const SceneBuilder* find(std::string_view name) {
  auto it = table().find(name);
  return it == table().end() ? nullptr : &it->second;
}

std::vector<std::string> names() {
  std::vector<std::string> out;
  for (auto& [name, builder] : table()) out.push_back(name);
  return out;
}

}  // namespace pa::scenes
