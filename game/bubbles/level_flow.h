// How one level follows another: the next level drawn from the level list.
#pragma once

namespace pa {

class Levels;
struct LevelData;

/// Loads the level list and draws a level from it, any of its levels alike; none without one.
const LevelData* draw_level(Levels& levels);

}  // namespace pa
