#include "platform/gles/texture_ramp.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "engine/core/interpolate.h"

namespace pa::gles {
namespace {

const uint8_t* texel(const Texture& t, int x, int y) {
  return &t.pixels()[static_cast<size_t>((y * t.width() + x) * 4)];
}

bool same(const uint8_t* a, const uint8_t* b) {
  return a[0] == b[0] && a[1] == b[1] && a[2] == b[2] && a[3] == b[3];
}

// Whether every line across the blend is one colour, and the lines follow the straight blend
// from the first to the last to within the rounding of a byte.
bool ramps(const Texture& t, bool vertical) {
  const int lines = vertical ? t.height() : t.width();
  const int across = vertical ? t.width() : t.height();
  auto at = [&](int line, int i) { return vertical ? texel(t, i, line) : texel(t, line, i); };
  const uint8_t* first = at(0, 0);
  const uint8_t* last = at(lines - 1, 0);
  for (int line = 0; line < lines; ++line) {
    const uint8_t* head = at(line, 0);
    for (int i = 1; i < across; ++i) {
      if (!same(at(line, i), head)) return false;
    }
    const float f = lines > 1 ? static_cast<float>(line) / static_cast<float>(lines - 1) : 0;
    for (int c = 0; c < 4; ++c) {
      const float expected = static_cast<float>(first[c]) + (last[c] - first[c]) * f;
      if (std::abs(static_cast<float>(head[c]) - expected) > 1) return false;
    }
  }
  return true;
}

Color colour_of(const uint8_t* p) { return Color::rgb8(p[0], p[1], p[2], p[3]); }

}  // namespace

Color TextureRamp::at(float s) const {
  if (texels <= 1) return first;
  const float p =
      std::clamp(s * static_cast<float>(texels) - 0.5f, 0.0f, static_cast<float>(texels - 1));
  return lerp(first, last, p / static_cast<float>(texels - 1));
}

std::optional<TextureRamp> find_ramp(const Texture& t) {
  if (t.pixels().empty()) return std::nullopt;
  const bool stepped = t.filter == TextureFilter::nearest;
  for (const bool vertical : {true, false}) {
    if (!ramps(t, vertical)) continue;
    const int lines = vertical ? t.height() : t.width();
    const uint8_t* last = vertical ? texel(t, 0, lines - 1) : texel(t, lines - 1, 0);
    const Color first = colour_of(texel(t, 0, 0));
    if (stepped && !same(texel(t, 0, 0), last)) return std::nullopt;
    return TextureRamp{first, colour_of(last), vertical, lines};
  }
  return std::nullopt;
}

}  // namespace pa::gles
