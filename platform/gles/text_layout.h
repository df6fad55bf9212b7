// Lays text out into glyph quads: line breaks, word wrap, alignment, kerning.
#pragma once

#include <string_view>
#include <vector>

#include "engine/render/text_anchor.h"
#include "platform/gles/glyph_atlas.h"

namespace pa::gles {

struct GlyphQuad {
  Rect box;  ///< block coordinates: pixels, y up, the block's lower left at (0, 0)
  AtlasRect uv;
};

struct TextBlock {
  std::vector<GlyphQuad> quads;
  /// The index of each line's first quad, top line first (an empty line starts where the next
  /// does).
  std::vector<size_t> line_starts;
  Vec2 size;  ///< the block's width (widest line) and height, pixels
};

struct TextStyle {
  float line_height = 32;  ///< pixels from one baseline to the next at line spacing 1
  float line_spacing = 1;
  bool bold = false;
  TextAlign align = TextAlign::left;
  /// Lines break between words to stay within this width; 0 or less never wraps.
  float wrap_width = 0;
};

/// Where a block of `size` sits in `r` when placed by `anchor`: its lower left corner.
constexpr Vec2 block_origin(Vec2 size, Rect r, TextAnchor anchor) {
  const Vec2 f = anchor_fraction(anchor);
  return {r.x + (r.width - size.x) * f.x, r.y + (r.height - size.y) * f.y};
}

/// Lays text out with a library's faces, baking glyphs into an atlas as needed. It keeps its
/// storage from one text to the next, so text laid out every frame stays off the heap.
class TextLayout {
 public:
  /// The block for `text`, valid until the next call; with no font at all it is empty.
  const TextBlock& layout(std::string_view text, const TextStyle& style, const FontLibrary& fonts,
                          GlyphAtlas& atlas);

  struct PlacedGlyph {
    float pen_x;
    AtlasGlyph glyph;
  };
  /// A line: glyphs [begin, end) of the laid-out glyphs.
  struct Line {
    size_t begin = 0, end = 0;
    float width = 0;
  };

 private:
  std::vector<PlacedGlyph> glyphs_;
  std::vector<Line> lines_;
  TextBlock block_;
};

}  // namespace pa::gles
