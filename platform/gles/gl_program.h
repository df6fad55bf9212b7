// A linked GLSL ES program and its uniform locations.
#pragma once

#include <GLES3/gl3.h>

#include <string_view>

namespace pa::gles {

class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  /// Compiles and links; on failure logs the driver's message under `name` and returns false.
  bool build(std::string_view name, const char* vertex_source, const char* fragment_source);
  GLuint id() const { return id_; }
  /// The location of a uniform (-1 when the program has none of that name).
  GLint uniform(const char* name) const { return glGetUniformLocation(id_, name); }

 private:
  GLuint id_ = 0;
};

}  // namespace pa::gles
