/*
 * Puts one of the listed textures on the car's material on each enable; without a renderer or
 * textures it logs a warning and leaves the material as it was.
 */
#include "game/runner/world/CarColorchange.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/inspector.h"
#include "engine/scene/scene_object.h"

namespace pa {

void CarColorchange::inspect(Inspector& in) const {
  const auto* r = object().get_component<MeshRenderer>();
  // The const reference keeps the conditional's result alive until the name has been read below.
  const TexturePtr& t = r ? r->material().main_texture() : nullptr;
  in.field("cartextures", static_cast<int>(cartextures.size()));
  in.field("texture", t ? std::string_view(t->name()) : std::string_view());
}

void CarColorchange::on_enable() {
  auto* renderer = object().get_component<MeshRenderer>();
  if (!renderer || cartextures.empty()) {
    log::warning("CarColorchange", object().name() + ": no renderer or no textures to pick from");
    return;
  }
  // The empty list was turned away above, so the pick has at least one entry.
  int k = random().rounded_pick(static_cast<int>(cartextures.size()));
  renderer->material().set_texture("_MainTex", cartextures[static_cast<size_t>(k)]);
}

}  // namespace pa
