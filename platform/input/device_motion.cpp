#include "platform/input/device_motion.h"

namespace pa {

Vec3 screen_acceleration(Vec3 device_ms2, int screen_angle) {
  int quarter = ((screen_angle % 360 + 360 + 45) / 90) % 4;
  // The screen turned by 90° counter-clockwise shows the device's +x as its up and its -y as
  // its right, and so on around.
  static constexpr int kCos[4] = {1, 0, -1, 0};
  static constexpr int kSin[4] = {0, 1, 0, -1};
  float c = static_cast<float>(kCos[quarter]), s = static_cast<float>(kSin[quarter]);
  Vec3 screen{device_ms2.x * c - device_ms2.y * s, device_ms2.x * s + device_ms2.y * c,
              device_ms2.z};
  // The sensor reports the reaction to gravity; the engine's convention is the pull itself.
  return screen * (-1.0f / kStandardGravity);
}

}  // namespace pa
