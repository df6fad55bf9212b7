// TrueType faces (regular and bold) read from the packed assets, with a system fallback.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <stb_truetype.h>

namespace pa::gles {

/// A glyph's coverage bitmap, rows top down, and where it sits relative to the pen on the
/// baseline (pixels, y down as TrueType rasterisers give it).
struct GlyphBitmap {
  int width = 0, height = 0;
  int x_offset = 0, y_offset = 0;
  std::vector<unsigned char> coverage;
};

class FontFace {
 public:
  /// Parses TrueType data (copied); false when it is not a font.
  bool load(std::string_view data);
  bool loaded() const { return loaded_; }

  /// Scale from font units to pixels so that ascent minus descent is `pixel_height`.
  float scale_for(float pixel_height) const;
  /// Ascent above the baseline as a fraction of the line height.
  float ascent_fraction() const;
  float advance(uint32_t codepoint, float scale) const;
  float kerning(uint32_t left, uint32_t right, float scale) const;
  GlyphBitmap rasterize(uint32_t codepoint, float scale) const;
  bool has_glyph(uint32_t codepoint) const;

 private:
  std::string data_;
  stbtt_fontinfo info_{};
  bool loaded_ = false;
  int ascent_ = 0, descent_ = 0;
};

/// The two faces the game uses. A missing face is logged once and falls back to the other
/// or to the system's DejaVu; with neither, text draws nothing.
class FontLibrary {
 public:
  FontLibrary();
  /// The face for that weight, or null when no font could be loaded at all.
  const FontFace* face(bool bold) const;

 private:
  FontFace regular_, bold_;
};

/// Decodes the next UTF-8 code point at `i` and advances it; malformed bytes read as U+FFFD.
uint32_t next_codepoint(std::string_view text, size_t& i);

}  // namespace pa::gles
