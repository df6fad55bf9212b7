// Reading the rendered frame back and saving it as PNG.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pa::gles {

/// RGBA8 pixels, rows top down (as image files store them).
struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
};

/// Reads the current framebuffer's `width` × `height` pixels (opaque: alpha set to 255).
Image read_framebuffer(int width, int height);
/// Writes a PNG; false (and a log line naming the file) when it cannot be written.
bool write_png(const std::string& path, const Image& image);

}  // namespace pa::gles
