#include "scenes/common/star_texture.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace pa {

TexturePtr star_texture() {
  static const TexturePtr texture = [] {
    constexpr int kSize = 64;
    auto t = std::make_shared<Texture>(kSize, kSize, Color{1, 1, 1, 0}, "levelstar");
    const float pi = std::numbers::pi_v<float>;
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2 - 1;
        const float dy = (static_cast<float>(y) + 0.5f) / kSize * 2 - 1;
        const float r = std::sqrt(dx * dx + dy * dy);
        // The outline's radius swings between the points (0.95) and the notches (0.42).
        const float a = std::atan2(dx, dy);
        const float phase = std::fmod(std::fabs(a) + pi / 5, 2 * pi / 5) / (2 * pi / 5);
        const float edge = 0.42f + 0.53f * std::fabs(1 - 2 * phase);
        if (r <= edge) t->set_pixel(x, y, Color::white());
      }
    }
    return t;
  }();
  return texture;
}

}  // namespace pa
