#include "platform/gles/renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/render_system.h"
#include "engine/ui/ui_system.h"
#include "platform/gles/gl_state.h"
#include "platform/gles/ui_pass.h"

namespace pa::gles {
namespace {

constexpr int kCollectEvery = 120;  // frames between releasing GPU copies of dropped data

Vec3 rgb(Color c, float scale = 1) { return {c.r * scale, c.g * scale, c.b * scale}; }

// Pixel rectangle of a camera, clamped to the framebuffer, in whole pixels.
void viewport_of(const Camera& camera, int width, int height, GLint out[4]) {
  Rect r = camera.pixel_rect();
  auto x0 = static_cast<GLint>(std::clamp(std::lround(r.x), 0L, static_cast<long>(width)));
  auto y0 = static_cast<GLint>(std::clamp(std::lround(r.y), 0L, static_cast<long>(height)));
  auto x1 = static_cast<GLint>(std::clamp(std::lround(r.x_max()), 0L, static_cast<long>(width)));
  auto y1 = static_cast<GLint>(std::clamp(std::lround(r.y_max()), 0L, static_cast<long>(height)));
  out[0] = x0, out[1] = y0, out[2] = x1 - x0, out[3] = y1 - y0;
}

// Whether the camera's own clear covers the framebuffer, so clearing it before is wasted fill.
bool clears_whole_frame(const Camera& camera, int width, int height) {
  GLint vp[4];
  viewport_of(camera, width, height, vp);
  return camera.clear_mode == ClearMode::color && vp[0] == 0 && vp[1] == 0 && vp[2] == width &&
         vp[3] == height;
}

Mat4 screen_matrix(int width, int height) {
  Mat4 m;
  m.at(0, 0) = 2.0f / static_cast<float>(std::max(width, 1));
  m.at(1, 1) = 2.0f / static_cast<float>(std::max(height, 1));
  m.at(0, 3) = -1;
  m.at(1, 3) = -1;
  return m;
}

}  // namespace

Renderer::Renderer()
    : painter_(batch_, atlas_, atlas_texture_, fonts_, textures_),
      world_quads_(batch_, painter_, textures_) {}

ViewSetup Renderer::view_for(const Camera& camera, RenderSystem& render) {
  ViewSetup v;
  const Placement& p = camera.placement();
  v.view_projection = camera.view_projection_matrix();
  v.camera_position = p.position();
  Quat q = p.rotation();
  v.camera_right = q.right();
  v.camera_up = q.up();
  v.camera_forward = q.forward();
  const RenderSettings& s = render.settings();
  v.ambient = rgb(s.ambient);
  v.ground_ambient = rgb(s.ground_ambient.value_or(s.ambient));
  v.quality = quality_limits(s.quality);
  v.rim = v.quality.rim ? rgb(s.rim) : Vec3{};
  v.fog = s.fog.enabled;
  v.fog_start = s.fog.start;
  v.fog_end = s.fog.end;
  v.fog_color = rgb(s.fog.color);

  float strongest = 0;
  std::vector<const Light*>& points = points_;
  points.clear();
  for (const Light* l : render.active_lights()) {
    if (!l->visible()) continue;
    if (l->type == LightType::directional) {
      if (l->intensity > strongest) {
        strongest = l->intensity;
        v.sun_direction = -l->placement().forward();
        v.sun_color = rgb(l->color, l->intensity);
      }
    } else {
      points.push_back(l);
    }
  }
  // The nearest point lights count; the far ones add little.
  std::sort(points.begin(), points.end(), [&](const Light* a, const Light* b) {
    return Vec3::distance(a->placement().position(), v.camera_position) <
           Vec3::distance(b->placement().position(), v.camera_position);
  });
  for (const Light* l : points) {
    if (v.point_count == static_cast<int>(v.points.size())) break;
    v.points[static_cast<size_t>(v.point_count++)] = {l->placement().position(), l->range,
                                                      rgb(l->color, l->intensity)};
  }
  return v;
}

void Renderer::draw_camera(Camera& camera, RenderSystem& render, int width, int height,
                           FrameStats& stats) {
  GLint vp[4];
  viewport_of(camera, width, height, vp);
  if (vp[2] <= 0 || vp[3] <= 0) return;
  glViewport(vp[0], vp[1], vp[2], vp[3]);
  glEnable(GL_SCISSOR_TEST);
  glScissor(vp[0], vp[1], vp[2], vp[3]);
  glDepthMask(GL_TRUE);
  if (camera.clear_mode == ClearMode::color) {
    Color b = camera.background;
    glClearColor(b.r, b.g, b.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else if (camera.clear_mode == ClearMode::depth_only) {
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  ViewSetup view = view_for(camera, render);
  const auto& meshes = render.visible_mesh_renderers();
  meshes_.draw(meshes, view, textures_, stats);
  const bool depth_untouched = camera.clear_mode != ClearMode::nothing && meshes.empty();
  world_quads_.draw(render.visible_sprite_renderers(), render.visible_text_meshes(),
                    render.visible_particle_systems(), view, depth_untouched, stats);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_SCISSOR_TEST);
}

FrameStats Renderer::draw(World& world, int width, int height) {
  FrameStats stats;
  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  RenderSystem* render = world.service<RenderSystem>();
  // Copied: a camera's drawing does not change the list, but the next call would rebuild it.
  std::vector<Camera*>& cameras = cameras_;
  cameras.clear();
  if (render != nullptr) cameras.assign(render->cameras().begin(), render->cameras().end());
  if (!ready() || cameras.empty() || !clears_whole_frame(*cameras.front(), width, height)) {
    Color clear = render ? render->settings().clear_color : Color::black();
    glClearColor(clear.r, clear.g, clear.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  if (!ready()) return stats;
  if (render != nullptr) adapt_quality(render->settings());
  for (Camera* camera : cameras) draw_camera(*camera, *render, width, height, stats);
  if (UiSystem* ui = world.service<UiSystem>()) {
    const std::vector<UiDrawItem>& items = ui->draw_list();
    if (!items.empty()) {
      paint_screen(
          width, height, [&](Painter& p) { paint_ui(items, p); }, stats);
    }
  }
  if (++frames_ % kCollectEvery == 0) {
    textures_.collect();
    meshes_.collect();
  }
  return stats;
}

void Renderer::adapt_quality(RenderSettings& settings) {
  const auto now = std::chrono::steady_clock::now();
  const float since = std::chrono::duration<float>(now - last_draw_).count();
  last_draw_ = now;
  if (settings.adaptive_quality) settings.quality = governor_.note_frame(since, settings.quality);
}

void Renderer::paint_screen(int width, int height, const std::function<void(Painter&)>& paint,
                            FrameStats& stats) {
  if (!ready()) return;
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  ViewSetup flat;
  batch_.begin(screen_matrix(width, height), flat, false, stats);
  paint(painter_);
  batch_.end();
}

}  // namespace pa::gles
