#include "platform/gles/painter.h"

#include <algorithm>

namespace pa::gles {

void Painter::use_atlas() {
  atlas_texture_.sync(atlas_);
  batch_.set_state(atlas_texture_.id(), true, BlendMode::alpha);
}

void Painter::fill(Rect r, Color color, float radius) {
  if (r.width <= 0 || r.height <= 0 || color.a <= 0) return;
  radius = std::min({radius, r.width / 2, r.height / 2});
  BlendMode blend = color.a < 1 ? BlendMode::alpha : BlendMode::opaque;
  batch_.set_state(0, false, blend);
  if (radius < 0.5f) {
    batch_.add_rect(r, {}, color);
    return;
  }
  // The body in plain colour (a middle band and the strips between the corners), the corners
  // as quarters of the atlas disc.
  batch_.add_rect({r.x, r.y + radius, r.width, r.height - 2 * radius}, {}, color);
  batch_.add_rect({r.x + radius, r.y, r.width - 2 * radius, radius}, {}, color);
  batch_.add_rect({r.x + radius, r.y_max() - radius, r.width - 2 * radius, radius}, {}, color);
  use_atlas();
  AtlasRect d = atlas_.disc();
  float um = (d.u0 + d.u1) / 2, vm = (d.v0 + d.v1) / 2;
  // Atlas rows run top down, so the disc's bottom is at v1.
  batch_.add_rect({r.x, r.y, radius, radius}, {d.u0, d.v1, um, vm}, color);
  batch_.add_rect({r.x_max() - radius, r.y, radius, radius}, {um, d.v1, d.u1, vm}, color);
  batch_.add_rect({r.x, r.y_max() - radius, radius, radius}, {d.u0, vm, um, d.v0}, color);
  batch_.add_rect({r.x_max() - radius, r.y_max() - radius, radius, radius}, {um, vm, d.u1, d.v0},
                  color);
}

void Painter::image(Rect r, const TexturePtr& texture, QuadUv uv, Color color) {
  if (r.width <= 0 || r.height <= 0 || color.a <= 0) return;
  batch_.set_state(textures_.get(texture), false, BlendMode::alpha);
  batch_.add_rect(r, uv, color);
}

void Painter::glyphs(const TextBlock& block, Vec2 origin, Color color) {
  if (block.quads.empty() || color.a <= 0) return;
  use_atlas();
  for (const GlyphQuad& q : block.quads) {
    batch_.add_rect({origin.x + q.box.x, origin.y + q.box.y, q.box.width, q.box.height},
                    atlas_uv(q.uv), color);
  }
}

Vec2 Painter::text(std::string_view text, Rect r, const TextStyle& style, TextAnchor anchor,
                   Color color) {
  TextBlock block = layout(text, style);
  Vec2 f = anchor_fraction(anchor);
  Vec2 origin{r.x + (r.width - block.size.x) * f.x, r.y + (r.height - block.size.y) * f.y};
  glyphs(block, origin, color);
  return block.size;
}

}  // namespace pa::gles
