// "varnak1", the runner scene: a hero rides an endless road of four reused tiles.
#include "engine/scene/scene_registry.h"
#include "engine/scene/world.h"
#include "game/common/vocabulary.h"
#include "scenes/varnak1/varnak1_build.h"

namespace pa::varnak1 {
namespace {

void Build(World& w) {
  BuildEnvironment(w);
  Hero hero = BuildHero(w);
  BuildCameras(w, hero);
  BuildRoad(w, hero);
  BuildPanels(w, hero);
}

const SceneRegistration registration{std::string(scene::varnak1), Build};

}  // namespace
}  // namespace pa::varnak1
