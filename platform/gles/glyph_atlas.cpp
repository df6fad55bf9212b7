/*
 * Bakes glyphs on demand into one CPU-side coverage image, packed left to right on shelves that
 * stack downwards. A glyph is looked up first, and on a miss it is rasterised, placed, copied in
 * and its rows added to the dirty range, which stays until mark_uploaded() empties it. When no
 * room is left, the image and the lookup table are wiped and the generation rises, so texture
 * coordinates and references taken earlier no longer hold.
 */
#include "platform/gles/glyph_atlas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace pa::gles {
namespace {

constexpr int kPadding = 1;  // keeps linear filtering from bleeding neighbours in

uint64_t glyph_key(bool bold, uint32_t codepoint, int bake_size) {
  // Bit 0 is bold, bits 1 to 15 the size and the rest the codepoint: 65 at size 20, not bold,
  // gives 65 * 65536 + 40 = 4259880. The face is not part of the key.
  return (static_cast<uint64_t>(codepoint) << 16) | (static_cast<uint64_t>(bake_size) << 1) |
         (bold ? 1u : 0u);
}

}  // namespace

GlyphAtlas::GlyphAtlas() : pixels_(static_cast<size_t>(kSize) * kSize, 0) { reset(); }

int GlyphAtlas::bake_size(float pixel_height) {
  int size = std::max(1, static_cast<int>(std::lround(pixel_height)));
  // Sizes above 48 round up to a multiple of 4, so 50 becomes 52 and fewer distinct sizes fill the
  // atlas.
  if (size > 48) size = (size + 3) / 4 * 4;
  return std::min(size, kMaxBakeSize);
}

void GlyphAtlas::reset() {
  std::fill(pixels_.begin(), pixels_.end(), 0);
  glyphs_.clear();
  shelf_x_ = shelf_y_ = shelf_height_ = 0;
  ++generation_;
  mark_dirty(0, kSize);
}

AtlasRect GlyphAtlas::rect_uv(int x, int y, int width, int height) {
  const float s = 1.0f / kSize;
  return {static_cast<float>(x) * s, static_cast<float>(y) * s, static_cast<float>(x + width) * s,
          static_cast<float>(y + height) * s};
}

void GlyphAtlas::mark_dirty(int y, int height) {
  dirty_first_ = std::min(dirty_first_, y);
  dirty_last_ = std::max(dirty_last_, std::min(kSize, y + height));
}

bool GlyphAtlas::place(int width, int height, int& x, int& y) {
  int w = width + kPadding, h = height + kPadding;
  if (w > kSize || h > kSize) return false;
  // A full row closes the shelf for good, and the next one starts below its tallest glyph. Only
  // the open shelf may still grow in height, since nothing lies under it yet.
  if (shelf_x_ + w > kSize) {
    shelf_y_ += shelf_height_;
    shelf_x_ = 0;
    shelf_height_ = 0;
  }
  if (shelf_y_ + h > kSize) return false;
  x = shelf_x_;
  y = shelf_y_;
  shelf_x_ += w;
  shelf_height_ = std::max(shelf_height_, h);
  return true;
}

const AtlasGlyph& GlyphAtlas::glyph(const FontFace& face, bool bold, uint32_t codepoint,
                                    int bake_size) {
  uint64_t key = glyph_key(bold, codepoint, bake_size);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;

  float scale = face.scale_for(static_cast<float>(bake_size));
  GlyphBitmap bitmap = face.rasterize(codepoint, scale);
  AtlasGlyph g;
  g.advance = face.advance(codepoint, scale);
  if (!bitmap.coverage.empty()) {
    int x = 0, y = 0;
    if (!place(bitmap.width, bitmap.height, x, y)) {
      log::info("render", "glyph atlas full: starting it over");
      reset();
      // On an empty atlas this fails only for a glyph too big for the whole image. It is stored
      // with its advance and no bitmap, so it is not rasterised again.
      if (!place(bitmap.width, bitmap.height, x, y)) return glyphs_[key] = g;
    }
    for (int r = 0; r < bitmap.height; ++r) {
      std::copy_n(&bitmap.coverage[static_cast<size_t>(r * bitmap.width)], bitmap.width,
                  &pixels_[static_cast<size_t>((y + r) * kSize + x)]);
    }
    mark_dirty(y, bitmap.height);
    g.uv = rect_uv(x, y, bitmap.width, bitmap.height);
    g.x0 = static_cast<float>(bitmap.x_offset);
    g.x1 = static_cast<float>(bitmap.x_offset + bitmap.width);
    // Flips from rows running down to y up: an offset of -12 and a height of 15 give y1 = 12 and
    // y0 = -3, three pixels below the baseline.
    g.y1 = static_cast<float>(-bitmap.y_offset);
    g.y0 = static_cast<float>(-bitmap.y_offset - bitmap.height);
    g.has_bitmap = true;
  }
  // The reference survives later insertions into the map, but not a reset().
  return glyphs_[key] = g;
}

}  // namespace pa::gles
