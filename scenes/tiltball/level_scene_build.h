// The level scene "tiltlevels", built in parts: its sounds, one inactive root per level file,
// the ball and camera, and the panels of the play and the finish, all wired to one Game_man.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/sound_clip.h"
#include "engine/core/math.h"
#include "engine/scene/scene_object.h"
#include "game/tiltball/Ghostrun.h"
#include "scenes/tiltball/level_data.h"

namespace pa {
class World;
class Game_man;
class Tiltballcntl;

namespace tiltball {

/// Platforms, lifts and the finish floor keep their origin this far behind the level plane
/// (away from the camera): the ball's direction sprite faces that point, so its down axis
/// stays the level's down wherever the ball is on the platform.
inline constexpr float kGroundDepth = 50;
/// The level's pull: down the screen.
inline constexpr Vec3 kGravity{0, 0, -14};

struct Sounds {
  ClipPtr coin, ring, kill, win, checkpoint, spawn;
};
/// The ball's sounds, synthesised once per process.
const Sounds& tilt_sounds();

/// The painted skies behind the levels, one per look, carried by the camera and hidden.
struct Backdrops {
  SceneObject* meadow = nullptr;
  SceneObject* canyon = nullptr;
  SceneObject* peaks = nullptr;

  SceneObject* of(Look look) const {
    return look == Look::canyon ? canyon : look == Look::peaks ? peaks : meadow;
  }
};

/// An inactive level root named `name` (the level's argument), with everything the run manager
/// and the ball look for; it shows its look's backdrop while it is active.
SceneObject& build_level(World& w, std::string name, const LevelLayout& layout,
                         const Backdrops& backdrops);
/// The ball tagged "Player" with its direction sprites.
SceneObject& build_ball(World& w);
/// The orthographic camera that follows the ball, with the backdrops, and the light.
SceneObject& build_camera(World& w, SceneObject& ball, Backdrops& backdrops);
/// The ghost that replays the best run of the level played, given each level's file hash.
SceneObject& build_ghost(World& w, SceneObject& ball, std::vector<Ghostrun::LevelText> files);
/// The play's and the finish's panels, set into the run manager.
void build_panels(World& w, Game_man& manager);

}  // namespace tiltball
}  // namespace pa
