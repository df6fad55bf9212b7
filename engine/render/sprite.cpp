// Sprite rectangles and texture coordinates.
#include "engine/render/sprite.h"

namespace pa {

// Converts a sprite's pixel rectangle to texture fractions and builds sprites covering a whole
// texture. On a 64-pixel-wide texture, x 32 and width 16 become 0.5 and 0.25.
Rect Sprite::uv_rect() const {
  if (!texture) return {0, 0, 1, 1};
  auto w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
  return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

Sprite Sprite::from_texture(TexturePtr texture, float pixels_per_unit, Vec2 pivot) {
  Sprite s;
  if (texture) {
    // Sizes are read before the pointer is moved away below.
    s.rect = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  }
  s.texture = std::move(texture);
  s.pivot = pivot;
  // world_size() divides by this, so it must be positive.
  s.pixels_per_unit = pixels_per_unit > 0 ? pixels_per_unit : 100;
  return s;
}

}  // namespace pa
