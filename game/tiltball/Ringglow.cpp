#include "game/tiltball/Ringglow.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace pa {

void Ringglow::every_frame() {
  auto* ring = object().get_component<MeshRenderer>();
  if (!ring) return;
  const Color c = ring->material().color();
  ring->material().emission = Color{c.r * glow, c.g * glow, c.b * glow, 0};
  if (halo) halo->material().set_color(c.with_alpha(halo_alpha));
}

}  // namespace pa
