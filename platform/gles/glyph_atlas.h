// One coverage image holding every glyph drawn lately, so all text draws from one texture.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "platform/gles/font.h"

namespace pa::gles {

/// Texture coordinates of a rectangle of the atlas: (u0, v0) at its top left.
struct AtlasRect {
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};

/// A baked glyph at its bake size: quad corners relative to the pen on the baseline (pixels,
/// y up) and its advance.
struct AtlasGlyph {
  AtlasRect uv;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  float advance = 0;
  bool has_bitmap = false;
};

class GlyphAtlas {
 public:
  static constexpr int kSize = 2048;
  /// Glyphs bake at whole pixel sizes up to this; larger text scales the quads.
  static constexpr int kMaxBakeSize = 160;

  GlyphAtlas();

  /// The bake size used for text of `pixel_height` (whole pixels, coarser steps when large).
  static int bake_size(float pixel_height);
  /// The glyph at a bake size, rasterised into the atlas on first use. When the atlas is full
  /// it starts over (glyphs of earlier frames are baked again as they are asked for).
  const AtlasGlyph& glyph(const FontFace& face, bool bold, uint32_t codepoint, int bake_size);

  /// Coverage bytes, kSize × kSize, rows top down.
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  /// Rows changed since the last mark_uploaded(): [first, last), empty when first >= last.
  int dirty_first() const { return dirty_first_; }
  int dirty_last() const { return dirty_last_; }
  void mark_uploaded() { dirty_first_ = kSize, dirty_last_ = 0; }
  /// Grows each time the atlas starts over.
  int generation() const { return generation_; }

 private:
  bool place(int width, int height, int& x, int& y);
  void reset();
  void mark_dirty(int y, int height);
  static AtlasRect rect_uv(int x, int y, int width, int height);

  std::vector<uint8_t> pixels_;
  std::unordered_map<uint64_t, AtlasGlyph> glyphs_;
  int shelf_x_ = 0, shelf_y_ = 0, shelf_height_ = 0;
  int dirty_first_ = 0, dirty_last_ = kSize;
  int generation_ = 0;
};

}  // namespace pa::gles
