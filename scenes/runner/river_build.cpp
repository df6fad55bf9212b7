// What lies under the river: a shelf of sand and weed the bridge's piers stand on, the far bank
// rising from it, and along the near bank, under the road's end, a channel whose rock walls go
// down further than a fall can reach (the far one's lower part repeats, moved down with the
// camera), lit by shafts of light from the surface. Drawn only while the chase camera is under
// the water.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/interpolate.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_builder.h"
#include "game/runner/world/Riverlook.h"
#include "scenes/runner/runner_build.h"

namespace pa::runner {
namespace {

constexpr float kTop = -0.7f;         // just under the water's surface
constexpr float kShelf = -9;          // the shelf the bridge stands on
constexpr float kNearWall = 4;        // the channel's near wall, under the road's end
constexpr float kLip = 20.5f;         // where the shelf drops into the channel
constexpr float kBankFoot = 29.5f;    // the far bank rises from here ...
constexpr float kBankTop = 33;        // ... to under the far road
constexpr float kHalfLength = 36;     // how far along the river the depths reach each way
constexpr float kCell = 2;            // grid size: the fog is worked out per vertex
constexpr float kWallCell = 3;        // the channel walls', seen no nearer than the hero
constexpr float kChannelPeriod = 30;  // the channel's walls repeat this often downwards
constexpr int kChannelLengths = 3;    // lengths of it drawn at once, about the camera
constexpr Color kRock = Color::rgb8(86, 88, 80);
constexpr Color kSand = Color::rgb8(168, 160, 118);
constexpr Color kWeed = Color::rgb8(70, 120, 64);

int cells(float length, float cell = kCell) {
  return std::max(1, static_cast<int>(std::lround(length / cell)));
}

/// The rock's roughness across a wall at (x, y); repeats every `kChannelPeriod` downwards.
float rough(float x, float y) {
  const float k = 2 * kPi / kChannelPeriod;
  return 0.45f * std::sin(0.83f * x + 2 * k * y) + 0.3f * std::sin(0.37f * x - 3 * k * y + 1.7f) +
         0.2f * std::sin(1.9f * x + 5 * k * y + 0.4f);
}

/// Bands of lighter and darker stone down a wall, repeating as the rock does.
Color strata(float y, float x) {
  const float k = 2 * kPi / kChannelPeriod;
  const float band = 0.5f + 0.5f * std::sin(4 * k * y + 0.3f * std::sin(0.2f * x));
  return kRock * (0.72f + 0.45f * band);
}

/// The mesh `b` holds, lit from above as the water lets the light through: upward faces
/// bright, the rest in the murk (its materials are unlit, so this is all the light it gets).
MeshPtr lit(const MeshBuilder& b, std::string name) {
  const MeshPtr made = b.build(name);
  std::vector<Vertex> vertices = made->vertices;
  for (Vertex& v : vertices) {
    const float from_above = std::max(0.0f, Vec3::dot(v.normal, Vec3{0.25f, 0.95f, -0.2f}));
    v.color = Rgba8::from(v.color.to_color() * (0.6f + 0.7f * from_above));
  }
  return meshes::make(std::move(name), std::move(vertices), made->indices);
}

/// A rough sheet over a grid of `columns` x `rows` cells: `at(u, v)` places each corner (u and v
/// from 0 to 1), `tint(position)` colours it; its normals come from its neighbours and point to
/// the side of `out`, the side it is seen from.
template <class At, class Tint>
void sheet(MeshBuilder& b, int columns, int rows, Vec3 out, At at, Tint tint) {
  std::vector<Vertex> vertices;
  auto point = [&](int i, int j) {
    return at(static_cast<float>(i) / static_cast<float>(columns),
              static_cast<float>(j) / static_cast<float>(rows));
  };
  for (int j = 0; j <= rows; ++j) {
    for (int i = 0; i <= columns; ++i) {
      const Vec3 p = point(i, j);
      const Vec3 across = point(std::min(i + 1, columns), j) - point(std::max(i - 1, 0), j);
      const Vec3 down = point(i, std::min(j + 1, rows)) - point(i, std::max(j - 1, 0));
      Vec3 n = Vec3::cross(across, down).normalized();
      if (Vec3::dot(n, out) < 0) n = n * -1;
      vertices.push_back(
          {p, n, {static_cast<float>(i), static_cast<float>(j)}, Rgba8::from(tint(p))});
    }
  }
  std::vector<uint32_t> indices;
  const auto row = static_cast<uint32_t>(columns + 1);
  for (uint32_t j = 0; j < static_cast<uint32_t>(rows); ++j) {
    for (uint32_t i = 0; i < static_cast<uint32_t>(columns); ++i) {
      const uint32_t a = j * row + i;
      indices.insert(indices.end(), {a, a + 1, a + row + 1, a, a + row + 1, a + row});
    }
  }
  meshes::detail::wind_by_normals(vertices, indices);
  b.mesh(Mesh{0, "", std::move(vertices), std::move(indices), {}, {}});
}

/// A wall across the river at depth `z`, from `top` to `bottom`, seen from the side `facing`.
void channel_wall(MeshBuilder& b, float z, float facing, float top, float bottom) {
  sheet(
      b, cells(2 * kHalfLength, kWallCell), cells(top - bottom, kWallCell), {0, 0, facing},
      [&](float u, float v) {
        const float x = (u * 2 - 1) * kHalfLength, y = top + (bottom - top) * v;
        return Vec3{x, y, z + facing * rough(x + z, y)};
      },
      [&](Vec3 p) {
        // Darker where the rock sinks back, lighter where it stands out.
        return strata(p.y, p.x) * (0.85f + 0.25f * facing * (p.z - z));
      });
}

/// A blade of weed `tall`, curving over as it rises from the pose, narrowing to its tip.
void blade(MeshBuilder& b, float tall) {
  const Vec3 path[] = {{0, 0, 0}, {0.1f, tall * 0.5f, 0.05f}, {0.25f, tall, 0.15f}};
  const Vec2 section[] = {{-0.1f, 0}, {0, 0.03f}, {0.1f, 0}, {0, -0.03f}};
  const float widths[] = {1, 0.8f, 0.3f};
  b.sweep(path, section, widths);
}

/// Outcrops of rock jutting from the channel's far wall, the one the camera faces all the way
/// down, with weed on their tops; short, as the fall passes close by.
void outcrops(MeshBuilder& rock, MeshBuilder& weed, float top) {
  for (int i = 0; i < 8; ++i) {
    const float x = -31 + static_cast<float>(i) * 8.3f + static_cast<float>(i % 3) * 1.7f;
    const float y = top - 2 - static_cast<float>((i * 11) % 26);
    // A broken ledge, half in the wall: angular, so it reads as rock.
    const auto tilt = static_cast<float>((i * 17) % 21 - 10);
    rock.color(strata(y, x) * 0.8f)
        .at({x, y, kLip}, {tilt, static_cast<float>((i * 29) % 30 - 15), tilt * 0.6f})
        .bevelled_box({2.4f + static_cast<float>(i % 4) * 0.5f, 0.9f, 1.6f}, 0.18f);
    for (int k = 0; k < 2; ++k) {
      const float dx = (static_cast<float>(k) - 0.5f) * 0.8f;
      weed.color(kWeed * (0.8f + 0.2f * static_cast<float>(k)))
          .at({x + dx, y + 0.4f, kLip - 0.5f}, {-10, dx * 60, dx * 25});
      blade(weed, 1.1f + 0.4f * static_cast<float>(k));
    }
  }
}

/// One length of the channel's far wall, `kChannelPeriod` tall, that repeats down the channel.
/// The chase camera looks ahead and down the whole way, so the near wall below the shelf's depth
/// is never in view and is not made.
MeshPtr channel_length() {
  MeshBuilder rock, weed;
  channel_wall(rock, kLip, -1, 0, -kChannelPeriod);
  outcrops(rock, weed, -12);
  rock.mesh(*weed.build("weed"));
  return lit(rock, "channel");
}

/// The shelf from the channel's lip to the far bank, the bank up to the surface, and the near
/// wall from the surface down to the shelf's depth, where the repeating lengths begin.
MeshPtr river_bed() {
  MeshBuilder b;
  channel_wall(b, kNearWall, 1, kTop, kShelf);
  const int columns = cells(2 * kHalfLength);
  sheet(
      b, columns, cells(kBankFoot - kLip), Vec3::up(),
      [](float u, float v) {
        const float x = (u * 2 - 1) * kHalfLength, z = kLip + (kBankFoot - kLip) * v;
        // Meets the channel's far wall at the lip and the bank's foot without a seam.
        const float ripple = 0.35f * std::sin(0.9f * x + 1.3f * z) * std::sin(kPi * v);
        return Vec3{x, kShelf + ripple, z - (1 - v) * rough(x + kLip, 0)};
      },
      [](Vec3 p) {
        // Sand, lit through the ripples of the surface.
        const float caustic =
            std::abs(std::sin(1.3f * p.x + 0.6f * p.z) * std::sin(0.9f * p.z - 0.7f * p.x));
        return kSand * (0.85f + 0.35f * caustic);
      });
  sheet(
      b, columns, 6, Vec3{0, 0.5f, -1},
      [](float u, float v) {
        const float x = (u * 2 - 1) * kHalfLength;
        const float y = kShelf + (kTop - kShelf) * v;
        return Vec3{
            x, y,
            kBankFoot + (kBankTop - kBankFoot) * v * v + 0.5f * rough(x, y) * std::sin(kPi * v)};
      },
      [](Vec3 p) { return strata(p.y, p.x) * 1.1f; });
  // Boulders on the shelf, half sunk in the sand.
  for (int i = 0; i < 12; ++i) {
    const float x = -33 + static_cast<float>(i) * 6 + static_cast<float>((i * 7) % 5);
    const float z = kLip + 1.5f + static_cast<float>((i * 5) % 7);
    const float size = 0.6f + static_cast<float>((i * 3) % 4) * 0.3f;
    b.color(kRock * 0.95f)
        .at({x, kShelf, z}, {0, static_cast<float>(i * 53), 0})
        .ellipsoid({size * 1.3f, size * 0.8f, size}, 8);
  }
  return lit(b, "riverbed");
}

/// Weed on the shelf: tufts of tall blades swaying from the sand.
MeshPtr shelf_weed() {
  MeshBuilder b;
  for (int i = 0; i < 26; ++i) {
    const float x = -34 + static_cast<float>(i) * 2.7f + static_cast<float>((i * 13) % 7) * 0.3f;
    const float z = kLip + 0.8f + static_cast<float>((i * 7) % 8);
    for (int k = 0; k < 4; ++k) {
      const float lean = (static_cast<float>(k) - 1.5f) * 12;
      const float tall = 1.2f + static_cast<float>((i + k * 3) % 5) * 0.45f;
      b.color(kWeed * (0.75f + 0.1f * static_cast<float>(k)))
          .at({x + static_cast<float>(k) * 0.15f, kShelf - 0.2f, z}, {lean * 0.5f, lean * 3, lean});
      blade(b, tall);
    }
  }
  return lit(b, "shelfweed");
}

/// Shafts of light slanting down from the surface, fading with depth and at their edges.
MeshPtr light_shafts() {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  constexpr int kRows = 10;
  // Few, and no longer than they show: they are see-through layers over the whole view.
  constexpr float kDepth = 34;
  const Vec3 slant{0.28f, -1, 0.1f};  // down the way the sun shines
  // Over the channel and over the shelf, across the lanes a fall can be in.
  for (int s = 0; s < 8; ++s) {
    const float x0 = -13 + static_cast<float>(s) * 3.4f + static_cast<float>((s * 7) % 3);
    const float z0 = (s % 2 == 0 ? 11.0f : 22.0f) + static_cast<float>((s * 5) % 7);
    const float width = 1 + static_cast<float>((s * 3) % 4) * 0.6f;
    const float glow = 0.3f + 0.08f * static_cast<float>(s % 3);
    const Vec3 side = Vec3{1, 0, -0.35f}.normalized() * (width / 2);
    const auto base = static_cast<uint32_t>(vertices.size());
    for (int j = 0; j <= kRows; ++j) {
      const float t = static_cast<float>(j) / kRows;
      const Vec3 centre = Vec3{x0, kTop, z0} + slant * (kDepth * t);
      const float fade = glow * (1 - t) * (1 - t);
      for (int i = 0; i < 3; ++i) {
        const float across = static_cast<float>(i - 1) * (1 + 0.6f * t);  // widening downwards
        const float alpha = i == 1 ? fade : 0;
        vertices.push_back(
            {centre + side * across, {0, 0, -1}, {}, Rgba8::from({0.8f, 0.95f, 1, alpha})});
      }
    }
    for (uint32_t j = 0; j < kRows; ++j) {
      for (uint32_t i = 0; i < 2; ++i) {
        const uint32_t a = base + j * 3 + i;
        indices.insert(indices.end(), {a, a + 1, a + 4, a, a + 4, a + 3});
      }
    }
  }
  return meshes::make("lightshafts", std::move(vertices), std::move(indices));
}

/// A bubble: a clear middle inside a bright rim, with a glint at its top left.
TexturePtr bubble_texture() {
  constexpr int kSize = 32;
  auto t = std::make_shared<Texture>(kSize, kSize, Color::clear(), "bubble");
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2 - 1;
      const float dy = (static_cast<float>(y) + 0.5f) / kSize * 2 - 1;
      const float r = std::sqrt(dx * dx + dy * dy);
      const float rim = std::clamp(1 - std::abs(r - 0.8f) / 0.16f, 0.0f, 1.0f);
      const float glint = std::clamp(1 - std::hypot(dx + 0.35f, dy - 0.35f) / 0.22f, 0.0f, 1.0f);
      const float inside = r < 0.8f ? 0.18f : 0;
      t->set_pixel(x, y, Color{1, 1, 1, std::min(1.0f, rim * 0.9f + glint + inside)});
    }
  }
  return t;
}

/// Smooth noise that repeats every `cells` lattice cells each way, 0 to 1, at (x, y) in cells.
float tiling_noise(float x, float y, int cells, uint32_t seed) {
  auto lattice = [&](int i, int j) {
    uint32_t h = static_cast<uint32_t>((i % cells + cells) % cells) * 73856093u ^
                 static_cast<uint32_t>((j % cells + cells) % cells) * 19349663u ^ seed * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xffffu) / 65535.0f;
  };
  const int i = static_cast<int>(std::floor(x)), j = static_cast<int>(std::floor(y));
  auto ease = [](float t) { return t * t * (3 - 2 * t); };
  const float u = ease(x - static_cast<float>(i)), v = ease(y - static_cast<float>(j));
  const float bottom = lerp(lattice(i, j), lattice(i + 1, j), u);
  const float top = lerp(lattice(i, j + 1), lattice(i + 1, j + 1), u);
  return lerp(bottom, top, v);
}

/// Churned water over the lens: clots of white foam and bubbles over pale green-blue, repeating
/// without a seam.
TexturePtr foam_texture() {
  constexpr int kSize = 128;
  auto t = std::make_shared<Texture>(kSize, kSize, Color::white(), "foam");
  const Color water = Color::rgb8(130, 196, 214);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      float n = 0, weight = 0.55f;
      for (int cells = 4; cells <= 32; cells *= 2, weight *= 0.5f) {
        const float scale = static_cast<float>(cells) / kSize;
        n += weight * tiling_noise(static_cast<float>(x) * scale, static_cast<float>(y) * scale,
                                   cells, static_cast<uint32_t>(cells));
      }
      const float foam = std::clamp((n - 0.38f) * 2.2f, 0.0f, 1.0f);
      t->set_pixel(x, y, lerp(water, Color::rgb8(246, 252, 255), foam).with_alpha(1));
    }
  }
  for (int i = 0; i < 60; ++i) {
    const int cx = (i * 37) % kSize, cy = (i * 23 + i * i) % kSize, r = 2 + (i * 7) % 6;
    for (int y = -r - 1; y <= r + 1; ++y) {
      for (int x = -r - 1; x <= r + 1; ++x) {
        const float d = std::hypot(static_cast<float>(x), static_cast<float>(y));
        const float rim = std::clamp(1 - std::abs(d - static_cast<float>(r)), 0.0f, 1.0f);
        const int px = (cx + x + kSize) % kSize, py = (cy + y + kSize) % kSize;
        t->set_pixel(px, py, lerp(t->pixel(px, py), Color::white(), rim));
      }
    }
  }
  return t;
}

Material& unlit(SceneObject& o) {
  Material& m = o.get_component<MeshRenderer>()->material();
  m.unlit = true;
  return m;
}

}  // namespace

RiverDepths build_river_depths(World& w, SceneObject& tile) {
  static const MeshPtr bed = river_bed();
  static const MeshPtr weed = shelf_weed();
  static const MeshPtr shafts = light_shafts();
  static const MeshPtr length = channel_length();
  SceneObject& depths = group(w, tile, "riverdepths");
  unlit(shaped(w, depths, "bed", bed, {}));
  unlit(shaped(w, depths, "weed", weed, {}));
  SceneObject& channel = group(w, depths, "channel", {0, kShelf, 0});
  for (int i = 0; i < kChannelLengths; ++i) {
    unlit(shaped(w, channel, "length", length, {0, -kChannelPeriod * static_cast<float>(i), 0}));
  }
  Material& light = unlit(shaped(w, depths, "lightshafts", shafts, {}));
  light.blend = BlendMode::alpha;
  light.double_sided = true;
  depths.set_active(false);
  return {&depths, &channel, kChannelPeriod, kShelf};
}

void build_river_lens(World& w, SceneObject& mcam, Riverlook& look) {
  static const TexturePtr bubble = bubble_texture();
  static const TexturePtr foam = foam_texture();
  SceneObject& splash = w.create_object("riversplash");
  splash.placement().set_euler_angles({-90, 0, 0});
  splash
      .add_component<ParticleSystem>(
          ParticleSettings{.lifetime = {0.6f, 1.1f},
                           .start_speed = {4, 8},
                           .start_size = {0.12f, 0.3f},
                           .start_color = Color::rgb8(225, 240, 255, 230),
                           .end_color = Color::white().with_alpha(0),
                           .end_size = 1.6f,
                           .gravity_modifier = 1.2f,
                           .max_particles = 120,
                           .space = SimulationSpace::world,
                           .cone_angle = 35,
                           .radius = 0.7f,
                           .blend = BlendMode::alpha})
      .set_emission_rate(0);
  // Bubbles hanging in the water ahead of the lens: left where they rise, so they stream up past
  // it as the camera goes down.
  SceneObject& bubbles = group(w, mcam, "riverbubbles", {0, 0, 9});
  bubbles
      .add_component<ParticleSystem>(
          ParticleSettings{.lifetime = {1.0f, 1.8f},
                           .start_speed = {0.2f, 0.6f},
                           .start_size = {0.06f, 0.2f},
                           .start_color = Color::rgb8(210, 240, 255, 190),
                           .end_color = Color::white().with_alpha(0),
                           .gravity_modifier = -0.25f,
                           .max_particles = 120,
                           .space = SimulationSpace::world,
                           .shape = EmitterShape::box,
                           .box_size = {12, 14, 12},
                           .seed = 0x5eed01,
                           .texture = bubble,
                           .blend = BlendMode::alpha})
      .set_emission_rate(0);
  // The air leaving the hero and his horse as they sink.
  SceneObject& trail = w.create_object("herobubbles");
  trail.placement().set_euler_angles({-90, 0, 0});
  trail
      .add_component<ParticleSystem>(
          ParticleSettings{.lifetime = {1.2f, 2.2f},
                           .start_speed = {0.5f, 1.5f},
                           .start_size = {0.1f, 0.35f},
                           .start_color = Color::rgb8(225, 245, 255, 220),
                           .end_color = Color::white().with_alpha(0),
                           .end_size = 1.4f,
                           .gravity_modifier = -0.3f,
                           .max_particles = 90,
                           .space = SimulationSpace::world,
                           .cone_angle = 30,
                           .radius = 0.9f,
                           .seed = 0x5eed02,
                           .texture = bubble,
                           .blend = BlendMode::alpha})
      .set_emission_rate(0);
  // Foam over the lens while the camera passes the road's end and the surface: on a canvas of
  // its own under the ride's panels, so it covers everything in the world, however near.
  SceneObject& lens = ui_build::canvas(w, "riverveil", -1);
  SceneObject& veil = ui_build::panel(lens, "veil", UiLayout::stretch(), Color::clear());
  auto& image = *veil.get_component<Image>();
  image.sprite = Sprite::from_texture(foam);
  image.raycast_target = false;
  image.set_enabled(false);
  look.splash = splash;
  look.bubbles = bubbles;
  look.trail = trail;
  look.veil = image;
}

MeshPtr bridge_piers() {
  MeshBuilder b;
  const Color stone = Color::rgb8(120, 112, 100);
  for (float z : {23.0f, 27.5f}) {
    for (float x : {-1.15f, 1.15f}) {
      b.color(stone)
          .at({x, (kShelf - 0.1f) / 2, z})
          .bevelled_box({0.5f, -kShelf + 0.1f, 0.5f}, 0.06f);
      b.color(stone * 0.85f).at({x, kShelf + 0.2f, z}).bevelled_box({0.8f, 0.5f, 0.8f}, 0.08f);
    }
    b.color(colour::wood * 0.7f).at({0, -0.3f, z}).bevelled_box({2.6f, 0.25f, 0.3f}, 0.04f);
  }
  b.bake_occlusion({.rays = 8, .reach = 0.8f, .strength = 0.5f, .ground = kShelf});
  return b.build("bridgepiers");
}

}  // namespace pa::runner
