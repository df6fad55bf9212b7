// The render service: visible lists, the main camera, particle stepping.
#include "engine/render/render_system.h"

#include <algorithm>

#include "engine/core/kept_sort.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace pa {

// Answers what is to be drawn and steps the particle systems. Components register in attach order,
// and each list call filters its registry into a reused vector, so the returned reference changes
// with the next such call. Cameras and sprites are then stably sorted in that same vector, which
// keeps attach order among equals.
const std::vector<Camera*>& RenderSystem::cameras() {
  auto& list = cameras_.filter([](const Camera& c) { return c.active_and_enabled(); });
  stable_sort_kept(cameras_.visible.begin(), cameras_.visible.end(), camera_buffer_,
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return list;
}

Camera* RenderSystem::main_camera() {
  Camera* first = nullptr;
  // Walks the full registry, leaving a list returned by cameras() untouched. A tagged camera wins
  // even when an untagged one comes first.
  for (Camera* c : cameras_.all) {
    if (!c->active_and_enabled()) continue;
    if (c->object().compare_tag("MainCamera")) return c;
    if (!first) first = c;
  }
  return first;
}

const std::vector<MeshRenderer*>& RenderSystem::visible_mesh_renderers() {
  return meshes_.filter([](const MeshRenderer& c) { return c.visible(); });
}

const std::vector<SpriteRenderer*>& RenderSystem::visible_sprite_renderers() {
  auto& list = sprites_.filter([](const SpriteRenderer& c) { return c.visible(); });
  stable_sort_kept(sprites_.visible.begin(), sprites_.visible.end(), sprite_buffer_,
                   [](const SpriteRenderer* a, const SpriteRenderer* b) {
                     return a->sorting_order < b->sorting_order;
                   });
  return list;
}

const std::vector<TextMesh*>& RenderSystem::visible_text_meshes() {
  return texts_.filter([](const TextMesh& c) { return c.visible(); });
}

const std::vector<ParticleSystem*>& RenderSystem::visible_particle_systems() {
  return particles_.filter([](const ParticleSystem& c) { return c.visible(); });
}

const std::vector<Light*>& RenderSystem::active_lights() {
  return lights_.filter([](const Light& c) { return c.visible(); });
}

uint32_t RenderSystem::next_particle_seed() {
  // A fixed sequence (splitmix-style), so runs that build the same scenes get the same seeds
  // without drawing from the scripts' generator.
  uint32_t z = (++particle_seed_) * 0x9E3779B9u;
  z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
  z = (z ^ (z >> 13)) * 0xC2B2AE35u;
  // The low bit is forced on so the seed is never 0, the value that means unset in
  // ParticleSettings.
  return (z ^ (z >> 16)) | 1u;
}

void RenderSystem::on_frame(float scaled_dt, float /*unscaled_dt*/) {
  // The active systems are gathered first, so no simulate() call runs while the registry is being
  // iterated.
  simulating_.clear();
  for (ParticleSystem* p : particles_.all) {
    if (p->active_and_enabled()) simulating_.push_back(p);
  }
  for (ParticleSystem* p : simulating_) p->simulate(scaled_dt);
}

RenderSystem& render() { return world().ensure_service<RenderSystem>(); }

}  // namespace pa
