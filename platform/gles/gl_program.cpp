/*
 * Builds a GL program from two shader sources and owns it until destruction, logging the driver's
 * messages on failure. build may be called again: the held program is replaced only once the new
 * one links, so a failed rebuild leaves the old one in use. The GL context must be current
 * throughout.
 */
#include "platform/gles/gl_program.h"

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace pa::gles {
namespace {

std::string info_log(GLuint object, bool is_program) {
  GLint length = 0;
  if (is_program) {
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  } else {
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  }
  // The length counts the terminator and may be 0; at least one zero byte keeps the result a
  // valid, empty C string.
  std::vector<char> text(static_cast<size_t>(length > 1 ? length : 1), '\0');
  if (is_program) {
    glGetProgramInfoLog(object, length, nullptr, text.data());
  } else {
    glGetShaderInfoLog(object, length, nullptr, text.data());
  }
  return text.data();
}

GLuint compile(std::string_view name, GLenum type, const char* source) {
  GLuint shader = glCreateShader(type);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    log::error("render", std::string(name) + (type == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                             " shader does not compile: " + info_log(shader, false));
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

GlProgram::~GlProgram() {
  if (id_ != 0) glDeleteProgram(id_);
}

bool GlProgram::build(std::string_view name, const char* vertex_source,
                      const char* fragment_source) {
  GLuint vs = compile(name, GL_VERTEX_SHADER, vertex_source);
  GLuint fs = compile(name, GL_FRAGMENT_SHADER, fragment_source);
  // Both stages are compiled before this test, so one attempt logs the errors of both.
  // glDeleteShader ignores 0, so only the stage that compiled is freed.
  if (vs == 0 || fs == 0) {
    glDeleteShader(vs);
    glDeleteShader(fs);
    return false;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // Attached shaders are merely marked here and go away with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    log::error("render", std::string(name) + " program does not link: " + info_log(program, true));
    glDeleteProgram(program);
    return false;
  }
  // Uniform locations belong to one program, so callers must look them up again after a rebuild.
  if (id_ != 0) glDeleteProgram(id_);
  id_ = program;
  return true;
}

}  // namespace pa::gles
