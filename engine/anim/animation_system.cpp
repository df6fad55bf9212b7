// Advancing the animation players each frame.
#include "engine/anim/animation_system.h"

#include <algorithm>

#include "engine/anim/animation_player.h"
#include "engine/scene/scene_object.h"

namespace pa {

void AnimationSystem::add(AnimationPlayer& player) { players_.push_back(&player); }

void AnimationSystem::remove(AnimationPlayer& player) {
  players_.erase(std::remove(players_.begin(), players_.end(), &player), players_.end());
}

void AnimationSystem::on_frame(float scaled_dt, float /*unscaled_dt*/) {
  // Advancing writes placements only (no script runs), so the list cannot change meanwhile.
  for (AnimationPlayer* p : players_) {
    if (p->active_and_enabled()) p->advance(scaled_dt);
  }
}

}  // namespace pa
