#include "platform/gles/text_layout.h"

#include <algorithm>

namespace pa::gles {
namespace {

using PlacedGlyph = TextLayout::PlacedGlyph;
using Line = TextLayout::Line;

// Builds lines of glyphs at bake scale into the layout's storage; `scale` turns bake pixels
// into the wanted size.
class LineBuilder {
 public:
  LineBuilder(const FontFace& face, bool bold, int bake, float scale, float wrap_width,
              GlyphAtlas& atlas, std::vector<PlacedGlyph>& glyphs, std::vector<Line>& lines)
      : face_(face),
        bold_(bold),
        bake_(bake),
        scale_(scale),
        wrap_(wrap_width),
        atlas_(atlas),
        glyphs_(glyphs),
        lines_(lines) {
    glyphs_.clear();
    lines_.clear();
    // add() writes to lines_.back(), and the height formula subtracts 1 from the line count, so
    // there must be a line from the start.
    lines_.push_back({});
  }

  void add(uint32_t cp) {
    if (cp == '\n') {
      break_line();
      return;
    }
    // Dropped, so "\r\n" makes a single break.
    if (cp == '\r') return;
    if (!face_.has_glyph(cp) && cp != ' ') cp = '?';
    Line& line = lines_.back();
    float kern = previous_ != 0 ? face_.kerning(previous_, cp, face_bake_scale()) * scale_ : 0;
    AtlasGlyph g = atlas_.glyph(face_, bold_, cp, bake_);
    float pen = pen_ + kern;
    // word_start_ is the index of the current word's first glyph, or 0 when no space has been met
    // on this line. In that case a word wider than the limit has nowhere to break and runs over.
    if (cp == ' ') {
      word_start_ = glyphs_.size() + 1;  // the next word starts after this space
    } else if (wrap_ > 0 && pen + g.x1 * scale_ > wrap_ && word_start_ > line.begin) {
      wrap_word();
      // Places the glyph again on the new line. word_start_ is now 0, so this cannot wrap a second
      // time.
      add(cp);
      return;
    }
    glyphs_.push_back({pen, g});
    line.end = glyphs_.size();
    pen_ = pen + g.advance * scale_;
    // Trailing spaces move the pen but do not widen the line, which keeps alignment true to the
    // visible text.
    if (cp != ' ') line.width = pen_;
    previous_ = cp;
  }

 private:
  float face_bake_scale() const { return face_.scale_for(static_cast<float>(bake_)); }

  void break_line() {
    lines_.push_back({glyphs_.size(), glyphs_.size(), 0});
    pen_ = 0;
    previous_ = 0;
    word_start_ = 0;
  }

  // Moves the word being written onto a new line (the space before it is dropped).
  void wrap_word() {
    const size_t word = word_start_;
    glyphs_.erase(glyphs_.begin() + static_cast<long>(word - 1));  // the space
    Line& line = lines_.back();
    line.end = word - 1;
    line.width = 0;
    for (size_t i = line.begin; i < line.end; ++i) {
      const PlacedGlyph& g = glyphs_[i];
      if (g.glyph.has_bitmap) line.width = std::max(line.width, g.pen_x + g.glyph.advance * scale_);
    }
    const size_t end = glyphs_.size();
    float shift = word - 1 < end ? glyphs_[word - 1].pen_x : 0;
    // Adding a line may move the storage, so `line` must not be used after this.
    break_line();
    Line& next = lines_.back();
    next.begin = word - 1;
    next.end = end;
    for (size_t i = next.begin; i < end; ++i) {
      PlacedGlyph& g = glyphs_[i];
      g.pen_x -= shift;
      pen_ = g.pen_x + g.glyph.advance * scale_;
    }
    next.width = pen_;
    word_start_ = 0;
  }

  const FontFace& face_;
  bool bold_;
  int bake_;
  float scale_;
  float wrap_;
  GlyphAtlas& atlas_;
  std::vector<PlacedGlyph>& glyphs_;
  std::vector<Line>& lines_;
  float pen_ = 0;
  uint32_t previous_ = 0;
  size_t word_start_ = 0;
};

}  // namespace

const TextBlock& TextLayout::layout(std::string_view text, const TextStyle& style,
                                    const FontLibrary& fonts, GlyphAtlas& atlas) {
  TextBlock& block = block_;
  block.quads.clear();
  block.line_starts.clear();
  block.size = {};
  const FontFace* face = fonts.face(style.bold);
  if (face == nullptr || text.empty() || style.line_height <= 0) return block;

  int bake = GlyphAtlas::bake_size(style.line_height);
  float scale = style.line_height / static_cast<float>(bake);
  LineBuilder builder(*face, style.bold, bake, scale, style.wrap_width, atlas, glyphs_, lines_);
  for (size_t i = 0; i < text.size();) builder.add(next_codepoint(text, i));

  float advance = style.line_height * style.line_spacing;
  float width = 0;
  for (const Line& l : lines_) width = std::max(width, l.width);
  float height = style.line_height + advance * static_cast<float>(lines_.size() - 1);
  block.size = {width, height};

  float align = style.align == TextAlign::left ? 0 : style.align == TextAlign::center ? 0.5f : 1;
  float baseline = height - style.line_height * face->ascent_fraction();
  for (const Line& line : lines_) {
    float x = (width - line.width) * align;
    block.line_starts.push_back(block.quads.size());
    for (size_t i = line.begin; i < line.end; ++i) {
      const PlacedGlyph& p = glyphs_[i];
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
