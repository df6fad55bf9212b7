// Flat drawing for the UI and the debug overlay: plain, rounded, bordered and soft rectangles,
// images and text, all through one quad batch.
#pragma once

#include <string_view>

#include "engine/render/text_anchor.h"
#include "engine/render/texture.h"
#include "platform/gles/atlas_texture.h"
#include "platform/gles/quad_batch.h"
#include "platform/gles/text_layout.h"
#include "platform/gles/texture_cache.h"

namespace pa::gles {

class Painter {
 public:
  Painter(QuadBatch& batch, GlyphAtlas& atlas, AtlasTexture& atlas_texture,
          const FontLibrary& fonts, TextureCache& textures)
      : batch_(batch),
        atlas_(atlas),
        atlas_texture_(atlas_texture),
        fonts_(fonts),
        textures_(textures) {}

  /// A rectangle of colour; corners rounded by `radius` pixels (clamped to half the shorter
  /// side), with a `border` pixels wide band of `border_color` inside its outline.
  void fill(Rect r, Color color, float radius = 0, float border = 0,
            Color border_color = Color::clear());
  /// A rectangle of colour, square and hard-edged (for large plain fills: the cheapest to fill),
  /// but for `hole` (which may be empty): up to four pieces.
  void fill_around(Rect r, Rect hole, Color color);
  /// A soft-edged rectangle whose outline fades over `softness` pixels (drop shadows).
  void shadow(Rect r, Color color, float radius, float softness);
  /// A texture rectangle `uv` stretched over `r`.
  void image(Rect r, const TexturePtr& texture, QuadUv uv, Color color);
  /// Text laid out inside `r` and placed by `anchor`; returns the block's size.
  Vec2 text(std::string_view text, Rect r, const TextStyle& style, TextAnchor anchor, Color color);
  /// Lays text out without drawing it; the block is valid until the next layout.
  const TextBlock& layout(std::string_view text, const TextStyle& style) {
    return text_layout_.layout(text, style, fonts_, atlas_);
  }
  /// Glyph quads of a laid-out block, its lower left corner at `origin`.
  void glyphs(const TextBlock& block, Vec2 origin, Color color);
  /// Makes the glyph atlas the batch's texture, uploading fresh glyphs first.
  void use_atlas();
  /// The size of the screen painted on, in pixels.
  float width() const { return screen_width_; }
  float height() const { return screen_height_; }
  void set_screen(float width, float height) {
    screen_width_ = width;
    screen_height_ = height;
  }
  /// Later quads are turned about `centre` so that their x axis points along `axis` (a unit
  /// vector); (1, 0) stops turning.
  void set_turn(Vec2 centre, Vec2 axis) {
    turn_centre_ = centre;
    turn_axis_ = axis;
  }

 private:
  QuadBatch& batch_;
  GlyphAtlas& atlas_;
  AtlasTexture& atlas_texture_;
  const FontLibrary& fonts_;
  TextLayout text_layout_;
  TextureCache& textures_;
  float screen_width_ = 0, screen_height_ = 0;
  Vec2 turn_centre_{};
  Vec2 turn_axis_{1, 0};

  void turn_last() {
    if (turn_axis_.x != 1 || turn_axis_.y != 0) batch_.turn_last(turn_centre_, turn_axis_);
  }
};

/// QuadUv of an atlas rectangle (the atlas's rows run top down).
inline QuadUv atlas_uv(AtlasRect r) { return {r.u0, r.v1, r.u1, r.v0}; }

}  // namespace pa::gles
