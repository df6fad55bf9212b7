// Small steps the runner's scripts share on referenced objects; a missing reference is skipped.
#pragma once

#include <vector>

#include "engine/anim/animation_player.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"

namespace pa {

/// Shows (activates) or hides the object; nothing when the reference is empty.
inline void set_shown(const Ref<SceneObject>& o, bool shown) {
  if (o) o->set_active(shown);
}

/// The object's animation player, or null.
inline AnimationPlayer* anim_of(const Ref<SceneObject>& o) {
  return o ? o->get_component<AnimationPlayer>() : nullptr;
}

/// Index of a rounded pick over `n` entries (n > 0).
inline size_t pick_index(size_t n) {
  return static_cast<size_t>(random().rounded_pick(static_cast<int>(n)));
}

/// A rounded pick over the offsets; 0 for none.
inline float pick_offset(const std::vector<float>& offsets) {
  return offsets.empty() ? 0.0f : offsets[pick_index(offsets.size())];
}

}  // namespace pa
