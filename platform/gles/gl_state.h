// Small pieces of GL state shared by the passes.
#pragma once

#include "engine/render/material.h"
#include "platform/gles/gl_program.h"
#include "platform/gles/view_setup.h"

namespace pa::gles {

/// Blending for a mode; blended surfaces test depth but do not write it.
void apply_blend(BlendMode mode);
/// Blending for a mode, writing depth or not whatever the mode.
void apply_blend(BlendMode mode, bool write_depth);
/// Back faces culled (clockwise fronts, the engine's left-handed winding) or both drawn.
void set_culling(bool cull_back);
/// u_fog and u_fog_color of a program that uses the shared fog convention.
void set_fog_uniforms(const GlProgram& program, const ViewSetup& view);

}  // namespace pa::gles
