/*
 * Turns shapes, images and text into quads of one shared batch. Each call skips what would be
 * invisible, sets the batch state, adds its quads and then applies the current turn. State must be
 * set before a quad is added, and the turn comes after it.
 */
#include "platform/gles/painter.h"

#include <algorithm>

namespace pa::gles {

void Painter::use_atlas() {
  atlas_texture_.sync(atlas_);
  batch_.set_state(atlas_texture_.id(), true, BlendMode::alpha);
}

void Painter::fill(Rect r, Color color, float radius, float border, Color border_color) {
  // Without a border, its clear default colour would count as see-through below and force
  // blending.
  if (border <= 0) border_color = color;
  if (r.width <= 0 || r.height <= 0 || (color.a <= 0 && border_color.a <= 0)) return;
  // Square opaque panels need no blending; anything with a soft edge or see-through part does.
  bool opaque = color.a >= 1 && border_color.a >= 1 && radius < 0.5f;
  batch_.set_state(0, false, opaque ? BlendMode::opaque : BlendMode::alpha);
  batch_.add_shape(r, color, radius, 1, border, border_color);
  turn_last();
}

void Painter::shadow(Rect r, Color color, float radius, float softness) {
  if (r.width <= 0 || r.height <= 0 || color.a <= 0) return;
  batch_.set_state(0, false, BlendMode::alpha);
  batch_.add_shape(r, color, radius, std::max(softness, 1.0f));
  turn_last();
}

void Painter::image(Rect r, const TexturePtr& texture, QuadUv uv, Color color) {
  if (r.width <= 0 || r.height <= 0 || color.a <= 0) return;
  batch_.set_state(textures_.get(texture), false, BlendMode::alpha);
  batch_.add_rect(r, uv, color);
  turn_last();
}

void Painter::glyphs(const TextBlock& block, Vec2 origin, Color color) {
  if (block.quads.empty() || color.a <= 0) return;
  use_atlas();
  for (const GlyphQuad& q : block.quads) {
    batch_.add_rect({origin.x + q.box.x, origin.y + q.box.y, q.box.width, q.box.height},
                    atlas_uv(q.uv), color);
    // Turning acts on the newest quad alone, so it is repeated for each glyph.
    turn_last();
  }
}

Vec2 Painter::text(std::string_view text, Rect r, const TextStyle& style, TextAnchor anchor,
                   Color color) {
  const TextBlock& block = layout(text, style);
  Vec2 f = anchor_fraction(anchor);
  // A block 80 wide in a 200 wide rectangle at fraction 0.5 starts 60 in; a block larger than the
  // rectangle gets a negative offset and sticks out.
  Vec2 origin{r.x + (r.width - block.size.x) * f.x, r.y + (r.height - block.size.y) * f.y};
  glyphs(block, origin, color);
  return block.size;
}

}  // namespace pa::gles
