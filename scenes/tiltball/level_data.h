// A tilt-ball level as data: where its platforms, ramps, lifts, belts, ice, crumbling
// platforms, bumpers, wind, coins, rings, checkpoints, spawn place and finish lie. Levels are drawn
// in the x-z plane (x to the right, z up the screen); the level scene turns each into a level root.
// The levels themselves are files, read by level_file.h.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace pa::tiltball {

/// A solid slab: its top centre at (x, z), `length` along x, turned `tilt` degrees (positive
/// runs down to the right). A slab with a tilt is a ramp.
struct Slab {
  float x = 0, z = 0;
  float length = 4;
  float tilt = 0;
};

/// An upright wall from `bottom` to `top` at x: it keeps the ball on course and is not ground.
struct Wall {
  float x = 0;
  float bottom = 0, top = 2;
};

/// A platform that carries the ball from one height up to another once it has rested on it for
/// `rest` seconds, and goes back down once the ball has left it.
struct Lift {
  float x = 0;
  float bottom = 0, top = 4;  ///< heights of its top face
  float length = 2.5f;
  float speed = 2;  ///< units per second
  float rest = 0.5f;
};

/// A flat piece of ground with a rule of its own: a conveyor belt (`speed` along x, positive to
/// the right), an ice strip, or a crumbling platform (falls `delay` seconds after the ball lands).
struct Belt {
  float x = 0, z = 0;  ///< top centre
  float length = 4;
  float speed = 2;
};
struct IceStrip {
  float x = 0, z = 0;
  float length = 4;
};
struct CrumblingSlab {
  float x = 0, z = 0;
  float length = 3;
  float delay = 0.6f;
};

/// A bumper's centre and the speed it throws the ball back at.
struct BumperPost {
  float x = 0, z = 0;
  float speed = 8;
};

/// A box of wind centred at (x, z) that pushes the ball (units per second squared).
struct WindBox {
  float x = 0, z = 0;
  float width = 4, height = 4;
  float push_x = 0, push_z = 0;
};

/// A spot in the level plane.
struct Spot {
  float x = 0, z = 0;
};

/// Which look a level has: its ground's colours and the sky behind it.
enum class Look { meadow, canyon, peaks };

struct LevelLayout {
  Look look = Look::meadow;
  Spot spawn{};
  std::vector<Slab> slabs{};
  std::vector<Wall> walls{};
  std::vector<Lift> lifts{};
  std::vector<Belt> conveyors{};
  std::vector<IceStrip> ice{};
  std::vector<CrumblingSlab> crumbling{};
  std::vector<BumperPost> bumpers{};
  std::vector<WindBox> wind{};
  std::vector<Spot> coins{};
  std::vector<Spot> rings{};
  std::vector<Spot> checkpoints{};
  Spot finish{};  ///< the finish floor's top centre; the ball comes from the left
  /// The kill zone's height; none puts it kKillDrop below the lowest ground.
  std::optional<float> kill_z{};
  /// Seconds a good run takes from the spawn place to the finish.
  float par = 0;
  /// Seconds of the level's bomb timer.
  float bombtime = 60;
};

/// The finish floor's half length along x and every ground piece's thickness.
inline constexpr float kFinishHalf = 1.8f;
inline constexpr float kThickness = 0.6f;
/// Without a kill height, the kill zone lies this far below the lowest ground.
inline constexpr float kKillDrop = 7;

}  // namespace pa::tiltball
