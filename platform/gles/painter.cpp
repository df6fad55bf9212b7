#include "platform/gles/painter.h"

#include <algorithm>

namespace pa::gles {

void Painter::use_atlas() {
  atlas_texture_.sync(atlas_);
  batch_.set_state(atlas_texture_.id(), true, BlendMode::alpha);
}

namespace {

// Panels this large are worth drawing in pieces.
constexpr float kSplitArea = 40000;

// The parts of `r` around `hole` (within it): below and above it the whole width, beside it
// its height; pieces that share edges, which the rasteriser neither overlaps nor parts. Returns
// how many of `out` hold a piece.
int around(Rect r, Rect hole, Rect out[4]) {
  const float hy0 = std::clamp(hole.y, r.y, r.y_max());
  const float hy1 = std::clamp(hole.y_max(), hy0, r.y_max());
  const float hx0 = std::clamp(hole.x, r.x, r.x_max());
  const float hx1 = std::clamp(hole.x_max(), hx0, r.x_max());
  const Rect pieces[] = {{r.x, r.y, r.width, hy0 - r.y},
                         {r.x, hy1, r.width, r.y_max() - hy1},
                         {r.x, hy0, hx0 - r.x, hy1 - hy0},
                         {hx1, hy0, r.x_max() - hx1, hy1 - hy0}};
  int n = 0;
  for (const Rect& p : pieces) {
    if (p.width > 0 && p.height > 0) out[n++] = p;
  }
  return n;
}

}  // namespace

void Painter::fill(Rect r, Color color, float radius, float border, Color border_color) {
  if (border <= 0) border_color = color;
  if (r.width <= 0 || r.height <= 0 || (color.a <= 0 && border_color.a <= 0)) return;
  // Square opaque panels need no blending; anything with a soft edge or see-through part does.
  bool opaque = color.a >= 1 && border_color.a >= 1 && radius < 0.5f;
  const bool turned = turn_axis_.x != 1 || turn_axis_.y != 0;
  if (color.a >= 1 && border_color.a >= 1 && !turned && r.width * r.height >= kSplitArea) {
    // A large opaque panel: its middle in plain colour, unblended; only the band where its
    // corners round, its border lies and its edge fades goes through the shape's program.
    const float band = std::max(std::min(radius, std::min(r.width, r.height) / 2), border) + 1;
    const Rect middle{r.x + band, r.y + band, r.width - 2 * band, r.height - 2 * band};
    if (middle.width > 0 && middle.height > 0) {
      batch_.set_state(QuadBatch::kPlainColour, false, BlendMode::opaque);
      batch_.add_rect(middle, {}, color);
      batch_.set_state(0, false, opaque ? BlendMode::opaque : BlendMode::alpha);
      const Rect grown{r.x - 0.5f, r.y - 0.5f, r.width + 1, r.height + 1};
      Rect pieces[4];
      for (int i = 0, n = around(grown, middle, pieces); i < n; ++i) {
        batch_.add_shape_part(r, pieces[i], color, radius, 1, border, border_color);
      }
      return;
    }
  }
  batch_.set_state(0, false, opaque ? BlendMode::opaque : BlendMode::alpha);
  batch_.add_shape(r, color, radius, 1, border, border_color);
  turn_last();
}

void Painter::fill_around(Rect r, Rect hole, Color color) {
  if (color.a <= 0) return;
  batch_.set_state(QuadBatch::kPlainColour, false,
                   color.a >= 1 ? BlendMode::opaque : BlendMode::alpha);
  Rect pieces[4];
  const int n = hole.width > 0 && hole.height > 0 ? around(r, hole, pieces) : 0;
  if (n == 0 && !(hole.width > 0 && hole.height > 0)) batch_.add_rect(r, {}, color);
  for (int i = 0; i < n; ++i) batch_.add_rect(pieces[i], {}, color);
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
  glyphs(block, block_origin(block.size, r, anchor), color);
  return block.size;
}

}  // namespace pa::gles
