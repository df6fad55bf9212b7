// The runner scene "varnak1", built in parts: shapes and colours, sounds, clips, the hero, the
// road with its tiles and pooled furnishing, the enemies, the cameras and the panels. Each part
// is a function of its own so the panels can be filled in without touching the rest.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/audio/sound_clip.h"
#include "engine/core/math.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "scenes/common/parts.h"

namespace pa {

class World;
class Playercntl;
class Riverlook;
class Levelman;
class AnimationPlayer;

namespace runner {

// Shapes and colours.
namespace colour {
inline constexpr Color sky = Color::rgb8(150, 196, 235);
inline constexpr Color road = Color::rgb8(70, 72, 78);
inline constexpr Color lane = Color::rgb8(235, 235, 220);
inline constexpr Color grass = Color::rgb8(96, 160, 72);
inline constexpr Color water = Color::rgb8(52, 110, 190);
inline constexpr Color wood = Color::rgb8(140, 96, 60);
inline constexpr Color skin = Color::rgb8(232, 188, 150);
inline constexpr Color hero = Color::rgb8(40, 90, 170);
inline constexpr Color cape = Color::rgb8(190, 40, 40);
inline constexpr Color metal = Color::rgb8(180, 186, 196);
inline constexpr Color tyre = Color::rgb8(30, 30, 34);
inline constexpr Color bike = Color::rgb8(240, 150, 30);
inline constexpr Color horse = Color::rgb8(150, 100, 60);
inline constexpr Color enemy = Color::rgb8(110, 60, 140);
inline constexpr Color gold = Color::rgb8(250, 205, 40);
inline constexpr Color snow = Color::rgb8(245, 248, 255);
}  // namespace colour

// The panels' palette: the ride's panels and the menus around it. Pages, shades and backings
// share the sheet's tint; buttons take their colours from button_colour (scenes/common).
namespace palette {
inline constexpr Color sheet = Color::rgb8(20, 24, 40);
inline constexpr Color shade = Color::rgb8(20, 24, 40, 200);    // a page the ride shows through
inline constexpr Color backing = Color::rgb8(20, 24, 40, 170);  // behind a label on the road
inline constexpr Color card = Color::rgb8(44, 50, 78);
inline constexpr Color soft = Color::rgb8(200, 206, 225);
inline constexpr Color coins = Color::rgb8(225, 150, 30);
inline constexpr Color power1 = Color::rgb8(220, 90, 40);
inline constexpr Color power2 = Color::rgb8(60, 110, 220);
}  // namespace palette

/// A soft round shadow on the road under `parent`, `size` wide (x) and long (z).
SceneObject& shadow(World& w, SceneObject& parent, Vec2 size);
/// A limb: an empty child at its `joint`, so clips turn it there, holding a box `size.x` thick
/// that hangs `size.y` down from it.
SceneObject& limb(World& w, SceneObject& parent, std::string name, Vec3 joint, Vec2 size,
                  Color color);
/// A road wheel: a tyre with a hub, turned so its axle runs along x, spinning while riding.
SceneObject& wheel(World& w, SceneObject& parent, std::string name, Vec3 position, float radius);

// Sounds, synthesised once per process.
struct Sounds {
  std::shared_ptr<const SoundClip> ridemusic, engine, blade, hit, die, enemydie, coin, power1,
      power2, item, enemyattack, santaho, monster;
};
const Sounds& runner_sounds();

// Animation clips, built once per process.
using Clip = std::shared_ptr<const AnimationClip>;
struct Clips {
  // Hero.
  Clip varnakidle1, varnakcrouch, horse_galloping, horse_jump, horse_death, neck_rotate,
      nechcolanim, bodycolanim, bike_wheele, right_punch, left_punch, right_kick, left_kick,
      head_down, bike_idle1, left_hit, right_hit, player_go_up, wreck_tumble;
  // Enemies.
  Clip run, attack1, die2, smhand1, snowmanattack1;
};
const Clips& runner_clips();

/// Adds an animation player with these clips; `autoplay` plays the first one when shown.
AnimationPlayer& add_clips(SceneObject& o, std::initializer_list<Clip> clips, bool autoplay);

/// Textures for the cars' bodies.
const std::vector<TexturePtr>& car_textures();

// The scene's parts.
struct Hero {
  SceneObject* root = nullptr;
  Playercntl* control = nullptr;
};
/// The hero "Playermain" at the origin with every part its controller references.
Hero build_hero(World& w);
/// The intro camera roll and the chase camera; wires them into the hero's controller.
void build_cameras(World& w, Hero& hero);
/// The far hills and woods and the moods of the sky as the ride goes on (fields, hills, woods,
/// dusk), drawn from the hero's distance.
void build_scenery(World& w, Hero& hero, SceneObject& rollcam, SceneObject& mcam);
/// Light, sky, fog and the start-of-ride sign.
void build_environment(World& w);
/// The four road tiles, the bridge, the pooled pickups and the road script.
void build_road(World& w, Hero& hero);
/// Makes `coin` a coin the hero collects: tagged collectable, its trigger and a spinning gold
/// disc. Returns it.
SceneObject& coin(World& w, SceneObject& coin);
/// What lies under the river on its tile ("riverdepths", shown only under water), and in it the
/// channel whose lengths, each `length` tall from `top` down, repeat downwards.
struct RiverDepths {
  SceneObject* depths = nullptr;
  SceneObject* channel = nullptr;
  float length = 0, top = 0;
};
RiverDepths build_river_depths(World& w, SceneObject& tile);
/// The splash, the foam on the lens and the bubbles a fall into the river shows, given to `look`
/// on the chase camera `mcam`.
void build_river_lens(World& w, SceneObject& mcam, Riverlook& look);
/// The piers under the bridge's deck, standing on the river's shelf.
MeshPtr bridge_piers();
/// One tile's furnishing (obstacles, its enemy, coins, gifts, buildings) under `tile`.
void furnish_tile(World& w, SceneObject& tile, int index, const std::vector<float>& lanes);
/// A melee enemy, a bike enemy and the hammer monster, as children of `parent`.
SceneObject& build_melee_enemy(World& w, SceneObject& parent);
SceneObject& build_bike_enemy(World& w, SceneObject& parent);
SceneObject& build_hammer_monster(World& w, SceneObject& parent);
/// A rider rig "rovane" (torso, arms, legs, a hand with a "weponpos" point) with the fighting
/// clips, its hips at `seat` of the parent (a bike's seat by default); `suit` colours it.
SceneObject& build_rider(World& w, SceneObject& parent, Color suit, Vec3 seat = {0, 1.15f, -0.15f});
/// A rider's head on top of `torso_top`: face, a helmet in `helmet` colour and a dark visor.
SceneObject& rider_head(World& w, SceneObject& torso_top, Color helmet);
/// A dirt bike "dirtbike" whose "chassis" carries the frame and the spinning wheels.
SceneObject& build_bike(World& w, SceneObject& parent, Color paint);
/// A car that drives ahead once the hero comes near; a lane obstacle.
SceneObject& build_car(World& w, SceneObject& parent);

/// The panels the hero shows and hides: home, in-ride, game over and the continue offer.
void build_panels(World& w, Hero& hero);
/// The menus around the ride on `canvas` (home choices, options, help, best score, store,
/// pause, quit, game-over choices) with the Gui_Man, Pauseresume and ads objects.
void build_menus(World& w, Hero& hero, SceneObject& canvas);

/// Lane offsets of the road and the steering limit just outside the outer lanes.
inline const std::vector<float> kLanes = {-3.5f, 0.0f, 3.5f};
inline constexpr float kMoveBoundary = 4.2f;
inline constexpr float kTileLength = 50;

}  // namespace runner
}  // namespace pa
