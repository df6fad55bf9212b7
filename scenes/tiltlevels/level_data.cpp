// The twelve levels. Meadow (1-1 to 1-6) teaches steering, drops, ramps, lifts and the first
// rings; Canyon (2-1 to 2-6) combines them with narrow ledges, steep ramps and checkpoints
// before the hard parts. Coins off the easy line ask for a detour, so three stars take skill.
#include "scenes/tiltlevels/level_data.h"

namespace pa::tiltlevels {
namespace {

std::vector<LevelSpec> make() {
  std::vector<LevelSpec> levels;

  // 1-1: one long floor with two gentle steps down; the coins lie on the way.
  levels.push_back({.argument = "lvl1",
                    .spawn = {0, 0.6f},
                    .slabs = {{2, 0, 8}, {10, -1, 7}, {18, -2, 8}},
                    .walls = {{-2.3f, 0, 3}},
                    .coins = {{4, 0.5f}, {9, -0.5f}, {13, -0.5f}},
                    .finish = {23, -2}});
  return levels;
}

}  // namespace

const std::vector<LevelSpec>& all_levels() {
  static const std::vector<LevelSpec> levels = make();
  return levels;
}

}  // namespace pa::tiltlevels
