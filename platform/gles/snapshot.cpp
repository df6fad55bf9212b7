#include "platform/gles/snapshot.h"

#include "platform/gles/offscreen_target.h"
#include "platform/gles/renderer.h"

namespace pa::gles {

Image render_snapshot(ScreenRenderer& renderer, World& world, FrameStats* stats,
                      float scene_scale) {
  const Screen& screen = world.screen();
  OffscreenTarget target(screen.width, screen.height);
  if (!target.ok()) return {};
  target.bind();
  FrameStats drawn = renderer.gl().draw(world, screen.width, screen.height, scene_scale);
  if (stats != nullptr) *stats = drawn;
  Image image = read_framebuffer(screen.width, screen.height);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return image;
}

}  // namespace pa::gles
