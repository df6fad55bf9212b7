#include "platform/gles/screen_renderer.h"

#include "platform/gles/renderer.h"

namespace pa::gles {

ScreenRenderer::ScreenRenderer() : renderer_(std::make_unique<Renderer>()) {}

ScreenRenderer::~ScreenRenderer() = default;

bool ScreenRenderer::ready() const { return renderer_->ready(); }

FrameStats ScreenRenderer::draw(World& world, int width, int height, float scene_scale,
                                Layers layers) {
  return renderer_->draw(world, width, height, scene_scale, layers);
}

void ScreenRenderer::paint_screen(int width, int height, const std::function<void(Painter&)>& paint,
                                  FrameStats& stats) {
  renderer_->paint_screen(width, height, paint, stats);
}

}  // namespace pa::gles
