// Sprites: a rectangle of a texture drawn as a flat quad in the world or on the UI.
#pragma once

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace pa {

/// A rectangle of a texture. A sprite without a texture draws nothing.
struct Sprite {
  TexturePtr texture = nullptr;
  /// Pixel rectangle in the texture (origin bottom left).
  Rect rect{};
  /// Pivot within the rectangle, 0..1 each way ((0.5, 0.5) is the centre).
  Vec2 pivot{0.5f, 0.5f};
  /// Texture pixels per world unit.
  float pixels_per_unit = 100;

  bool valid() const { return texture != nullptr; }
  /// Size in world units.
  Vec2 world_size() const { return {rect.width / pixels_per_unit, rect.height / pixels_per_unit}; }
  /// Texture coordinates of the rectangle: (u0, v0) lower left, (u1, v1) upper right.
  Rect uv_rect() const;
  /// The whole texture as a sprite.
  static Sprite from_texture(TexturePtr texture, float pixels_per_unit = 100,
                             Vec2 pivot = {0.5f, 0.5f});
  bool operator==(const Sprite& o) const {
    return texture == o.texture && rect == o.rect && pivot == o.pivot &&
           pixels_per_unit == o.pixels_per_unit;
  }
};

}  // namespace pa
