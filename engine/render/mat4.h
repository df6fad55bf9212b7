// A 4x4 float matrix for the renderer: model, view and projection transforms.
#pragma once

#include "engine/core/math.h"

namespace pa {

class Placement;

/// Column-major 4x4 matrix (m[column * 4 + row]), the layout GL uniforms take as is.
struct Mat4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static constexpr Mat4 identity() { return {}; }
  /// Translation, then rotation, then scale applied to a point: T * R * S.
  static Mat4 trs(Vec3 position, Quat rotation, Vec3 scale);
  /// Left-handed perspective (view space looks along +z) into GL clip space (z in [-1, 1]).
  static Mat4 perspective(float vertical_fov_degrees, float aspect, float near_plane,
                          float far_plane);
  /// Orthographic projection of a view `half_height` tall above and below the axis.
  static Mat4 orthographic(float half_height, float aspect, float near_plane, float far_plane);

  float& at(int row, int column) { return m[column * 4 + row]; }
  float at(int row, int column) const { return m[column * 4 + row]; }
  Mat4 operator*(const Mat4& o) const;
  /// Transforms a point (w = 1), dividing by the resulting w when it is not 1.
  Vec3 transform_point(Vec3 p) const;
  /// Transforms a direction (w = 0).
  Vec3 transform_direction(Vec3 d) const;
  /// The inverse; the identity (and false from `ok`) when the matrix is singular.
  Mat4 inverse(bool* ok = nullptr) const;
};

/// The world matrix of a placement, composed through its parents.
Mat4 world_matrix(const Placement& placement);

}  // namespace pa
