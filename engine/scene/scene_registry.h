// Scene builders registered by name.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pa {

class World;
using SceneBuilder = std::function<void(World&)>;

namespace scenes {
/// Registers a builder; a later registration of the same name replaces it.
void add(std::string name, SceneBuilder builder);
const SceneBuilder* find(std::string_view name);
std::vector<std::string> names();
}  // namespace scenes

/// Registers a scene builder from a static object in the scene's source file.
struct SceneRegistration {
  SceneRegistration(std::string name, SceneBuilder builder) {
    scenes::add(std::move(name), std::move(builder));
  }
};

}  // namespace pa
