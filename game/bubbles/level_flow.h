// How one level follows another: the next level drawn from the level list, and the hold that
// keeps a level's end on screen (the outcome shown, at least a pause long and until every
// bubble thrown or dropped off the board has gone) before the next board is dealt.
#pragma once

#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/scene_object.h"

namespace pa {

class Levels;
struct LevelData;

/// How the level being shown ended; None while it is played.
enum class LevelOutcome { None, Cleared, Lost };

/// Loads the level list and draws a level from it, any of its levels alike; none without one.
const LevelData* draw_level(Levels& levels);

class LevelEndHold {
 public:
  LevelOutcome outcome() const { return outcome_; }
  /// Shows `outcome` from now on; the count of the pause starts.
  void begin(LevelOutcome outcome);
  /// A bubble that left the board; the next board waits for it to be gone.
  void add_falling(SceneObject& bubble);
  /// Forgets the bubbles that are gone.
  void forget_fallen();
  /// Counts `dt` of the hold; true, and the hold is over, once `pause` seconds have passed
  /// and nothing falls any more.
  bool over(float dt, float pause);

 private:
  LevelOutcome outcome_ = LevelOutcome::None;
  float shown_for_ = 0;
  std::vector<Ref<SceneObject>> falling_;
};

}  // namespace pa
