#include "game/runner/world/Flowingwater.h"

#include <cmath>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/inspector.h"
#include "engine/scene/world.h"

namespace pa {

void Flowingwater::inspect(Inspector& in) const { in.field("flow", flow); }

// Game time, so the river stands still while the game is paused.
void Flowingwater::every_frame() {
  auto* surface = object().get_component<MeshRenderer>();
  if (!surface) return;
  Vec2& at = surface->material().texture_offset;
  const float dt = world().time().delta_time();
  // Kept in [0, 1): a long ride does not wear away the precision of the offset.
  at.x = std::fmod(at.x + flow.x * dt, 1.0f);
  at.y = std::fmod(at.y + flow.y * dt, 1.0f);
}

}  // namespace pa
