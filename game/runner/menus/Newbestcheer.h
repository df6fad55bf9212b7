// Cheers a new best score on the game-over panel: its banner shows when the ride that ended
// beat the best score stored before the ride began (a continued ride counts from its start).
#pragma once

#include "engine/scene/script.h"

namespace pa {

class SceneObject;

class Newbestcheer : public Script {
 public:
  /// Shown over the game-over panel for a new best; hidden otherwise.
  Ref<SceneObject> banner;

  void inspect(Inspector& in) const override;
  void before_first_frame() override;
  void every_frame() override;

  /// The best score when the ride under way began, process-wide, so a continue keeps it.
  static int bestbefore;

 private:
  bool cheering_ = false;
};

}  // namespace pa
