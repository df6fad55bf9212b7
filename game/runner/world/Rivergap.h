// The river across the bridge tile: a hero who rides into the water anywhere but on the bridge
// misses it and falls ("BridgeMiss" to the hero root).
#pragma once

#include "engine/core/math.h"
#include "engine/scene/script.h"

namespace pa {

class Collider;

class Rivergap : public Script {
 public:
  /// How far below the hero's middle the bridge deck is looked for, in units.
  static constexpr float kDeckSearch = 1.5f;

  void on_trigger_entry(Collider& other) override;

 private:
  /// The point of the water's footprint nearest to `at`, at the height of `at`.
  Vec3 WaterPointUnder(Vec3 at) const;
};

}  // namespace pa
