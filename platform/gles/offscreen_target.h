// A framebuffer of its own (colour and depth), for screenshots and measurements that must not
// depend on a visible window.
#pragma once

#include <GLES3/gl3.h>

namespace pa::gles {

class OffscreenTarget {
 public:
  /// Makes a `width` × `height` RGBA8 + depth target; ok() is false if the driver refuses.
  OffscreenTarget(int width, int height);
  ~OffscreenTarget();
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;

  bool ok() const { return ok_; }
  /// Later drawing and reads go to this target.
  void bind() const;
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  GLuint framebuffer_ = 0, color_ = 0, depth_ = 0;
  int width_, height_;
  bool ok_ = false;
};

}  // namespace pa::gles
