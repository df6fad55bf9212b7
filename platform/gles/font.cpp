/*
 * Wraps stb_truetype to give metrics, kerning and coverage bitmaps by code point, and decodes
 * UTF-8 into those code points. FontLibrary loads each weight from the packed assets or else from
 * a system path, and face() substitutes one weight for the other. A face must have loaded before
 * it is measured or rasterised, and one scale from scale_for should serve all calls for a piece of
 * text.
 */
#include "platform/gles/font.h"

#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace pa::gles {
namespace {

constexpr uint32_t kReplacement = 0xFFFD;

// A file that cannot be opened yields an empty string, which FontFace::load rejects by its size.
std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

bool load_face(FontFace& face, const char* asset, const char* system_path) {
  // A packed asset that is present but does not parse also falls through to the system path.
  if (auto packed = resources::find(asset); packed && face.load(*packed)) return true;
  log::warning("render", std::string("font ") + asset + " is not packed; trying " + system_path);
  return face.load(read_file(system_path));
}

}  // namespace

bool FontFace::load(std::string_view data) {
  // Cleared first, so a failed reload leaves the face unloaded rather than paired with replaced
  // data.
  loaded_ = false;
  // stb_truetype is not told the length, so data shorter than the 12-byte header must be stopped
  // here.
  if (data.size() < 12) return false;
  // info_ keeps a pointer into data_, so these bytes must stay unchanged in place while the face
  // is in use.
  data_.assign(data);
  auto* bytes = reinterpret_cast<const unsigned char*>(data_.data());
  int offset = stbtt_GetFontOffsetForIndex(bytes, 0);
  if (offset < 0 || stbtt_InitFont(&info_, bytes, offset) == 0) return false;
  int line_gap = 0;
  stbtt_GetFontVMetrics(&info_, &ascent_, &descent_, &line_gap);
  // Descent is normally negative, so the difference is the full height. scale_for and
  // ascent_fraction divide by it, hence the refusal of zero.
  loaded_ = ascent_ - descent_ > 0;
  return loaded_;
}

float FontFace::scale_for(float pixel_height) const {
  // With ascent 1900 and descent -500, 24 pixels give 24 / 2400 = 0.01, and an advance of 600
  // units becomes 6 pixels.
  return pixel_height / static_cast<float>(ascent_ - descent_);
}

float FontFace::ascent_fraction() const {
  return static_cast<float>(ascent_) / static_cast<float>(ascent_ - descent_);
}

float FontFace::advance(uint32_t codepoint, float scale) const {
  int advance = 0, bearing = 0;
  stbtt_GetCodepointHMetrics(&info_, static_cast<int>(codepoint), &advance, &bearing);
  return static_cast<float>(advance) * scale;
}

float FontFace::kerning(uint32_t left, uint32_t right, float scale) const {
  return static_cast<float>(stbtt_GetCodepointKernAdvance(&info_, static_cast<int>(left),
                                                          static_cast<int>(right))) *
         scale;
}

bool FontFace::has_glyph(uint32_t codepoint) const {
  // Index 0 is the font's missing-glyph entry.
  return stbtt_FindGlyphIndex(&info_, static_cast<int>(codepoint)) != 0;
}

GlyphBitmap FontFace::rasterize(uint32_t codepoint, float scale) const {
  GlyphBitmap out;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetCodepointBitmapBox(&info_, static_cast<int>(codepoint), scale, scale, &x0, &y0, &x1,
                              &y1);
  out.width = x1 - x0;
  out.height = y1 - y0;
  out.x_offset = x0;
  out.y_offset = y0;
  // A space has no outline and so an empty box; its advance still moves the pen.
  if (out.width <= 0 || out.height <= 0) return GlyphBitmap{};
  out.coverage.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
  stbtt_MakeCodepointBitmap(&info_, out.coverage.data(), out.width, out.height, out.width, scale,
                            scale, static_cast<int>(codepoint));
  return out;
}

FontLibrary::FontLibrary() {
  bool regular = load_face(regular_, "fonts/DejaVuSans.ttf",
                           "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
  bool bold = load_face(bold_, "fonts/DejaVuSans-Bold.ttf",
                        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
  if (!regular && !bold) log::error("render", "no font could be loaded: text is not drawn");
}

const FontFace* FontLibrary::face(bool bold) const {
  const FontFace& wanted = bold ? bold_ : regular_;
  const FontFace& other = bold ? regular_ : bold_;
  if (wanted.loaded()) return &wanted;
  return other.loaded() ? &other : nullptr;
}

// `i` must be inside the text. At least one byte is consumed per call, so a loop over the text
// ends.
uint32_t next_codepoint(std::string_view text, size_t& i) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char lead = byte(i++);
  if (lead < 0x80) return lead;
  int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (extra < 0 || lead > 0xF4) return kReplacement;
  // The mask keeps the lead byte's payload: E2 82 AC starts as 2, becomes 0x82, then 0x20AC.
  uint32_t cp = lead & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    // The byte that breaks a sequence is not consumed, so the next call decodes it as a start of
    // its own.
    if (i >= text.size() || (byte(i) & 0xC0) != 0x80) return kReplacement;
    cp = (cp << 6) | (byte(i++) & 0x3F);
  }
  // Smallest value that needs each length: C0 80 decodes to 0, below 0x80, and is refused as
  // overlong.
  static constexpr uint32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
  bool overlong = cp < kMinimum[extra];
  bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
  return overlong || surrogate || cp > 0x10FFFF ? kReplacement : cp;
}

}  // namespace pa::gles
