/*
 * Copies the current framebuffer into an Image and saves an Image as PNG. Reading needs the GL
 * context current and the frame still in the bound framebuffer. A size of zero or less reads as an
 * empty image, which write_png then reports as a failure.
 */
#include "platform/gles/frame_capture.h"

#include <GLES3/gl3.h>
#include <stb_image_write.h>

#include <algorithm>

#include "engine/core/log.h"

namespace pa::gles {

Image read_framebuffer(int width, int height) {
  Image image;
  if (width <= 0 || height <= 0) return image;
  image.width = width;
  image.height = height;
  std::vector<uint8_t> bottom_up(static_cast<size_t>(width) * height * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottom_up.data());
  image.rgba.resize(bottom_up.size());
  const size_t row = static_cast<size_t>(width) * 4;
  for (int y = 0; y < height; ++y) {
    // GL returns the bottom row first: at height 3, output row 0 comes from row 2.
    std::copy_n(&bottom_up[static_cast<size_t>(height - 1 - y) * row], row,
                &image.rgba[static_cast<size_t>(y) * row]);
  }
  // Alpha left over from blending would make the PNG see-through.
  for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
  return image;
}

bool write_png(const std::string& path, const Image& image) {
  if (image.width <= 0 || image.height <= 0 ||
      stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(),
                     image.width * 4) == 0) {
    log::error("render", "cannot write the screenshot " + path);
    return false;
  }
  return true;
}

}  // namespace pa::gles
