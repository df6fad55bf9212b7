// Cameras: how the world is projected onto the screen, and conversions between screen pixels
// and world positions.
#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/render/mat4.h"
#include "engine/scene/component.h"

namespace pa {

enum class Projection { perspective, orthographic };

/// What the camera clears before it draws.
enum class ClearMode { color, depth_only, nothing };

/// A half-line from `origin` along the unit vector `direction`.
struct ViewRay {
  Vec3 origin{};
  Vec3 direction{0, 0, 1};
  Vec3 point_at(float distance) const { return origin + direction * distance; }
};

/// Keeps a world rectangle (in the camera's view plane, centred on the camera) fully visible on
/// any window shape: the orthographic size grows to fit, and with `bars` the drawn area shrinks
/// to the rectangle's aspect, centred, the rest left to the clear colour.
struct Letterbox {
  Vec2 world_size{10, 10};
  bool bars = true;
};

/// A camera looks along its object's forward axis (+z), up along its up axis.
class Camera : public Component {
 public:
  Projection projection = Projection::perspective;
  /// Vertical field of view in degrees (perspective).
  float field_of_view = 60;
  /// Half the view's height in world units (orthographic).
  float orthographic_size = 5;
  float near_plane = 0.3f;
  float far_plane = 1000;
  ClearMode clear_mode = ClearMode::color;
  Color background = Color::rgb8(49, 77, 121);
  /// Cameras draw from low depth to high; the higher one draws on top.
  float depth = 0;
  /// Part of the screen drawn into, as fractions 0..1 (origin bottom left).
  Rect viewport{0, 0, 1, 1};
  /// Fixed-aspect framing for 2D boards (orthographic); none by default.
  std::optional<Letterbox> letterbox;

  /// The active camera on an object tagged "MainCamera", else the first active camera; null
  /// when there is none.
  static Camera* main();

  /// The drawn area in screen pixels (viewport and letterbox applied).
  Rect pixel_rect() const;
  /// Width over height of the drawn area.
  float aspect() const;
  /// Orthographic half height after the letterbox fit.
  float effective_orthographic_size() const;

  /// World to view space (camera at the origin looking along +z).
  Mat4 view_matrix() const;
  /// View to GL clip space.
  Mat4 projection_matrix() const;
  Mat4 view_projection_matrix() const { return projection_matrix() * view_matrix(); }

  /// Screen pixels (x, y) and z = distance in front of the camera along its forward axis, to
  /// a world position.
  Vec3 screen_to_world_point(Vec3 screen) const;
  /// World position to screen pixels (x, y) and z = distance in front of the camera.
  Vec3 world_to_screen_point(Vec3 world) const;
  /// The ray from the camera through a screen pixel (starting on the near plane).
  ViewRay screen_point_to_ray(Vec2 screen) const;

  void inspect(Inspector& in) const override;

 protected:
  void on_attach() override;
  void on_detach() override;

 private:
  /// Half extents of the view at distance 1 (perspective) or at any distance (orthographic).
  Vec2 half_extents() const;
};

}  // namespace pa
