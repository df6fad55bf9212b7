/*
 * Finds the hero once at the start, then moves its own object along z in each frame where its lead
 * over the hero is under 50 units.
 */
#include "game/runner/hero/Gofront.h"

#include "engine/scene/inspector_ref.h"
#include "engine/scene/world.h"
#include "game/common/vocabulary.h"

namespace pa {

void Gofront::inspect(Inspector& in) const { in.field("playermain", playermain); }

void Gofront::before_first_frame() { playermain = world().find(name::Playermain); }

void Gofront::every_frame() {
  if (!playermain) return;
  // Signed: a car the hero has passed keeps driving.
  if (placement().position().z - playermain->placement().position().z < kStartGap) {
    // Scaled by frame time: a 0.02 s frame moves it 7 * 0.02 = 0.14 units.
    placement().translate({0, 0, kSpeed * world().time().delta_time()});
  }
}

}  // namespace pa
