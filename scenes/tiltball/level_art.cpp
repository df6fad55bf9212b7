#include "scenes/tiltball/level_art.h"

#include <cmath>
#include <map>
#include <utility>

#include "engine/render/mesh_builder.h"

namespace pa::tiltball::art {
namespace {

/// Faces seen from the camera (+y) take texture coordinates from their place: one repeat
/// every two units, so every platform's earth is the same grain whatever its size.
MeshPtr planar_uv(const MeshPtr& mesh, std::string name) {
  std::vector<Vertex> vertices = mesh->vertices;
  for (Vertex& v : vertices) v.uv = {v.position.x * 0.5f, v.position.z * 0.5f};
  return meshes::make(std::move(name), std::move(vertices), mesh->indices);
}

template <class Make>
MeshPtr kept(std::map<std::pair<float, float>, MeshPtr>& cache, float a, float b, Make make) {
  MeshPtr& m = cache[{a, b}];
  if (!m) m = make();
  return m;
}

float hash(int x, int y, uint32_t seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xffff) / 65535.0f;
}

}  // namespace

MeshPtr ground_block(float length, float thickness) {
  static std::map<std::pair<float, float>, MeshPtr> cache;
  return kept(cache, length, thickness, [=] {
    MeshBuilder b;
    b.bevelled_box({length, 2.4f, thickness}, std::min(0.14f, thickness * 0.3f));
    return planar_uv(b.build("ground"), "ground");
  });
}

MeshPtr ground_lip(float length) {
  static std::map<std::pair<float, float>, MeshPtr> cache;
  return kept(cache, length, 0, [=] {
    MeshBuilder b;
    b.rounded_box({length + 0.14f, 2.5f, 0.26f}, 0.11f, 2);
    // Tufts hanging over the face's top edge, a little darker.
    b.color(Color{0.82f, 0.86f, 0.8f, 1});
    const int tufts = std::max(2, static_cast<int>(length / 0.34f));
    for (int i = 0; i < tufts; ++i) {
      const float x = -length / 2 + (static_cast<float>(i) + 0.5f) * length / tufts;
      const float drop = 0.07f + 0.05f * hash(i, 0, 7);
      b.at({x, 1.24f, -0.13f}).ellipsoid({length / tufts * 0.62f, 0.05f, drop + 0.05f}, 8);
    }
    return b.build("lip");
  });
}

TexturePtr ground_texture(Look look) {
  static std::map<int, TexturePtr> cache;
  TexturePtr& t = cache[static_cast<int>(look)];
  if (t) return t;
  constexpr int kSize = 64;
  const bool canyon = look == Look::canyon, peaks = look == Look::peaks;
  const Color base = canyon  ? Color::rgb8(196, 118, 74)
                     : peaks ? Color::rgb8(132, 138, 156)
                             : Color::rgb8(132, 92, 62);
  const Color dark = canyon  ? Color::rgb8(150, 80, 54)
                     : peaks ? Color::rgb8(92, 98, 118)
                             : Color::rgb8(96, 64, 44);
  const Color stone = canyon  ? Color::rgb8(226, 170, 120)
                      : peaks ? Color::rgb8(176, 182, 196)
                              : Color::rgb8(150, 140, 128);
  auto texture = std::make_shared<Texture>(kSize, kSize, base,
                                           canyon  ? "rock"
                                           : peaks ? "stone"
                                                   : "earth");
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Soft grain of two sizes; the canyon rock in strata, the earth with pebbles.
      float n = 0.5f * hash(x / 4, y / 4, 1) + 0.3f * hash(x / 2, y / 2, 2) + 0.2f * hash(x, y, 3);
      if (canyon) n = 0.6f * n + 0.4f * (0.5f + 0.5f * std::sin(static_cast<float>(y) * 0.6f));
      Color c = Color{base.r + (dark.r - base.r) * n, base.g + (dark.g - base.g) * n,
                      base.b + (dark.b - base.b) * n, 1};
      const int cx = (x / 8) * 8 + 4, cy = (y / 8) * 8 + 4;
      const float dx = static_cast<float>(x - cx) + (hash(cx, cy, 4) - 0.5f) * 4;
      const float dy = static_cast<float>(y - cy) + (hash(cx, cy, 5) - 0.5f) * 4;
      if (!canyon && hash(cx, cy, 6) > 0.55f && dx * dx + dy * dy * 1.6f < 5) c = stone;
      texture->set_pixel(x, y, c);
    }
  }
  t = texture;
  return t;
}

MeshPtr coin() {
  static const MeshPtr mesh = [] {
    // A disc in the x-z plane (the level plane), seen face on from +y: turned about y from a
    // lathe whose axis is y.
    const Vec2 rim[] = {{0, -0.05f},    {0.3f, -0.05f}, {0.32f, -0.03f},
                        {0.32f, 0.03f}, {0.3f, 0.05f},  {0, 0.05f}};
    const Vec2 face[] = {{0, -0.062f}, {0.22f, -0.062f}, {0.22f, 0.062f}, {0, 0.062f}};
    return MeshBuilder()
        .color(Color::rgb8(252, 206, 46))
        .lathe(rim, 20, 40)
        .color(Color::rgb8(232, 168, 28))
        .lathe(face, 16, 40)
        .color(Color::rgb8(255, 240, 170))
        .at({-0.05f, 0.065f, 0.06f})
        .ellipsoid({0.06f, 0.01f, 0.09f}, 8)
        .build("coin");
  }();
  return mesh;
}

std::shared_ptr<const AnimationClip> coin_spin() {
  static const auto clip = [] {
    auto c = std::make_shared<AnimationClip>("coinspin", 1.2f, WrapMode::loop);
    for (int k = 0; k <= 4; ++k) {
      c->add_euler_key("face", 1.2f * static_cast<float>(k) / 4,
                       {0, 0, 90.0f * static_cast<float>(k)}, KeyShape::linear);
    }
    return c;
  }();
  return clip;
}

MeshPtr glow_disc() {
  static const MeshPtr mesh =
      MeshBuilder().disc(1, Color::white(), Color::clear(), 24, 4).build("glow");
  return mesh;
}

MeshPtr finish_flag() {
  static const MeshPtr mesh = [] {
    MeshBuilder b;
    b.color(Color::rgb8(236, 236, 240)).capsule({0, 0, -0.1f}, {0, 0, 2.5f}, 0.06f, 8);
    b.color(Color::rgb8(250, 200, 60)).at({0, 0, 2.58f}).ellipsoid({0.11f, 0.11f, 0.11f}, 10);
    // The cloth in chequered squares, a slight wave across.
    for (int i = 0; i < 4; ++i) {
      for (int j = 0; j < 2; ++j) {
        const bool dark = (i + j) % 2 == 1;
        const float x = 0.12f + 0.21f * static_cast<float>(i);
        const float wave = 0.04f * std::sin(static_cast<float>(i) * 1.4f);
        b.color(dark ? Color::rgb8(30, 30, 36) : Color::rgb8(250, 250, 250))
            .at({x, wave, 2.35f - 0.22f * static_cast<float>(j)})
            .rounded_box({0.21f, 0.05f, 0.22f}, 0.01f, 1);
      }
    }
    return b.build("flag");
  }();
  return mesh;
}

MeshPtr gate_frame(float height) {
  static std::map<std::pair<float, float>, MeshPtr> cache;
  return kept(cache, height, 0, [=] {
    MeshBuilder b;
    const Color steel = Color::rgb8(70, 76, 92);
    // A post before the way and one behind it, the beam over the way between them, so the
    // frame stands as a gateway once the bars are gone; the lamps sit on the beam.
    constexpr float kFront = -0.15f, kBack = 1.35f;
    for (float y : {kFront, kBack}) {
      b.color(steel).at({0, y, height / 2}).bevelled_box({0.22f, 0.2f, height + 0.1f}, 0.04f);
      b.at({0, y, -0.05f}).bevelled_box({0.4f, 0.36f, 0.2f}, 0.05f);
    }
    b.at({0, (kFront + kBack) / 2, height + 0.12f})
        .bevelled_box({0.6f, kBack - kFront + 0.3f, 0.24f}, 0.05f);
    b.color(Color::rgb8(230, 180, 40))
        .at({0, kFront - 0.16f, height + 0.12f})
        .rounded_box({0.5f, 0.04f, 0.08f}, 0.015f, 1);
    return b.build("gateframe");
  });
}

MeshPtr gate_bar(float length) {
  static std::map<std::pair<float, float>, MeshPtr> cache;
  return kept(cache, length, 0, [=] {
    return MeshBuilder()
        .color(Color::rgb8(200, 206, 220))
        .capsule({0, 0, 0}, {0, 0, length}, 0.06f, 8)
        .build("gatebar");
  });
}

MeshPtr lamp() {
  static const MeshPtr mesh = MeshBuilder().ellipsoid({0.09f, 0.09f, 0.09f}, 10).build("lamp");
  return mesh;
}

MeshPtr pointer() {
  static const MeshPtr mesh = [] {
    // An arrow turned about its axis, so it reads the same from any side: a short rounded
    // shaft and a broad head, tip on +y.
    const Vec2 arrow[] = {{0, -0.05f},    {0.06f, -0.04f}, {0.07f, 0.16f}, {0.2f, 0.15f},
                          {0.21f, 0.18f}, {0.03f, 0.44f},  {0, 0.46f}};
    return MeshBuilder().lathe(arrow, 12, 50).build("pointer");
  }();
  return mesh;
}

}  // namespace pa::tiltball::art
