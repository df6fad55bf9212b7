// The renderer as the front ends hold it: draws a world's cameras and UI into the current
// framebuffer and paints on top of it. The GL side (renderer.h and the passes it drives) stays
// behind it, so what a front end includes from here names no GL type.
#pragma once

#include <functional>
#include <memory>

#include "platform/gles/view_setup.h"

namespace pa {
class World;
}

namespace pa::gles {

class Painter;
class Renderer;

class ScreenRenderer {
 public:
  /// Needs a current GLES 3 (or WebGL2) context; builds the programs and buffers.
  ScreenRenderer();
  ~ScreenRenderer();
  ScreenRenderer(const ScreenRenderer&) = delete;
  ScreenRenderer& operator=(const ScreenRenderer&) = delete;

  /// False when a program failed to build (logged); draw() then only clears.
  bool ready() const;
  /// Draws the world into a `width` × `height` pixel framebuffer standing for the world's
  /// screen: its cameras at `scene_scale` (in (0, 1]) of that resolution each way, the UI at
  /// full; or one of the two layers alone (see Layers).
  FrameStats draw(World& world, int width, int height, float scene_scale = 1,
                  Layers layers = Layers::all);
  /// Paints on top of the last frame in screen pixels (origin bottom left); adds to `stats`.
  void paint_screen(int width, int height, const std::function<void(Painter&)>& paint,
                    FrameStats& stats);
  /// The GL renderer behind it, for the renderer's own parts (snapshots).
  Renderer& gl() { return *renderer_; }

 private:
  std::unique_ptr<Renderer> renderer_;
};

}  // namespace pa::gles
