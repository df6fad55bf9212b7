#include "game/bubbles/level_flow.h"

#include "engine/core/random.h"
#include "game/bubbles/Levels.h"

namespace pa {

const LevelData* draw_level(Levels& levels) {
  levels.Load();
  return levels.GetLevel(random().range_int(0, levels.Count()));
}

}  // namespace pa
