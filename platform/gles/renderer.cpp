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

// Pixel rectangle of a camera in a `width` × `height` framebuffer standing for the screen,
// clamped to it, in whole pixels.
void viewport_of(const Camera& camera, const Screen& screen, int width, int height, GLint out[4]) {
  Rect r = camera.pixel_rect();
  const float sx = static_cast<float>(width) / static_cast<float>(std::max(screen.width, 1));
  const float sy = static_cast<float>(height) / static_cast<float>(std::max(screen.height, 1));
  r = {r.x * sx, r.y * sy, r.width * sx, r.height * sy};
  auto x0 = static_cast<GLint>(std::clamp(std::lround(r.x), 0L, static_cast<long>(width)));
  auto y0 = static_cast<GLint>(std::clamp(std::lround(r.y), 0L, static_cast<long>(height)));
  auto x1 = static_cast<GLint>(std::clamp(std::lround(r.x_max()), 0L, static_cast<long>(width)));
  auto y1 = static_cast<GLint>(std::clamp(std::lround(r.y_max()), 0L, static_cast<long>(height)));
  out[0] = x0, out[1] = y0, out[2] = x1 - x0, out[3] = y1 - y0;
}

// Whether the camera's own clear covers the framebuffer, so clearing it before is wasted fill.
bool clears_whole_frame(const Camera& camera, const Screen& screen, int width, int height) {
  GLint vp[4];
  viewport_of(camera, screen, width, height, vp);
  return camera.clear_mode == ClearMode::color && vp[0] == 0 && vp[1] == 0 && vp[2] == width &&
         vp[3] == height;
}

// Maps pixels to clip space with the origin at the lower left: at width 800, x = 0 goes to -1, 400
// to 0 and 800 to 1. A size of 0 counts as 1 to avoid dividing by zero.
Mat4 screen_matrix(int width, int height) {
  Mat4 m;
  m.at(0, 0) = 2.0f / static_cast<float>(std::max(width, 1));
  m.at(1, 1) = 2.0f / static_cast<float>(std::max(height, 1));
  m.at(0, 3) = -1;
  m.at(1, 3) = -1;
  return m;
}

}  // namespace

// painter_ and world_quads_ are built from other members, so they must stay declared after them in
// the class.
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

void Renderer::draw_camera(Camera& camera, RenderSystem& render, const Screen& screen, int width,
                           int height, FrameStats& stats) {
  GLint vp[4];
  viewport_of(camera, screen, width, height, vp);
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

void Renderer::draw_scene(RenderSystem* render, const Screen& screen, int width, int height,
                          FrameStats& stats) {
  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  if (!ready() || cameras_.empty() ||
      !clears_whole_frame(*cameras_.front(), screen, width, height)) {
    Color clear = render ? render->settings().clear_color : Color::black();
    glClearColor(clear.r, clear.g, clear.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  if (!ready()) return;
  for (Camera* camera : cameras_) draw_camera(*camera, *render, screen, width, height, stats);
}

FrameStats Renderer::draw(World& world, int width, int height, float scene_scale, Layers layers) {
  FrameStats stats;
  stats.scene_width = width;
  stats.scene_height = height;
  UiSystem* ui = world.service<UiSystem>();
  const std::vector<UiDrawItem>* items = ui != nullptr ? &ui->draw_list() : nullptr;
  // The UI's rectangles are in the screen's pixels, whatever this framebuffer's size.
  const Screen& screen = world.screen();
  const UiCover cover =
      ready() && items != nullptr ? ui_cover(*items, screen.width, screen.height) : UiCover{};
  stats.scene_hidden = cover.whole;
  if (layers == Layers::ui) {
    // A see-through layer, where the UI does not cover it: it shows the scene's layer under it.
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    const Color c = cover.clear ? cover.color : Color::clear();
    glClearColor(c.r, c.g, c.b, c.a);
    glClear(GL_COLOR_BUFFER_BIT);
    if (items != nullptr) draw_ui(*items, cover.first, width, height, stats);
    return stats;
  }
  if (cover.whole) {
    // An opaque UI covers the screen: nothing the cameras draw would show, so the scene's own
    // layer is left as it was, and here a clear stands for it (and for the cover, if plain).
    if (layers == Layers::scene) return stats;
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    const Color c = cover.clear ? cover.color : Color::black();
    glClearColor(c.r, c.g, c.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else {
    draw_cameras(world, width, height, scene_scale, stats);
  }
  if (!ready()) return stats;
  if (layers == Layers::all && items != nullptr) draw_ui(*items, cover.first, width, height, stats);
  if (++frames_ % kCollectEvery == 0) {
    textures_.collect();
    meshes_.collect();
  }
  return stats;
}

void Renderer::draw_cameras(World& world, int width, int height, float scene_scale,
                            FrameStats& stats) {
  RenderSystem* render = world.service<RenderSystem>();
  // Copied: a camera's drawing does not change the list, but the next call would rebuild it.
  cameras_.clear();
  if (render != nullptr) cameras_.assign(render->cameras().begin(), render->cameras().end());
  if (ready() && render != nullptr) adapt_quality(render->settings());
  const Screen& screen = world.screen();
  const int scene_width = std::max(1, static_cast<int>(std::lround(width * scene_scale)));
  const int scene_height = std::max(1, static_cast<int>(std::lround(height * scene_scale)));
  const bool scaled = ready() && !cameras_.empty() && scene_width < width &&
                      scene_height < height && scene_.resize(scene_width, scene_height);
  if (!scaled) {
    draw_scene(render, screen, width, height, stats);
    return;
  }
  GLint screen_framebuffer = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &screen_framebuffer);
  scene_.bind();
  draw_scene(render, screen, scene_width, scene_height, stats);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(screen_framebuffer));
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  scene_.present();
  ++stats.draw_calls;
  stats.scene_width = scene_width;
  stats.scene_height = scene_height;
}

void Renderer::draw_ui(const std::vector<UiDrawItem>& items, size_t first, int width, int height,
                       FrameStats& stats) {
  if (first >= items.size()) return;
  paint_screen(
      width, height, [&](Painter& p) { paint_ui(items, p, first); }, stats);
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
  painter_.set_screen(static_cast<float>(width), static_cast<float>(height));
  batch_.begin(screen_matrix(width, height), flat, false, stats);
  paint(painter_);
  batch_.end();
}

}  // namespace pa::gles
