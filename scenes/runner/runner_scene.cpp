// "varnak1", the runner scene: a hero rides an endless road of four reused tiles.
#include "engine/scene/scene_registry.h"
#include "engine/scene/world.h"
#include "game/common/vocabulary.h"
#include "scenes/runner/runner_build.h"

namespace pa::runner {
namespace {

void build(World& w) {
  build_environment(w);
  Hero hero = build_hero(w);
  build_cameras(w, hero);
  build_road(w, hero);
  build_panels(w, hero);
}

const SceneRegistration registration{std::string(scene::varnak1), build};

}  // namespace
}  // namespace pa::runner
