// The animation service: advances every active animation player once a frame on game time.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/scene/service.h"

namespace pa {

class AnimationPlayer;

/// Advances players with the scaled frame time, so a time scale of 0 holds every animation.
class AnimationSystem : public Service {
 public:
  static constexpr ServiceOrder kOrder = ServiceOrder::animation;
  /// Players register themselves when attached and leave when detached.
  void add(AnimationPlayer& player);
  void remove(AnimationPlayer& player);
  size_t player_count() const { return players_.size(); }

  void on_frame(float scaled_dt, float unscaled_dt) override;

 private:
  std::vector<AnimationPlayer*> players_;
};

}  // namespace pa
