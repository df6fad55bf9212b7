// The render service: scene-wide settings, particle simulation, and the lists of what is
// visible, for the front end's renderer to draw.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/service.h"
#include "engine/scene/world.h"

namespace pa {

class RenderSystem : public Service {
 public:
  static constexpr ServiceOrder kOrder = ServiceOrder::render;
  RenderSettings& settings() { return settings_; }
  const RenderSettings& settings() const { return settings_; }

  /// Active, enabled cameras, lowest depth first (order added among equals).
  const std::vector<Camera*>& cameras();
  /// The camera on an object tagged "MainCamera", else the first active one; null if none.
  Camera* main_camera();

  // What is visible now (enabled, on active objects, with something to draw), in the order
  // the components were added. Each list is rebuilt by its call and valid until the next call of
  // the same.
  const std::vector<MeshRenderer*>& visible_mesh_renderers();
  /// Sprites by sorting order (stable); the renderer orders equal ones by distance.
  const std::vector<SpriteRenderer*>& visible_sprite_renderers();
  const std::vector<TextMesh*>& visible_text_meshes();
  const std::vector<ParticleSystem*>& visible_particle_systems();
  const std::vector<Light*>& active_lights();

  /// A seed for a particle system that sets none: the next of a fixed sequence.
  uint32_t next_particle_seed();

  /// Simulates the particle systems on game time.
  void on_frame(float scaled_dt, float unscaled_dt) override;

  // Registration, by the components themselves as they attach and detach.
  void add(Camera* c) { cameras_.all.push_back(c); }
  void remove(Camera* c) { cameras_.erase(c); }
  void add(MeshRenderer* c) { meshes_.all.push_back(c); }
  void remove(MeshRenderer* c) { meshes_.erase(c); }
  void add(SpriteRenderer* c) { sprites_.all.push_back(c); }
  void remove(SpriteRenderer* c) { sprites_.erase(c); }
  void add(TextMesh* c) { texts_.all.push_back(c); }
  void remove(TextMesh* c) { texts_.erase(c); }
  void add(ParticleSystem* c) { particles_.all.push_back(c); }
  void remove(ParticleSystem* c) { particles_.erase(c); }
  void add(Light* c) { lights_.all.push_back(c); }
  void remove(Light* c) { lights_.erase(c); }

 private:
  template <class T>
  struct Registry {
    std::vector<T*> all;
    std::vector<T*> visible;
    void erase(T* c) {
      auto it = std::find(all.begin(), all.end(), c);
      if (it != all.end()) all.erase(it);
    }
    const std::vector<T*>& filter(bool (*keep)(const T&)) {
      visible.clear();
      for (T* c : all) {
        if (keep(*c)) visible.push_back(c);
      }
      return visible;
    }
  };

  RenderSettings settings_;
  Registry<Camera> cameras_;
  // For the stable orderings of the lists.
  std::vector<Camera*> camera_buffer_;
  std::vector<SpriteRenderer*> sprite_buffer_;
  Registry<MeshRenderer> meshes_;
  Registry<SpriteRenderer> sprites_;
  Registry<TextMesh> texts_;
  Registry<ParticleSystem> particles_;
  Registry<Light> lights_;
  std::vector<ParticleSystem*> simulating_;
  uint32_t particle_seed_ = 0;
};

/// The world's render service (added on first use).
RenderSystem& render();

namespace detail {
/// Render components join their world's render service while attached.
template <class T>
void join_render(T& component) {
  component.world().template ensure_service<RenderSystem>().add(&component);
}
template <class T>
void leave_render(T& component) {
  if (auto* r = component.world().template service<RenderSystem>()) r->remove(&component);
}
}  // namespace detail

}  // namespace pa
