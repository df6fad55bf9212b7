/*
 * Sets the blending, depth-write, culling and fog state a pass needs before it draws. The
 * single-argument apply_blend ties depth writing to opaque mode and hands over to the other
 * overload. The fog values go to whichever program is in use, so the given program must be current
 * first.
 */
#include "platform/gles/gl_state.h"

#include <algorithm>

namespace pa::gles {

void apply_blend(BlendMode mode) { apply_blend(mode, mode == BlendMode::opaque); }

void apply_blend(BlendMode mode, bool write_depth) {
  glDepthMask(write_depth ? GL_TRUE : GL_FALSE);
  if (mode == BlendMode::opaque) {
    glDisable(GL_BLEND);
    return;
  }
  glEnable(GL_BLEND);
  if (mode == BlendMode::additive) {
    // Colour is added on top weighted by source alpha, while the ZERO, ONE pair leaves the
    // target's alpha as it was.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  } else {
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
}

void set_culling(bool cull_back) {
  if (cull_back) {
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
  } else {
    glDisable(GL_CULL_FACE);
  }
}

void set_fog_uniforms(const GlProgram& program, const ViewSetup& view) {
  // With fog_start and fog_end both 10 the span becomes 0.001, so the scale is 1000 instead of a
  // division by zero.
  float span = std::max(view.fog_end - view.fog_start, 1e-3f);
  glUniform3f(program.uniform("u_fog"), view.fog_start, 1.0f / span, view.fog ? 1.0f : 0.0f);
  glUniform3f(program.uniform("u_fog_color"), view.fog_color.x, view.fog_color.y, view.fog_color.z);
}

}  // namespace pa::gles
