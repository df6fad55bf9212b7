// The twelve levels. Meadow (1-1 to 1-6) teaches steering, drops, ramps, the first lift and the
// first rings; Canyon (2-1 to 2-6) combines narrow ledges, steep ramps, lifts in a row and rings
// off the way, with checkpoints before the hard parts. The coins off the easy line (behind the
// spawn place, at ledge ends, in lift shafts) ask for a detour or a careful stop, so three
// stars take skill.
#include "scenes/tiltball/level_data.h"

namespace pa::tiltball {
namespace {

std::vector<LevelLayout> make() {
  return {
      // 1-1 First roll: one floor with two steps down; every coin lies on the way.
      {.argument = "lvl1",
       .spawn = {0, 0.6f},
       .slabs = {{2, 0, 8}, {10, -1, 7}, {17.6f, -2, 7.2f}},
       .walls = {{-2.3f, 0, 3}},
       .coins = {{4, 0.5f}, {9, -0.5f}, {13, -0.5f}},
       .finish = {23, -2}},
      // 1-2 Stairs: drops over gaps, and a coin behind the start.
      {.argument = "lvl2",
       .spawn = {2, 0.6f},
       .slabs = {{1, 0, 8}, {8, -1.5f, 4}, {14, -3, 5}, {20, -4.5f, 5}},
       .walls = {{-3.3f, 0, 3}},
       .coins = {{-2.4f, 0.5f}, {8, -1}, {15.8f, -2.5f}, {20, -4}},
       .finish = {24.3f, -4.5f}},
      // 1-3 Ramps: down a slope that speeds the ball up, up a slope it has to climb.
      {.argument = "lvl3",
       .spawn = {0, 0.6f},
       .slabs = {{1, 0, 5},
                 {7.26f, -1.37f, 8, 20},
                 {14, -2.74f, 6},
                 {19.41f, -2.09f, 5, -15},
                 {24, -1.45f, 4.4f}},
       .walls = {{-1.8f, 0, 3}},
       .coins = {{-1, 0.5f}, {2.5f, 0.5f}, {7.26f, -0.84f}, {12.5f, -2.24f}, {21, -1.13f}},
       .finish = {28, -1.45f}},
      // 1-4 The lift: down into a pit, up on the lift to the high floor.
      {.argument = "lvl4",
       .spawn = {0, 0.6f},
       .slabs = {{1, 0, 5}, {5.5f, -2, 6}, {14.5f, 2, 6}},
       .walls = {{-1.8f, 0, 3}, {2.3f, -2, -0.6f}},
       .lifts = {{.x = 10, .bottom = -2, .top = 2}},
       .coins = {{2.5f, 0.5f}, {3.1f, -1.5f}, {10, 0.5f}, {15, 2.5f}},
       .finish = {19.3f, 2}},
      // 1-5 Rings: pass all three and the gate before the finish opens.
      {.argument = "lvl5",
       .spawn = {0, 0.6f},
       .slabs = {{2, 0, 8}, {10, -1.5f, 6}, {17, -4, 5}},
       .walls = {{-2.3f, 0, 3}},
       .coins = {{-1.5f, 0.5f}, {5.5f, 0.5f}, {8, -1}, {12.5f, -1}, {15, -3.5f}},
       .rings = {{3, 0.5f}, {11, -1}, {16.5f, -3.5f}},
       .finish = {21.3f, -4}},
      // 1-6 Meadow's end: rings, a lift and a checkpoint before it.
      {.argument = "lvl6",
       .spawn = {0, 0.6f},
       .slabs = {{2, 0, 7}, {8.5f, -1.5f, 6}, {17.5f, 3, 6.6f}, {23.65f, 1, 5.7f}},
       .walls = {{-1.8f, 0, 3}},
       .lifts = {{.x = 12.8f, .bottom = -1.5f, .top = 3}},
       .coins = {{-1, 0.5f}, {7, -1}, {12.8f, 1}, {19.5f, 3.5f}, {22, 1.5f}, {25.8f, 1.5f}},
       .rings = {{4, 0.5f}, {17, 3.5f}, {24.5f, 1.5f}},
       .checkpoints = {{8, -1.5f}},
       .finish = {28.3f, 1}},
      // 2-1 Ledges: short ledges one step below the other; stop on each.
      {.argument = "lvl7",
       .look = Look::canyon,
       .spawn = {0.5f, 0.6f},
       .slabs = {{0.5f, 0, 3},
                 {3.85f, -1, 2.5f},
                 {6.95f, -2, 2.5f},
                 {9.8f, -3, 2},
                 {12.65f, -4, 2.5f},
                 {16, -5, 3}},
       .walls = {{-1.3f, 0, 3}},
       .coins = {{-0.6f, 0.5f}, {4.8f, -0.5f}, {7.9f, -1.5f}, {12.65f, -3.5f}, {16, -4.5f}},
       .checkpoints = {{9.8f, -3}},
       .finish = {19.3f, -5}},
      // 2-2 Steep: a fast slope down, a hard climb up, rings on the way.
      {.argument = "lvl8",
       .look = Look::canyon,
       .spawn = {0.5f, 0.6f},
       .slabs = {{0.5f, 0, 3},
                 {4.6f, -1.5f, 6, 30},
                 {9.6f, -3, 4.8f},
                 {14.27f, -1.94f, 5, -25},
                 {18.5f, -0.89f, 4},
                 {24, -3, 5}},
       .walls = {{-1.3f, 0, 3}},
       .coins =
           {{-0.6f, 0.5f}, {4.6f, -0.92f}, {11, -2.5f}, {16, -0.55f}, {20, -0.39f}, {21, -2.5f}},
       .rings = {{9, -2.5f}, {18.5f, -0.39f}},
       .finish = {28.3f, -3}},
      // 2-3 Twin lifts: one lift after the other, a checkpoint between them.
      {.argument = "lvl9",
       .look = Look::canyon,
       .spawn = {0, 0.6f},
       .slabs = {{1, 0, 5}, {5.5f, -2, 4}, {12.5f, 2, 4.6f}, {20.5f, 6, 6}},
       .walls = {{-1.8f, 0, 3}},
       .lifts = {{.x = 8.8f, .bottom = -2, .top = 2}, {.x = 16.1f, .bottom = 2, .top = 6}},
       .coins = {{-1, 0.5f}, {5, -1.5f}, {8.8f, 0}, {13.5f, 2.5f}, {16.1f, 4}, {22, 6.5f}},
       .checkpoints = {{12.5f, 2}},
       .finish = {25.3f, 6}},
      // 2-4 Ring hunt: one ring behind the start, one down in the pit, back up by lift.
      {.argument = "lvl10",
       .look = Look::canyon,
       .spawn = {3, 0.6f},
       .slabs = {{2, 0, 8}, {9.25f, -1.5f, 6.5f}, {14.75f, -3, 4.5f}, {22.5f, 0.5f, 5.6f}},
       .walls = {{-2.3f, 0, 3}},
       .lifts = {{.x = 18.3f, .bottom = -3, .top = 0.5f}},
       .coins = {{-1.8f, 0.5f}, {1, 0.5f}, {9, -1}, {13.5f, -2.5f}, {18.3f, -1.2f}, {24.5f, 1}},
       .rings = {{-1, 0.5f}, {5, 0.5f}, {16.5f, -2.5f}, {23, 1}},
       .finish = {27.1f, 0.5f}},
      // 2-5 The long haul: a slope, a lift, three rings and two checkpoints.
      {.argument = "lvl11",
       .look = Look::canyon,
       .spawn = {0, 0.6f},
       .slabs = {{1, 0, 5},
                 {6.32f, -1.03f, 6, 20},
                 {11.6f, -2.05f, 4.9f},
                 {16.5f, -3.5f, 5},
                 {24, 1, 4.8f},
                 {29, -0.5f, 5}},
       .walls = {{-1.8f, 0, 3}},
       .lifts = {{.x = 20.3f, .bottom = -3.5f, .top = 1}},
       .coins = {{-1, 0.5f},
                 {6.3f, -0.5f},
                 {10, -1.55f},
                 {14, -1.55f},
                 {16, -3},
                 {20.3f, -1},
                 {26, 1.5f},
                 {30.8f, 0}},
       .rings = {{11, -1.55f}, {24, 1.5f}, {29.5f, 0}},
       .checkpoints = {{13, -2.05f}, {25.5f, 1}},
       .finish = {33.3f, -0.5f}},
      // 2-6 Canyon's end: ledges, a steep slope, two lifts, four rings.
      {.argument = "lvl12",
       .look = Look::canyon,
       .spawn = {0.5f, 0.6f},
       .slabs = {{0.5f, 0, 3},
                 {3.6f, -1, 2},
                 {6.2f, -2, 2},
                 {9.37f, -3.75f, 5, 30},
                 {14.4f, -5, 5.8f},
                 {22.3f, -1, 4.8f},
                 {30, 3, 5.4f}},
       .walls = {{-1.3f, 0, 3}},
       .lifts = {{.x = 18.6f, .bottom = -5, .top = -1}, {.x = 26, .bottom = -1, .top = 3}},
       .coins = {{-0.6f, 0.5f},
                 {2.9f, -0.5f},
                 {5.5f, -1.5f},
                 {9.4f, -3.17f},
                 {16.8f, -4.5f},
                 {18.6f, -3},
                 {26, 1},
                 {32, 3.5f}},
       .rings = {{15, -4.5f}, {22, -0.5f}, {29, 3.5f}, {31.5f, 3.5f}},
       .checkpoints = {{6.2f, -2}, {23.5f, -1}},
       .finish = {34.5f, 3}},
  };
}

}  // namespace

const std::vector<LevelLayout>& all_levels() {
  static const std::vector<LevelLayout> levels = make();
  return levels;
}

}  // namespace pa::tiltball
