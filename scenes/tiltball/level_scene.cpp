// "tiltlevels": the one scene holding every level of the tilt-ball game. Each level of the
// configuration that this scene plays is built from its level file as an inactive root named by
// its argument string, in configuration order; the run manager on "gameman" activates the one
// the level package hands over, and the ghost replays the best run of that level.
#include "engine/levels/level_manager.h"
#include "engine/scene/scene_registry.h"
#include "engine/scene/world.h"
#include "game/common/vocabulary.h"
#include "game/tiltball/Adsforward.h"
#include "game/tiltball/Game_man.h"
#include "scenes/tiltball/checked_levels.h"
#include "scenes/tiltball/level_scene_build.h"

namespace pa::tiltball {
namespace {

/// From the ball entering the finish until its animation has come to rest (the display's fade
/// ends 4.5 s in), with a moment to take it in.
constexpr float kFinishRest = 5.5f;

void build(World& w) {
  SceneObject& ball = build_ball(w);
  Backdrops backdrops;
  SceneObject& cam = build_camera(w, ball, backdrops);

  SceneObject& manager = w.create_object(std::string(name::gameman));
  Game_man& gm = manager.add_component<Game_man>();
  gm.g_player = ball;
  gm.m_cam = cam;
  std::vector<Ghostrun::LevelText> files;
  for (const LevelEntry& entry : levels().configured_levels()) {
    if (entry.scene != scene::tiltlevels) continue;
    const LevelFile& file = checked_level_file(entry.file);
    // A broken level keeps its number: it holds an empty place, so no root takes its name.
    gm.g_levels.emplace_back(file.layout ? &build_level(w, entry.argument, *file.layout, backdrops)
                                         : nullptr);
    if (file.layout) files.push_back({entry.name, file.text_hash});
  }
  build_ghost(w, ball, std::move(files));
  build_panels(w, gm);

  // The level game asks for ads under these names; the app's ads object keeps its own.
  // The finish asks "adman": its card waits out the finish's second and its animation.
  for (std::string_view name : {name::admobman, name::adman}) {
    w.create_object(std::string(name)).add_component<Adsforward>().hold_seconds =
        name == name::adman ? kFinishRest : 0;
  }
}

const SceneRegistration registration{std::string(scene::tiltlevels), build};

}  // namespace
}  // namespace pa::tiltball
