#include "platform/gles/painter.h"

#include <algorithm>

namespace pa::gles {

void Painter::use_atlas() {
  atlas_texture_.sync(atlas_);
  batch_.set_state(atlas_texture_.id(), true, BlendMode::alpha);
}

void Painter::fill(Rect r, Color color, float radius) {
  if (r.width <= 0 || r.height <= 0 || color.a <= 0) return;
  use_atlas();
  QuadUv white = atlas_uv(atlas_.white());
  radius = std::min({radius, r.width / 2, r.height / 2});
  if (radius < 0.5f) {
    batch_.add_rect(r, white, color);
    return;
  }
  // Nine pieces: the corners are quarters of the atlas disc, the rest is solid.
  AtlasRect d = atlas_.disc();
  float um = (d.u0 + d.u1) / 2, vm = (d.v0 + d.v1) / 2;
  const float xs[4] = {r.x, r.x + radius, r.x_max() - radius, r.x_max()};
  const float ys[4] = {r.y, r.y + radius, r.y_max() - radius, r.y_max()};
  // Disc texture coordinates per column / row edge: outer edge, centre, centre, outer edge.
  const float us[4] = {d.u0, um, um, d.u1};
  const float vs[4] = {d.v1, vm, vm, d.v0};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      Rect piece{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
      if (piece.width <= 0 || piece.height <= 0) continue;
      bool corner = col != 1 && row != 1;
      QuadUv uv = corner ? QuadUv{us[col], vs[row], us[col + 1], vs[row + 1]} : white;
      if (!corner && (col != 1 || row != 1)) {
        // Edge pieces take the disc's solid middle column or row, so they fade at the rim.
        uv = col == 1 ? QuadUv{um, vs[row], um, vs[row + 1]} : QuadUv{us[col], vm, us[col + 1], vm};
      }
      batch_.add_rect(piece, uv, color);
    }
  }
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
