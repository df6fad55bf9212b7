// The tilt-ball levels as data: one table per level of where its platforms, lifts, coins,
// rings, checkpoints, spawn place and finish lie. Levels are drawn in the x-z plane (x to the
// right, z up the screen); the level scene turns each table into a level root.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace pa::tiltball {

/// A solid slab: its top centre at (x, z), `length` along x, turned `tilt` degrees (positive
/// runs down to the right).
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

/// A spot in the level plane.
struct Spot {
  float x = 0, z = 0;
};

/// Which look a level has.
enum class Look { meadow, canyon };

struct LevelLayout {
  std::string_view argument;  ///< the level root's name, e.g. "lvl1"
  Look look = Look::meadow;
  Spot spawn{};
  std::vector<Slab> slabs{};
  std::vector<Wall> walls{};
  std::vector<Lift> lifts{};
  std::vector<Spot> coins{};
  std::vector<Spot> rings{};
  std::vector<Spot> checkpoints{};
  Spot finish{};  ///< the finish floor's top centre; the ball comes from the left
  /// Seconds of the level's bomb timer.
  float bombtime = 60;
};

/// Every level, in level-number order (the first is level 1).
const std::vector<LevelLayout>& all_levels();

}  // namespace pa::tiltball
