// Texture pixels and the procedural texture painters.
#include "engine/render/texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace pa {
namespace {

// Stores RGBA8 pixels and paints procedural textures. Every accepted pixel write raises the
// version and keeps the count of see-through pixels in step, which lets opaque() answer without a
// scan. The painters, apart from solid(), compute a colour for each pixel into a buffer and hand
// it over through set_pixels(). The id counter is atomic, so textures built on different threads
// still get distinct ids.
std::atomic<uint64_t> g_next_texture_id{1};

// Rounds to the nearest step, so 0.5 gives 128; clamping first keeps the value within a byte.
uint8_t to_byte(float v) { return static_cast<uint8_t>(std::lround(clamp01(v) * 255.0f)); }

Color mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

float smooth(float t) { return t * t * (3 - 2 * t); }

}  // namespace

Texture::Texture(int width, int height, Color fill, std::string name)
    : id_(g_next_texture_id.fetch_add(1)),
      name_(std::move(name)),
      width_(std::max(1, width)),
      height_(std::max(1, height)) {
  if (width < 1 || height < 1) {
    log::warning("render", "texture \"" + name_ + "\" size " + std::to_string(width) + "x" +
                               std::to_string(height) + " clamped to at least 1x1");
  }
  // From here the buffer holds exactly width_ * height_ * 4 bytes, which the index arithmetic in
  // pixel() and set_pixel() relies on.
  pixels_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
  for (size_t i = 0; i < pixels_.size(); i += 4) {
    pixels_[i] = to_byte(fill.r);
    pixels_[i + 1] = to_byte(fill.g);
    pixels_[i + 2] = to_byte(fill.b);
    pixels_[i + 3] = to_byte(fill.a);
    if (pixels_[i + 3] != 255) ++see_through_pixels_;
  }
}

void Texture::set_pixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  // Rows follow one another with four bytes per pixel: at width 4, pixel (1, 2) starts at (2 * 4 +
  // 1) * 4 = 36.
  size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
  pixels_[i] = to_byte(c.r);
  pixels_[i + 1] = to_byte(c.g);
  pixels_[i + 2] = to_byte(c.b);
  // The old alpha must be read before it is overwritten, as the count changes only when a pixel
  // crosses between opaque and see-through.
  const bool was_see_through = pixels_[i + 3] != 255;
  pixels_[i + 3] = to_byte(c.a);
  const bool see_through = pixels_[i + 3] != 255;
  if (see_through != was_see_through) see_through ? ++see_through_pixels_ : --see_through_pixels_;
  ++version_;
}

Color Texture::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
  size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
  return Color::rgb8(pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]);
}

void Texture::set_pixels(std::vector<uint8_t> rgba) {
  // A buffer of another size would break the index arithmetic, so it is refused before the pixels,
  // the count or the version change.
  if (rgba.size() != pixels_.size()) {
    log::error("render", "texture \"" + name_ + "\": " + std::to_string(rgba.size()) +
                             " bytes given, " + std::to_string(pixels_.size()) +
                             " expected; pixels kept");
    return;
  }
  pixels_ = std::move(rgba);
  // All the pixels are new, so the count starts over.
  see_through_pixels_ = 0;
  for (size_t i = 3; i < pixels_.size(); i += 4) {
    if (pixels_[i] != 255) ++see_through_pixels_;
  }
  ++version_;
}

namespace textures {
namespace {

// Fills a texture from a per-pixel colour function of (x, y).
template <class F>
std::shared_ptr<Texture> painted(int width, int height, std::string name, F&& colour_at) {
  auto t = std::make_shared<Texture>(width, height, Color::clear(), std::move(name));
  // Sized from the texture, not the arguments, because the constructor raises sizes below 1.
  std::vector<uint8_t> px(static_cast<size_t>(t->width()) * static_cast<size_t>(t->height()) * 4);
  size_t i = 0;
  for (int y = 0; y < t->height(); ++y) {
    for (int x = 0; x < t->width(); ++x, i += 4) {
      Color c = colour_at(x, y);
      px[i] = to_byte(c.r);
      px[i + 1] = to_byte(c.g);
      px[i + 2] = to_byte(c.b);
      px[i + 3] = to_byte(c.a);
    }
  }
  t->set_pixels(std::move(px));
  return t;
}

}  // namespace

std::shared_ptr<Texture> solid(Color c, int size) {
  return std::make_shared<Texture>(size, size, c, "solid");
}

std::shared_ptr<Texture> gradient(Color from, Color to, bool vertical, int width, int height) {
  return painted(width, height, "gradient", [&](int x, int y) {
    // Dividing by one less than the size lets the last row or column reach `to` exactly: 63 / 63
    // in a 64-pixel span. The max avoids dividing by zero for a single pixel.
    int span = std::max(1, (vertical ? height : width) - 1);
    return mix(from, to, static_cast<float>(vertical ? y : x) / static_cast<float>(span));
  });
}

std::shared_ptr<Texture> checker(Color a, Color b, int cell, int width, int height) {
  cell = std::max(1, cell);
  // With cells of 8, pixel (9, 0) gives 1 + 0, which is odd, so it takes `b`; (9, 9) gives 2 and
  // takes `a`.
  return painted(width, height, "checker",
                 [&](int x, int y) { return ((x / cell + y / cell) % 2 == 0) ? a : b; });
}

std::shared_ptr<Texture> noise(Color a, Color b, uint32_t seed, float scale, int width,
                               int height) {
  // At least one pixel per cell, which also keeps zero out of the divisions below.
  scale = std::max(1.0f, scale);
  // A lattice of random values, smoothly interpolated; it wraps, so sizes that are whole
  // multiples of `scale` tile seamlessly.
  int cells_x = std::max(1, static_cast<int>(std::ceil(static_cast<float>(width) / scale)));
  int cells_y = std::max(1, static_cast<int>(std::ceil(static_cast<float>(height) / scale)));
  Random rng(seed);
  std::vector<float> lattice(static_cast<size_t>(cells_x) * static_cast<size_t>(cells_y));
  // The lattice is filled in a fixed order before painting, so a seed gives the same values
  // whatever order the pixels are visited in.
  for (float& v : lattice) v = rng.value();
  auto at = [&](int cx, int cy) {
    // The second modulo brings negative indices into range. At width 64 and scale 8, the
    // right-hand neighbour of cell 7 is 8, which wraps to 0.
    cx = ((cx % cells_x) + cells_x) % cells_x;
    cy = ((cy % cells_y) + cells_y) % cells_y;
    return lattice[static_cast<size_t>(cy) * static_cast<size_t>(cells_x) +
                   static_cast<size_t>(cx)];
  };
  return painted(width, height, "noise", [&](int x, int y) {
    float fx = static_cast<float>(x) / scale, fy = static_cast<float>(y) / scale;
    int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    float tx = smooth(fx - static_cast<float>(ix)), ty = smooth(fy - static_cast<float>(iy));
    // Blends along x on the lattice rows below and above the pixel, then between those two results
    // along y.
    float bottom = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * tx;
    float top = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * tx;
    return mix(a, b, bottom + (top - bottom) * ty);
  });
}

std::shared_ptr<Texture> circle(Color c, int size, float softness) {
  float radius = static_cast<float>(std::max(1, size)) * 0.5f;
  float soft = std::max(clamp01(softness) * radius, 0.5f);  // at least half a pixel of smoothing
  return painted(size, size, "circle", [&](int x, int y) {
    // The half pixel measures from the pixel's centre, which keeps the disc symmetric for even and
    // odd sizes.
    float dx = static_cast<float>(x) + 0.5f - radius, dy = static_cast<float>(y) + 0.5f - radius;
    float d = std::sqrt(dx * dx + dy * dy);
    // Alpha falls to 0 at the radius, with the soft band inside it: at size 64 and softness 0.1
    // the band is 3.2 pixels, so a distance of 30.4 gives half alpha.
    return c.with_alpha(c.a * clamp01((radius - d) / soft));
  });
}

}  // namespace textures
}  // namespace pa
