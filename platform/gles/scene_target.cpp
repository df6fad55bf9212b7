#include "platform/gles/scene_target.h"

#include "engine/core/log.h"

namespace pa::gles {
namespace {

// One triangle that covers the screen, its corners from the vertex number: no buffers.
const char* const kPresentVertex = R"(#version 300 es
out highp vec2 v_uv;
void main() {
  vec2 corner = vec2(float((gl_VertexID & 1) << 2), float((gl_VertexID & 2) << 1));
  v_uv = corner * 0.5;
  gl_Position = vec4(corner - 1.0, 1.0, 1.0);
}
)";

const char* const kPresentFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D u_scene;
in highp vec2 v_uv;
out vec4 o_color;
void main() {
  o_color = texture(u_scene, v_uv);
}
)";

}  // namespace

SceneTarget::SceneTarget() {
  if (!program_.build("scene upscale", kPresentVertex, kPresentFragment)) return;
  glGenVertexArrays(1, &vertex_array_);
  glUseProgram(program_.id());
  glUniform1i(program_.uniform("u_scene"), 0);
  glUseProgram(0);
}

SceneTarget::~SceneTarget() {
  release();
  glDeleteVertexArrays(1, &vertex_array_);
}

void SceneTarget::release() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &color_);
  glDeleteRenderbuffers(1, &depth_);
  framebuffer_ = color_ = depth_ = 0;
  width_ = height_ = 0;
}

bool SceneTarget::resize(int width, int height) {
  if (refused_ || program_.id() == 0 || width <= 0 || height <= 0) return false;
  if (width == width_ && height == height_) return true;
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  release();
  glGenTextures(1, &color_);
  glBindTexture(GL_TEXTURE_2D, color_);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  if (!complete) {
    release();
    refused_ = true;
    log::warning("render", "the driver refuses a scene buffer; the scene keeps full resolution");
    return false;
  }
  width_ = width;
  height_ = height;
  return true;
}

void SceneTarget::present() const {
  glUseProgram(program_.id());
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, color_);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glBindVertexArray(vertex_array_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
}

}  // namespace pa::gles
