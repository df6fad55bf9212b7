// The buffer the 3D scene is drawn into when it is drawn at less than the screen's resolution
// (colour texture and depth), and the pass that scales it up onto the screen.
#pragma once

#include <GLES3/gl3.h>

#include "platform/gles/gl_program.h"

namespace pa::gles {

class SceneTarget {
 public:
  SceneTarget();
  ~SceneTarget();
  SceneTarget(const SceneTarget&) = delete;
  SceneTarget& operator=(const SceneTarget&) = delete;

  /// Makes the buffer `width` × `height` (kept while the size stays); false when the driver
  /// refuses it (logged once), and the scene is then drawn at the screen's resolution.
  bool resize(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }
  /// Later drawing goes into the buffer.
  void bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_); }
  /// Draws the buffer over the whole of the framebuffer bound now (whose viewport is set),
  /// smoothly scaled, at the far end of the depth range, so what already wrote depth nearer
  /// (opaque UI drawn first) keeps its pixels.
  void present() const;

 private:
  void release();

  GlProgram program_;
  GLuint vertex_array_ = 0;
  GLuint framebuffer_ = 0, color_ = 0, depth_ = 0;
  int width_ = 0, height_ = 0;
  bool refused_ = false;
};

}  // namespace pa::gles
