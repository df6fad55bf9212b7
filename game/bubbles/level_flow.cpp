#include "game/bubbles/level_flow.h"

#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "game/bubbles/Levels.h"

namespace pa {

const LevelData* draw_level(Levels& levels) {
  levels.Load();
  return levels.GetLevel(random().range_int(0, levels.Count()));
}

void LevelEndHold::begin(LevelOutcome outcome) {
  outcome_ = outcome;
  shown_for_ = 0;
}

void LevelEndHold::add_falling(SceneObject& bubble) { falling_.emplace_back(&bubble); }

void LevelEndHold::forget_fallen() {
  std::erase_if(falling_, [](const Ref<SceneObject>& b) { return !b; });
}

bool LevelEndHold::over(float dt, float pause) {
  shown_for_ += dt;
  forget_fallen();
  if (shown_for_ < pause || !falling_.empty()) return false;
  outcome_ = LevelOutcome::None;
  return true;
}

}  // namespace pa
