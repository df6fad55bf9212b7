// Camera projections and the conversions between screen pixels and world positions.
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/render/render_system.h"
#include "engine/scene/inspector.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace pa {

Camera* Camera::main() { return render().main_camera(); }

void Camera::on_attach() { detail::join_render(*this); }
void Camera::on_detach() { detail::leave_render(*this); }

Rect Camera::pixel_rect() const {
  const Screen& screen = world().screen();
  auto sw = static_cast<float>(std::max(1, screen.width));
  auto sh = static_cast<float>(std::max(1, screen.height));
  float x0 = clamp01(viewport.x), y0 = clamp01(viewport.y);
  // Clamping the far edge, not the size, cuts off what lies outside the screen: x = -0.25 with
  // width 1 covers 0 to 0.75.
  float x1 = clamp01(viewport.x + viewport.width), y1 = clamp01(viewport.y + viewport.height);
  // A viewport squeezed to nothing would divide by zero in every conversion.
  Rect r{x0 * sw, y0 * sh, std::max(1.0f, (x1 - x0) * sw), std::max(1.0f, (y1 - y0) * sh)};
  if (!letterbox || !letterbox->bars || letterbox->world_size.x <= 0 ||
      letterbox->world_size.y <= 0) {
    return r;
  }
  float target = letterbox->world_size.x / letterbox->world_size.y;
  // Too wide for the target, so the height stays and the spare width is split. A 1920x1080 area
  // with a 10x10 world gives w = 1080 and a 420 pixel bar on each side.
  if (r.width / r.height > target) {
    float w = r.height * target;
    return {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
  }
  float h = r.width / target;
  return {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
}

float Camera::aspect() const {
  Rect r = pixel_rect();
  return r.width / r.height;
}

float Camera::effective_orthographic_size() const {
  if (!letterbox || letterbox->world_size.x <= 0 || letterbox->world_size.y <= 0) {
    return std::max(orthographic_size, 1e-4f);
  }
  // The first term fits the rectangle's height, the second its width, and the larger shows both. A
  // 20x10 world at aspect 1 without bars gives max(5, 10) = 10. With bars, aspect() already
  // matches the rectangle and the terms agree.
  return std::max(letterbox->world_size.y * 0.5f, letterbox->world_size.x * 0.5f / aspect());
}

Vec2 Camera::half_extents() const {
  float a = aspect();
  if (projection == Projection::orthographic) {
    float h = effective_orthographic_size();
    return {h * a, h};
  }
  float t = std::tan(clampf(field_of_view, 0.01f, 179.0f) * 0.5f * kDegToRad);
  return {t * a, t};
}

Mat4 Camera::view_matrix() const {
  const Placement& p = placement();
  // The scale is fixed at one so that scaling the camera's object does not stretch the view.
  return Mat4::trs(p.position(), p.rotation(), Vec3::one()).inverse();
}

Mat4 Camera::projection_matrix() const {
  float n = std::max(near_plane, 1e-4f);
  float f = std::max(far_plane, n + 1e-3f);
  if (projection == Projection::orthographic) {
    return Mat4::orthographic(effective_orthographic_size(), aspect(), n, f);
  }
  return Mat4::perspective(clampf(field_of_view, 0.01f, 179.0f), aspect(), n, f);
}

Vec3 Camera::screen_to_world_point(Vec3 screen) const {
  Rect r = pixel_rect();
  Vec2 he = half_extents();
  float nx = (screen.x - r.x) / r.width * 2 - 1;
  float ny = (screen.y - r.y) / r.height * 2 - 1;
  // A perspective view widens with distance and half_extents() holds for distance 1, so the offset
  // is multiplied by z. At a 90 degree field of view and z = 5, the top edge lies 5 units up. With
  // z = 0 every pixel gives the camera's own position.
  float spread = projection == Projection::perspective ? screen.z : 1.0f;
  Vec3 view{nx * he.x * spread, ny * he.y * spread, screen.z};
  const Placement& p = placement();
  return p.position() + p.rotation() * view;
}

Vec3 Camera::world_to_screen_point(Vec3 world_point) const {
  const Placement& p = placement();
  Vec3 view = p.rotation().inverse() * (world_point - p.position());
  Rect r = pixel_rect();
  Vec2 he = half_extents();
  float spread = 1;
  if (projection == Projection::perspective) {
    // A point in the camera's own plane has no projection; keep the sign, avoid the division.
    spread = std::fabs(view.z) < 1e-6f ? std::copysign(1e-6f, view.z) : view.z;
  }
  // Undoes screen_to_world_point(). Behind a perspective camera the spread is negative and x and y
  // come out mirrored, so callers must check the sign of the returned z.
  float nx = view.x / (he.x * spread), ny = view.y / (he.y * spread);
  return {r.x + (nx + 1) * 0.5f * r.width, r.y + (ny + 1) * 0.5f * r.height, view.z};
}

ViewRay Camera::screen_point_to_ray(Vec2 screen) const {
  // The same floor as in projection_matrix(). It also keeps the perspective start point apart from
  // the camera position, so the direction below has a length to normalize.
  float n = std::max(near_plane, 1e-4f);
  Vec3 on_near = screen_to_world_point({screen.x, screen.y, n});
  // Orthographic rays all run parallel to the forward axis and differ only in origin; perspective
  // rays fan out from the camera position.
  if (projection == Projection::orthographic) return {on_near, placement().forward()};
  return {on_near, (on_near - placement().position()).normalized()};
}

void Camera::inspect(Inspector& in) const {
  in.field("orthographic", projection == Projection::orthographic);
  in.field("fieldOfView", field_of_view);
  in.field("orthographicSize", effective_orthographic_size());
  in.field("depth", depth);
}

}  // namespace pa
