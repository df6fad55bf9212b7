// The OpenGL ES 3 renderer: draws a world's cameras (meshes, sprites, 3D text, particles) and
// its UI into the current framebuffer. The cameras may be drawn at a fraction of the
// framebuffer's resolution into a buffer of their own and scaled up; the UI is always drawn
// at the framebuffer's. It uses whatever GL context is current; making one is the front
// end's job.
#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include "engine/render/quality_governor.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"
#include "platform/gles/mesh_pass.h"
#include "platform/gles/painter.h"
#include "platform/gles/scene_target.h"
#include "platform/gles/world_quads.h"

namespace pa::gles {

class Renderer {
 public:
  /// Needs a current GLES 3 (or WebGL2) context; builds the programs and buffers.
  Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  /// False when a program failed to build (logged); draw() then only clears.
  bool ready() const { return meshes_.ready() && batch_.ready(); }
  /// Draws the world into a `width` × `height` pixel framebuffer, which stands for the world's
  /// screen: its cameras at `scene_scale` (in (0, 1]) of that resolution each way, scaled up,
  /// then its UI. `layers` may ask for the cameras or the UI alone. The time between draws of
  /// the cameras lowers the world's render quality, when it is adaptive, on a device too slow
  /// for it.
  FrameStats draw(World& world, int width, int height, float scene_scale = 1,
                  Layers layers = Layers::all);
  /// Paints on top of the last frame in screen pixels (origin bottom left); adds to `stats`.
  void paint_screen(int width, int height, const std::function<void(Painter&)>& paint,
                    FrameStats& stats);

 private:
  ViewSetup view_for(const Camera& camera, RenderSystem& render);
  /// The cameras into the framebuffer bound now, `width` × `height` pixels, which stands for
  /// the world's screen.
  void draw_scene(RenderSystem* render, const Screen& screen, int width, int height,
                  FrameStats& stats);
  void draw_camera(Camera& camera, RenderSystem& render, const Screen& screen, int width,
                   int height, FrameStats& stats);
  /// The cameras, at `scene_scale` into the scene buffer and scaled up, or directly.
  void draw_cameras(World& world, int width, int height, float scene_scale, FrameStats& stats);
  void draw_ui(const std::vector<UiDrawItem>& items, size_t first, int width, int height,
               FrameStats& stats);

  TextureCache textures_;
  MeshPass meshes_;
  QuadBatch batch_;
  FontLibrary fonts_;
  GlyphAtlas atlas_;
  AtlasTexture atlas_texture_;
  Painter painter_;
  WorldQuads world_quads_;
  SceneTarget scene_;
  void adapt_quality(RenderSettings& settings);

  int frames_ = 0;
  QualityGovernor governor_;
  std::chrono::steady_clock::time_point last_draw_{};
  // Reused from frame to frame, so drawing stays off the heap.
  std::vector<Camera*> cameras_;
  std::vector<const Light*> points_;
};

}  // namespace pa::gles
