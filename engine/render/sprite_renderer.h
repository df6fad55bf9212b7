// Sprite renderer: draws a sprite in the world.
#pragma once

#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace pa {

/// Draws a sprite as a quad in the object's xy plane, facing -z.
class SpriteRenderer : public Component {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(Sprite sprite, Color color = Color::white())
      : sprite(std::move(sprite)), color(color) {}

  Sprite sprite;
  /// Multiplies the sprite's pixels.
  Color color = Color::white();
  /// Higher orders draw over lower ones; the renderer draws equal ones farthest first.
  int sorting_order = 0;
  bool flip_x = false;
  bool flip_y = false;
  BlendMode blend = BlendMode::alpha;

  /// Enabled, on an active object and with a texture.
  bool visible() const { return active_and_enabled() && sprite.valid(); }
  void inspect(Inspector& in) const override;

 protected:
  void on_attach() override;
  void on_detach() override;
};

}  // namespace pa
