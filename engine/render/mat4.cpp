// 4x4 matrix arithmetic for the renderer.
#include "engine/render/mat4.h"

#include <cmath>

#include "engine/scene/placement.h"

namespace pa {

// Each scaled and rotated axis becomes a column and the position the fourth. The bottom row keeps
// the 0, 0, 0, 1 of the default matrix.
Mat4 Mat4::trs(Vec3 position, Quat rotation, Vec3 scale) {
  Vec3 x = rotation * Vec3{scale.x, 0, 0};
  Vec3 y = rotation * Vec3{0, scale.y, 0};
  Vec3 z = rotation * Vec3{0, 0, scale.z};
  Mat4 r;
  r.m[0] = x.x, r.m[1] = x.y, r.m[2] = x.z;
  r.m[4] = y.x, r.m[5] = y.y, r.m[6] = y.z;
  r.m[8] = z.x, r.m[9] = z.y, r.m[10] = z.z;
  r.m[12] = position.x, r.m[13] = position.y, r.m[14] = position.z;
  return r;
}

Mat4 Mat4::perspective(float vertical_fov_degrees, float aspect, float n, float f) {
  float t = std::tan(vertical_fov_degrees * 0.5f * kDegToRad);
  Mat4 r;
  r.at(0, 0) = 1.0f / (aspect * t);
  r.at(1, 1) = 1.0f / t;
  // These two terms send the near plane to -1 and the far plane to 1 after the division by w. With
  // n = 1 and f = 3 they are 2 and -3: z = 1 gives -1 / 1, z = 3 gives 3 / 3.
  r.at(2, 2) = (f + n) / (f - n);
  r.at(2, 3) = -2.0f * f * n / (f - n);
  // Copies view z into w, which makes distant things smaller once x and y are divided by it.
  r.at(3, 2) = 1;
  r.at(3, 3) = 0;
  return r;
}

Mat4 Mat4::orthographic(float half_height, float aspect, float n, float f) {
  Mat4 r;
  r.at(0, 0) = 1.0f / (half_height * aspect);
  r.at(1, 1) = 1.0f / half_height;
  // Depth is linear here and w stays 1. With n = 1 and f = 3 the terms are 1 and -2, so z = 1
  // gives -1 and z = 3 gives 1.
  r.at(2, 2) = 2.0f / (f - n);
  r.at(2, 3) = -(f + n) / (f - n);
  return r;
}

Mat4 Mat4::operator*(const Mat4& o) const {
  Mat4 r;
  for (int c = 0; c < 4; ++c) {
    for (int row = 0; row < 4; ++row) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += at(row, k) * o.at(k, c);
      r.at(row, c) = s;
    }
  }
  return r;
}

Vec3 Mat4::transform_point(Vec3 p) const {
  float x = at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3);
  float y = at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3);
  float z = at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3);
  float w = at(3, 0) * p.x + at(3, 1) * p.y + at(3, 2) * p.z + at(3, 3);
  // When w is almost zero the point has no finite image, and it is returned undivided.
  if (w != 1.0f && std::fabs(w) > 1e-12f) return {x / w, y / w, z / w};
  return {x, y, z};
}

Vec3 Mat4::transform_direction(Vec3 d) const {
  return {at(0, 0) * d.x + at(0, 1) * d.y + at(0, 2) * d.z,
          at(1, 0) * d.x + at(1, 1) * d.y + at(1, 2) * d.z,
          at(2, 0) * d.x + at(2, 1) * d.y + at(2, 2) * d.z};
}

Mat4 Mat4::inverse(bool* ok) const {
  // Gauss-Jordan with partial pivoting on an augmented copy.
  double a[4][8];
  // The left half starts as this matrix, the right half as the identity. The row steps that reduce
  // the left half to the identity turn the right half into the inverse.
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      a[r][c] = at(r, c);
      a[r][c + 4] = r == c ? 1.0 : 0.0;
    }
  }
  for (int col = 0; col < 4; ++col) {
    // Taking the largest entry left in the column avoids dividing by a zero on the diagonal and
    // limits rounding error.
    int pivot = col;
    for (int r = col + 1; r < 4; ++r) {
      if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
    }
    // The limit is absolute, not relative to the matrix, so a uniform scale of 1e-13 counts as
    // singular just as a zero scale does.
    if (std::fabs(a[pivot][col]) < 1e-12) {
      if (ok) *ok = false;
      return identity();
    }
    if (pivot != col) {
      for (int c = 0; c < 8; ++c) std::swap(a[col][c], a[pivot][c]);
    }
    double inv = 1.0 / a[col][col];
    for (int c = 0; c < 8; ++c) a[col][c] *= inv;
    for (int r = 0; r < 4; ++r) {
      if (r == col) continue;
      // Saved first because the loop below overwrites a[r][col] on its way through the row.
      double factor = a[r][col];
      for (int c = 0; c < 8; ++c) a[r][c] -= factor * a[col][c];
    }
  }
  Mat4 out;
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) out.at(r, c) = static_cast<float>(a[r][c + 4]);
  }
  if (ok) *ok = true;
  return out;
}

Mat4 world_matrix(const Placement& placement) {
  Mat4 local =
      Mat4::trs(placement.local_position(), placement.local_rotation(), placement.local_scale());
  // The parent stands on the left, so a point goes through the local transform first and then up
  // to the root.
  if (const Placement* parent = placement.parent()) return world_matrix(*parent) * local;
  return local;
}

}  // namespace pa
