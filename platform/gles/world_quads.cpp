#include "platform/gles/world_quads.h"

#include <algorithm>
#include <cmath>

#include "engine/core/kept_sort.h"
#include "engine/render/mat4.h"
#include "engine/scene/scene_object.h"

namespace pa::gles {
namespace {

constexpr float kTextBakePixels = 64;  // 3D text is laid out at this line height, then scaled
// Particles nearer the camera than the start fade out over the length (world units).
constexpr float kNearFadeStart = 0.4f;
constexpr float kNearFadeLength = 1.2f;

// Distance in front of the camera, along its view direction.
float depth_of(Vec3 p, const ViewSetup& view) {
  return Vec3::dot(p - view.camera_position, view.camera_forward);
}

// Set to blend yet wholly opaque: blending would only overwrite, so it is drawn unblended
// (and, as a blended sprite, without writing depth).
bool unblended(const SpriteRenderer& s) {
  return s.blend == BlendMode::alpha && s.color.a >= 1 &&
         (!s.sprite.texture || s.sprite.texture->opaque());
}

Color tinted(Color c, Color tint) {
  return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
}

void sprite_corners(const SpriteRenderer& s, Vec3 corners[4]) {
  const Sprite& sp = s.sprite;
  Vec2 size = sp.world_size();
  Vec2 lo{-sp.pivot.x * size.x, -sp.pivot.y * size.y};
  Mat4 m = world_matrix(s.placement());
  corners[0] = m.transform_point({lo.x, lo.y, 0});
  corners[1] = m.transform_point({lo.x + size.x, lo.y, 0});
  corners[2] = m.transform_point({lo.x + size.x, lo.y + size.y, 0});
  corners[3] = m.transform_point({lo.x, lo.y + size.y, 0});
}

}  // namespace

size_t WorldQuads::opaque_bottom(const ViewSetup& view) const {
  size_t count = 0;
  float nearest = INFINITY;  // of the sprites counted so far
  bool nearest_flat = true;  // every counted sprite reaching `nearest` lies at one depth
  for (const SpriteRenderer* s : order_) {
    if (!unblended(*s)) break;
    Vec3 corners[4];
    sprite_corners(*s, corners);
    float lo = INFINITY, hi = -INFINITY;
    for (const Vec3& c : corners) {
      lo = std::min(lo, depth_of(c, view));
      hi = std::max(hi, depth_of(c, view));
    }
    // Drawn nearest first, each must lie wholly before those under it, or flat at the depth
    // of flat ones, where the depth test's tie keeps the one drawn first (the upper one).
    const bool flat = lo == hi;
    if (hi < nearest) {
      nearest_flat = flat;  // now the only one reaching the nearest depth
    } else if (!(flat && nearest_flat && lo == nearest)) {
      break;
    }
    nearest = std::min(nearest, lo);
    ++count;
  }
  return count;
}

void WorldQuads::draw(const std::vector<SpriteRenderer*>& sprites,
                      const std::vector<TextMesh*>& texts,
                      const std::vector<ParticleSystem*>& particles, const ViewSetup& view,
                      bool depth_untouched, FrameStats& stats) {
  if (sprites.empty() && texts.empty() && particles.empty()) return;
  batch_.begin(view.view_projection, view, true, stats);
  fogged_ = view.fog;

  // Sorting order first, then farthest first among equals.
  order_.assign(sprites.begin(), sprites.end());
  auto depth = [&](const Component* c) { return depth_of(c->placement().position(), view); };
  stable_sort_kept(order_.begin(), order_.end(), order_buffer_, [&](const auto* a, const auto* b) {
    if (a->sorting_order != b->sorting_order) return a->sorting_order < b->sorting_order;
    return depth(a) > depth(b);
  });
  // Opaque sprites at the bottom (a full-screen background under a board) are drawn nearest
  // first with depth, so the test spares the pixels the upper ones cover; the depth is then
  // cleared, as these sprites write none. With no other depth in the view, the pixels are the
  // ones the painter's order gives.
  size_t bottom = depth_untouched ? opaque_bottom(view) : 0;
  if (bottom > 1) {
    glDepthFunc(GL_LESS);
    for (size_t i = bottom; i-- > 0;) sprite(*order_[i], true);
    batch_.flush();
    glClear(GL_DEPTH_BUFFER_BIT);
    glDepthFunc(GL_LEQUAL);
  } else {
    bottom = 0;
  }
  for (size_t i = bottom; i < order_.size(); ++i) sprite(*order_[i], false);
  for (const TextMesh* t : texts) text(*t);
  // Farthest system first, so nearer see-through particles blend over farther ones.
  systems_.assign(particles.begin(), particles.end());
  stable_sort_kept(systems_.begin(), systems_.end(), systems_buffer_,
                   [&](const auto* a, const auto* b) { return depth(a) > depth(b); });
  for (const ParticleSystem* p : systems_) this->particles(*p, view);
  batch_.end();
}

void WorldQuads::sprite(const SpriteRenderer& s, bool write_depth) {
  const Sprite& sp = s.sprite;
  Vec3 corners[4];
  sprite_corners(s, corners);
  Rect uv = sp.uv_rect();
  QuadUv q{uv.x, uv.y, uv.x + uv.width, uv.y + uv.height};
  if (s.flip_x) std::swap(q.u0, q.u1);
  if (s.flip_y) std::swap(q.v0, q.v1);
  auto state = [&](GLuint texture) {
    if (unblended(s)) {
      batch_.set_state(texture, false, BlendMode::opaque, write_depth);
    } else {
      batch_.set_state(texture, false, s.blend);
    }
  };
  // A sprite of one colour or of a straight blend is drawn with its colours at its corners, in
  // the plain program (which takes no fog); a picture is sampled.
  const TextureRamp* ramp = fogged_ ? nullptr : textures_.ramp(sp.texture);
  if (ramp != nullptr && std::min({q.u0, q.u1, q.v0, q.v1}) >= 0 &&
      std::max({q.u0, q.u1, q.v0, q.v1}) <= 1) {
    const float us[4] = {q.u0, q.u1, q.u1, q.u0}, vs[4] = {q.v0, q.v0, q.v1, q.v1};
    Color colors[4];
    for (int i = 0; i < 4; ++i) {
      colors[i] = tinted(ramp->at(ramp->vertical ? vs[i] : us[i]), s.color);
    }
    state(QuadBatch::kPlainColour);
    batch_.add(corners, q, colors);
    return;
  }
  state(textures_.get(sp.texture));
  batch_.add(corners, q, s.color);
}

void WorldQuads::text(const TextMesh& t) {
  TextStyle style;
  style.line_height = kTextBakePixels;
  style.line_spacing = t.line_spacing;
  style.bold = t.bold;
  style.align = t.alignment;
  const TextBlock& block = painter_.layout(t.text, style);
  if (block.quads.empty()) return;
  float units = t.line_height() / kTextBakePixels;
  Vec2 f = anchor_fraction(t.anchor);
  Vec2 origin{-block.size.x * f.x, -block.size.y * f.y};
  Mat4 m = world_matrix(t.placement());
  painter_.use_atlas();
  for (const GlyphQuad& g : block.quads) {
    float x0 = (origin.x + g.box.x) * units, y0 = (origin.y + g.box.y) * units;
    float x1 = x0 + g.box.width * units, y1 = y0 + g.box.height * units;
    const Vec3 corners[4] = {m.transform_point({x0, y0, 0}), m.transform_point({x1, y0, 0}),
                             m.transform_point({x1, y1, 0}), m.transform_point({x0, y1, 0})};
    batch_.add(corners, atlas_uv(g.uv), t.color);
  }
}

void WorldQuads::particles(const ParticleSystem& p, const ViewSetup& view) {
  const ParticleSettings& s = p.settings();
  if (!s.texture && !soft_disc_) soft_disc_ = textures::circle(Color::white(), 64, 0.6f);
  batch_.set_state(textures_.get(s.texture ? s.texture : soft_disc_), false, s.blend);
  // Over the quality's budget an effect is thinned evenly: every k-th particle is drawn.
  const auto& all = p.particles();
  const auto budget = static_cast<size_t>(std::max(1, view.quality.particles_per_effect));
  const size_t stride = (all.size() + budget - 1) / budget;
  // Added light sums the same in any order; see-through particles are drawn far to near.
  const bool sorted = s.blend == BlendMode::alpha;
  by_depth_.clear();
  for (size_t i = 0; i < all.size(); i += std::max<size_t>(stride, 1)) {
    const Particle& particle = all[i];
    Vec3 c = p.world_position(particle);
    if (sorted) {
      by_depth_.push_back({depth_of(c, view), c, &particle});
    } else {
      particle_quad(c, particle, view);
    }
  }
  std::sort(by_depth_.begin(), by_depth_.end(),
            [](const DepthEntry& a, const DepthEntry& b) { return a.depth > b.depth; });
  for (const DepthEntry& e : by_depth_) particle_quad(e.centre, *e.particle, view);
}

void WorldQuads::particle_quad(Vec3 c, const Particle& particle, const ViewSetup& view) {
  // No particle covers more than the quality's share of the view's height, and those about to
  // touch the lens fade out: a spark that flies at the camera never fills the screen.
  const Mat4& vp = view.view_projection;
  const float clip_w = vp.at(3, 0) * c.x + vp.at(3, 1) * c.y + vp.at(3, 2) * c.z + vp.at(3, 3);
  if (clip_w <= 1e-3f) return;
  const float units_to_view =
      Vec3{vp.at(1, 0), vp.at(1, 1), vp.at(1, 2)}.length() / clip_w * 0.5f;  // view heights
  float size = particle.size;
  if (units_to_view > 0)
    size = std::min(size, view.quality.particle_screen_fraction / units_to_view);
  Color color = particle.color;
  const bool perspective = vp.at(3, 0) != 0 || vp.at(3, 1) != 0 || vp.at(3, 2) != 0;
  if (perspective) color.a *= clamp01((clip_w - kNearFadeStart) / kNearFadeLength);
  if (color.a <= 0) return;
  Vec3 r = view.camera_right * (size * 0.5f);
  Vec3 u = view.camera_up * (size * 0.5f);
  const Vec3 corners[4] = {c - r - u, c + r - u, c + r + u, c - r + u};
  batch_.add(corners, {0, 0, 1, 1}, color);
}

}  // namespace pa::gles
