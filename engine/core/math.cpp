// Rotation maths for Quat.
#include "engine/core/math.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace pa {
namespace {

// fmod keeps the sign of its input, so -30 becomes 330; adding 360 to a tiny negative can round to
// exactly 360, which the second check folds to 0.
float wrap_degrees(float d) {
  float r = std::fmod(d, 360.0f);
  if (r < 0) r += 360.0f;
  if (r >= 360.0f) r -= 360.0f;
  return r + 0.0f;  // turns -0 into 0, so read-backs and dumps never show "-0"
}

}  // namespace

Quat Quat::angle_axis(float degrees, Vec3 axis) {
  Vec3 n = axis.normalized();
  float half = degrees * kDegToRad * 0.5f;
  float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::euler(float pitch_x, float yaw_y, float roll_z) {
  // Roll first, then pitch, then yaw: q = yaw * pitch * roll.
  return angle_axis(yaw_y, Vec3::up()) * angle_axis(pitch_x, Vec3::right()) *
         angle_axis(roll_z, Vec3::forward());
}

// Comparing bits lets a NaN angle match itself, while 0 and -0 count as a change; known_ forces
// the first computation.
Quat EulerTurn::operator()(Vec3 degrees) {
  auto bits = [](Vec3 v) {
    return std::array{std::bit_cast<uint32_t>(v.x), std::bit_cast<uint32_t>(v.y),
                      std::bit_cast<uint32_t>(v.z)};
  };
  if (!known_ || bits(degrees) != bits(degrees_)) {
    degrees_ = degrees;
    turn_ = Quat::euler(degrees);
    known_ = true;
  }
  return turn_;
}

Vec3 Quat::euler_angles() const {
  // Matrix entries of R = Ry * Rx * Rz.
  float m12 = 2 * (y * z - w * x);
  float m10 = 2 * (x * y + w * z);
  float m11 = 1 - 2 * (x * x + z * z);
  float m02 = 2 * (x * z + w * y);
  float m22 = 1 - 2 * (x * x + y * y);
  // m12 is -sin(pitch); rounding can push it just past 1, where asin would give NaN.
  float sp = std::clamp(-m12, -1.0f, 1.0f);
  float pitch = std::asin(sp);
  float yaw, roll;
  if (std::fabs(sp) > 0.99999f) {
    // Gimbal lock: fold the roll into the yaw.
    float m00 = 1 - 2 * (y * y + z * z);
    float m20 = 2 * (x * z - w * y);
    // Near 90 degrees of pitch the entries used below all approach zero, so yaw comes from the
    // ones that stay large.
    yaw = std::atan2(-m20, m00);
    roll = 0;
  } else {
    yaw = std::atan2(m02, m22);
    roll = std::atan2(m10, m11);
  }
  return {wrap_degrees(pitch * kRadToDeg), wrap_degrees(yaw * kRadToDeg),
          wrap_degrees(roll * kRadToDeg)};
}

// q and -q are the same rotation, hence fabs; the cap keeps acos in its domain.
float Quat::angle(Quat a, Quat b) {
  float d = std::min(std::fabs(dot(a.normalized(), b.normalized())), 1.0f);
  return 2.0f * std::acos(d) * kRadToDeg;
}

Quat Quat::from_to(Vec3 from, Vec3 to) {
  Vec3 f = from.normalized(), t = to.normalized();
  float d = Vec3::dot(f, t);
  if (d > 0.999999f) return identity();
  // Opposite directions leave the cross product near zero, so any perpendicular axis serves for
  // the half turn; up steps in when `from` lies along right.
  if (d < -0.999999f) {
    Vec3 axis = Vec3::cross(Vec3::right(), f);
    if (axis.length_squared() < 1e-6f) axis = Vec3::cross(Vec3::up(), f);
    return angle_axis(180.0f, axis);
  }
  Vec3 c = Vec3::cross(f, t);
  // (sin, 1 + cos) points along the half angle, so normalizing replaces trigonometry: at 90
  // degrees w is 1/sqrt(2). A zero input ends as identity.
  return Quat{c.x, c.y, c.z, 1.0f + d}.normalized();
}

Quat Quat::look_rotation(Vec3 forward, Vec3 up) {
  Vec3 f = forward.normalized();
  if (f.length_squared() < 1e-10f) return identity();
  Vec3 r = Vec3::cross(up, f).normalized();
  // `up` is zero or parallel to forward, so it can't fix the roll.
  if (r.length_squared() < 1e-10f) return from_to(Vec3::forward(), f);
  Vec3 u = Vec3::cross(f, r);
  // Columns r, u, f form the rotation matrix.
  float m00 = r.x, m01 = u.x, m02 = f.x;
  float m10 = r.y, m11 = u.y, m12 = f.y;
  float m20 = r.z, m21 = u.z, m22 = f.z;
  float trace = m00 + m11 + m22;
  Quat q;
  // Each branch divides by four times a component known to be large, avoiding a near-zero divisor.
  // Facing backwards, the diagonal is -1, 1, -1: the trace fails, m11 wins, s is 4 and q is (0, 1,
  // 0, 0).
  if (trace > 0) {
    float s = std::sqrt(trace + 1.0f) * 2;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.normalized();
}

}  // namespace pa
