#include "platform/gles/text_layout.h"

#include <algorithm>

namespace pa::gles {
namespace {

struct PlacedGlyph {
  float pen_x;
  AtlasGlyph glyph;
};

struct Line {
  std::vector<PlacedGlyph> glyphs;
  float width = 0;
};

// Builds lines of glyphs at bake scale; `scale` turns bake pixels into the wanted size.
class LineBuilder {
 public:
  LineBuilder(const FontFace& face, bool bold, int bake, float scale, float wrap_width,
              GlyphAtlas& atlas)
      : face_(face), bold_(bold), bake_(bake), scale_(scale), wrap_(wrap_width), atlas_(atlas) {
    lines_.emplace_back();
  }

  void add(uint32_t cp) {
    if (cp == '\n') {
      break_line();
      return;
    }
    if (cp == '\r') return;
    if (!face_.has_glyph(cp) && cp != ' ') cp = '?';
    Line& line = lines_.back();
    float kern = previous_ != 0 ? face_.kerning(previous_, cp, face_bake_scale()) * scale_ : 0;
    AtlasGlyph g = atlas_.glyph(face_, bold_, cp, bake_);
    float pen = pen_ + kern;
    if (cp == ' ') {
      word_start_ = line.glyphs.size() + 1;  // the next word starts after this space
    } else if (wrap_ > 0 && pen + g.x1 * scale_ > wrap_ && word_start_ > 0) {
      wrap_word();
      add(cp);
      return;
    }
    line.glyphs.push_back({pen, g});
    pen_ = pen + g.advance * scale_;
    if (cp != ' ') line.width = pen_;
    previous_ = cp;
  }

  std::vector<Line> finish() { return std::move(lines_); }

 private:
  float face_bake_scale() const { return face_.scale_for(static_cast<float>(bake_)); }

  void break_line() {
    lines_.emplace_back();
    pen_ = 0;
    previous_ = 0;
    word_start_ = 0;
  }

  // Moves the word being written onto a new line (the space before it is dropped).
  void wrap_word() {
    Line& line = lines_.back();
    std::vector<PlacedGlyph> word(line.glyphs.begin() + static_cast<long>(word_start_),
                                  line.glyphs.end());
    line.glyphs.resize(word_start_ - 1);
    line.width = 0;
    for (const PlacedGlyph& g : line.glyphs) {
      if (g.glyph.has_bitmap) line.width = std::max(line.width, g.pen_x + g.glyph.advance * scale_);
    }
    float shift = word.empty() ? 0 : word.front().pen_x;
    break_line();
    Line& next = lines_.back();
    for (PlacedGlyph& g : word) {
      g.pen_x -= shift;
      next.glyphs.push_back(g);
      pen_ = g.pen_x + g.glyph.advance * scale_;
    }
    next.width = pen_;
  }

  const FontFace& face_;
  bool bold_;
  int bake_;
  float scale_;
  float wrap_;
  GlyphAtlas& atlas_;
  std::vector<Line> lines_;
  float pen_ = 0;
  uint32_t previous_ = 0;
  size_t word_start_ = 0;
};

}  // namespace

TextBlock layout_text(std::string_view text, const TextStyle& style, const FontLibrary& fonts,
                      GlyphAtlas& atlas) {
  TextBlock block;
  const FontFace* face = fonts.face(style.bold);
  if (face == nullptr || text.empty() || style.line_height <= 0) return block;

  int bake = GlyphAtlas::bake_size(style.line_height);
  float scale = style.line_height / static_cast<float>(bake);
  LineBuilder builder(*face, style.bold, bake, scale, style.wrap_width, atlas);
  for (size_t i = 0; i < text.size();) builder.add(next_codepoint(text, i));
  std::vector<Line> lines = builder.finish();

  float advance = style.line_height * style.line_spacing;
  float width = 0;
  for (const Line& l : lines) width = std::max(width, l.width);
  float height = style.line_height + advance * static_cast<float>(lines.size() - 1);
  block.size = {width, height};

  float align = style.align == TextAlign::left ? 0 : style.align == TextAlign::center ? 0.5f : 1;
  float baseline = height - style.line_height * face->ascent_fraction();
  for (const Line& line : lines) {
    float x = (width - line.width) * align;
    for (const PlacedGlyph& p : line.glyphs) {
      if (!p.glyph.has_bitmap) continue;
      const AtlasGlyph& g = p.glyph;
      block.quads.push_back({{x + p.pen_x + g.x0 * scale, baseline + g.y0 * scale,
                              (g.x1 - g.x0) * scale, (g.y1 - g.y0) * scale},
                             g.uv});
    }
    baseline -= advance;
  }
  return block;
}

}  // namespace pa::gles
