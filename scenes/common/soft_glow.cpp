#include "scenes/common/soft_glow.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/render/texture.h"

namespace pa {

Sprite soft_glow() {
  static const Sprite glow = [] {
    constexpr int kSize = 128;
    auto t = std::make_shared<Texture>(kSize, kSize, Color::clear(), "softglow");
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        const float u = (static_cast<float>(x) + 0.5f) / kSize * 2 - 1;
        const float v = (static_cast<float>(y) + 0.5f) / kSize * 2 - 1;
        const float fade = std::clamp(1 - std::sqrt(u * u + v * v), 0.0f, 1.0f);
        t->set_pixel(x, y, Color{1, 1, 1, fade * fade});
      }
    }
    return Sprite::from_texture(std::move(t), kSize);
  }();
  return glow;
}

}  // namespace pa
