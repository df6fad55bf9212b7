// Drawing a world into an image, off screen: screenshots, render tests and benchmarks.
#pragma once

#include "platform/gles/frame_capture.h"
#include "platform/gles/screen_renderer.h"

namespace pa::gles {

/// Draws the world once at its screen size into a framebuffer of its own, the scene at
/// `scene_scale` of it, and reads the pixels back; an empty image (logged) when the target
/// cannot be made. `stats` gets the draw counts.
Image render_snapshot(ScreenRenderer& renderer, World& world, FrameStats* stats = nullptr,
                      float scene_scale = 1);

}  // namespace pa::gles
