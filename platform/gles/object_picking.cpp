/*
 * Finds the object to select at a screen point. A UI hit ends the search at once; otherwise four
 * lists of visible objects are projected through the main camera. They share one running best, so
 * a later list wins only by being strictly nearer. Distance is measured on screen to the object's
 * position, so its size and depth play no part.
 */
#include "platform/gles/object_picking.h"

#include <vector>

#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"

namespace pa::gles {
namespace {

template <class T>
void consider(const std::vector<T*>& items, const Camera& camera, Vec2 screen_px,
              SceneObject*& best, float& best_distance) {
  for (T* item : items) {
    Vec3 s = camera.world_to_screen_point(item->placement().position());
    if (s.z <= 0) continue;  // behind the camera
    float d = Vec2::distance({s.x, s.y}, screen_px);
    // The best starts at kPickRadius, so an object exactly 48 pixels away is not picked, and of
    // two at 30 the first stays.
    if (d < best_distance) {
      best_distance = d;
      best = &item->object();
    }
  }
}

}  // namespace

SceneObject* pick_object(World& world, Vec2 screen_px) {
  if (UiSystem* ui = world.service<UiSystem>()) {
    if (const UiGraphic* hit = ui->hit_test(screen_px)) return &hit->object();
  }
  RenderSystem* render = world.service<RenderSystem>();
  Camera* camera = render ? render->main_camera() : nullptr;
  if (camera == nullptr) return nullptr;
  SceneObject* best = nullptr;
  float best_distance = kPickRadius;
  consider(render->visible_mesh_renderers(), *camera, screen_px, best, best_distance);
  consider(render->visible_sprite_renderers(), *camera, screen_px, best, best_distance);
  consider(render->visible_text_meshes(), *camera, screen_px, best, best_distance);
  consider(render->visible_particle_systems(), *camera, screen_px, best, best_distance);
  return best;
}

}  // namespace pa::gles
