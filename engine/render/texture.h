// Textures made in code: RGBA8 pixels with an id and a version so uploads can be cached.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace pa {

enum class TextureFilter { linear, nearest };
enum class TextureWrap { repeat, clamp };

/// RGBA8 pixels, rows from the bottom up (texture coordinate v = 0 is the first row).
class Texture {
 public:
  /// A `width` x `height` texture filled with `fill`; sizes below 1 become 1.
  Texture(int width, int height, Color fill = Color::white(), std::string name = {});

  /// Unique per texture for the process.
  uint64_t id() const { return id_; }
  /// Grows with every change of the pixels, so the renderer re-uploads.
  uint64_t version() const { return version_; }
  const std::string& name() const { return name_; }
  int width() const { return width_; }
  int height() const { return height_; }
  /// width * height * 4 bytes, RGBA.
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  /// Every pixel fully opaque: drawn over anything it hides it, so it needs no blending.
  bool opaque() const { return see_through_pixels_ == 0; }

  /// Sets one pixel; out-of-range coordinates are ignored.
  void set_pixel(int x, int y, Color c);
  Color pixel(int x, int y) const;
  /// Replaces every pixel; a buffer of the wrong size is logged and ignored.
  void set_pixels(std::vector<uint8_t> rgba);

  TextureFilter filter = TextureFilter::linear;
  TextureWrap wrap = TextureWrap::repeat;

 private:
  uint64_t id_;
  uint64_t version_ = 1;
  std::string name_;
  int width_, height_;
  std::vector<uint8_t> pixels_;
  size_t see_through_pixels_ = 0;  ///< pixels with alpha below 255
};

using TexturePtr = std::shared_ptr<const Texture>;

namespace textures {
/// One colour.
std::shared_ptr<Texture> solid(Color c, int size = 4);
/// Linear blend from `from` (bottom, or left) to `to` (top, or right).
std::shared_ptr<Texture> gradient(Color from, Color to, bool vertical = true, int width = 64,
                                  int height = 64);
/// Squares of `cell` pixels alternating `a` and `b`, starting with `a` at the bottom left.
std::shared_ptr<Texture> checker(Color a, Color b, int cell = 8, int width = 64, int height = 64);
/// Smooth value noise between `a` and `b`, the same for the same seed; `scale` is the feature
/// size in pixels.
std::shared_ptr<Texture> noise(Color a, Color b, uint32_t seed, float scale = 8, int width = 64,
                               int height = 64);
/// A filled disc of `c` on clear, with a soft edge `softness` (0..1 of the radius) wide.
std::shared_ptr<Texture> circle(Color c, int size = 64, float softness = 0.1f);
}  // namespace textures

}  // namespace pa
