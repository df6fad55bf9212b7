#include "scenes/common/star_texture.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace pa {
namespace {

constexpr float kPoint = 0.95f;  ///< radius of the points
constexpr float kNotch = 0.42f;  ///< radius of the notches between them

/// Whether (dx, dy), from the centre in units of the half size, lies inside the star: five points,
/// one straight up, joined to the notches by straight edges.
bool inside_star(float dx, float dy) {
  constexpr float pi = std::numbers::pi_v<float>;
  constexpr float sector = 2 * pi / 5;
  // Fold the angle onto the half sector from a point (0) to the next notch (sector / 2).
  const float a = std::atan2(dx, dy);
  const float t = std::fabs(std::fmod(a + 2 * pi + sector / 2, sector) - sector / 2);
  const float r = std::sqrt(dx * dx + dy * dy);
  const float px = r * std::cos(t), py = r * std::sin(t);
  const float nx = kNotch * std::cos(sector / 2), ny = kNotch * std::sin(sector / 2);
  // The centre's side of the edge from the point (kPoint, 0) to the notch (nx, ny).
  return (nx - kPoint) * py - ny * (px - kPoint) >= 0;
}

}  // namespace

TexturePtr star_texture() {
  static const TexturePtr texture = [] {
    constexpr int kSize = 128;
    constexpr int kSamples = 4;  // per side of a pixel: the edge's coverage smooths its outline
    auto t = std::make_shared<Texture>(kSize, kSize, Color{1, 1, 1, 0}, "levelstar");
    t->wrap = TextureWrap::clamp;
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        int covered = 0;
        for (int sy = 0; sy < kSamples; ++sy) {
          for (int sx = 0; sx < kSamples; ++sx) {
            const float fx = static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSamples;
            const float fy = static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSamples;
            covered += inside_star(fx / kSize * 2 - 1, fy / kSize * 2 - 1);
          }
        }
        if (covered == 0) continue;
        t->set_pixel(x, y, Color{1, 1, 1, static_cast<float>(covered) / (kSamples * kSamples)});
      }
    }
    return t;
  }();
  return texture;
}

}  // namespace pa
