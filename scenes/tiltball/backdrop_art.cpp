#include "scenes/tiltball/backdrop_art.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/interpolate.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace pa::tiltball {
namespace art {
namespace {

constexpr float kTau = 2 * kPi;

struct Sky {
  Color top, low, far, near;
};

/// A skyline column's colours: at its foot, its shoulder `cap` below the crest, and its crest.
struct Colours {
  Color foot, shoulder, crest;
  float cap;
};

Sky sky_of(Look look) {
  switch (look) {
    case Look::canyon:
      return {Color::rgb8(92, 138, 204), Color::rgb8(248, 208, 160), Color::rgb8(214, 150, 120),
              Color::rgb8(176, 98, 72)};
    case Look::peaks:
      return {Color::rgb8(56, 78, 150), Color::rgb8(196, 206, 238), Color::rgb8(140, 150, 190),
              Color::rgb8(92, 102, 140)};
    case Look::meadow:
      break;
  }
  return {Color::rgb8(104, 166, 230), Color::rgb8(206, 232, 248), Color::rgb8(150, 196, 170),
          Color::rgb8(96, 164, 90)};
}

// The height (0..1 of the texture) of a skyline at `u`, repeating across: soft hills, mesas
// with flat tops and steep sides, or sharp ridges. `layer` 0 is far, 1 near.
float crest_height(Look look, int layer, float u) {
  const float k = layer == 0 ? 1.0f : 1.7f;
  switch (look) {
    case Look::canyon: {
      // Flat tops between steep, smoothed sides.
      const float wave = std::sin(kTau * u * 3 + layer * 1.7f) + 0.5f * std::sin(kTau * u * 7);
      const float mesa = std::tanh(wave * 4) * 0.5f + 0.5f;
      return (layer == 0 ? 0.3f : 0.16f) + mesa * (layer == 0 ? 0.12f : 0.1f);
    }
    case Look::peaks: {
      const float saw = std::fabs(std::fmod(u * (layer == 0 ? 6 : 4) + layer * 0.37f, 1.0f) - 0.5f);
      return (layer == 0 ? 0.5f : 0.32f) - saw * (layer == 0 ? 0.36f : 0.3f) +
             0.02f * std::sin(kTau * u * 23);
    }
    case Look::meadow:
      break;
  }
  return (layer == 0 ? 0.3f : 0.18f) + 0.05f * std::sin(kTau * u * 3 * k + layer) +
         0.03f * std::sin(kTau * u * 7 + 1.3f * layer);
}

Color mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

// The share of the backdrop's height the sky's gradient fills from its foot; above it the view
// is the camera's clear colour, the sky's top, which costs no fill.
constexpr float kSkyBand = 0.5f;
constexpr Color kSnow = Color::rgb8(238, 242, 252);
constexpr int kColumns = 160;  // per period of a skyline: a smooth crest at any window size
constexpr float kPeriods = 3;  // centred, so a slide by up to one period keeps the view covered

Vertex at(float x, float y, Color c) {
  return {.position = {x, y, 0}, .normal = {0, 0, -1}, .color = Rgba8::from(c)};
}

/// A skyline of `layer`: a column from its foot (y 0) through a shoulder to its crest at each
/// step across, coloured at the three by `paint(u, crest)`.
template <class Paint>
MeshPtr skyline_mesh(Look look, int layer, const char* name, Paint paint) {
  std::vector<Vertex> v;
  std::vector<uint32_t> index;
  const int steps = static_cast<int>(kColumns * kPeriods);
  for (int i = 0; i <= steps; ++i) {
    const float x = static_cast<float>(i) / kColumns - kPeriods / 2;
    float crest = crest_height(look, layer, x - std::floor(x));
    // Meadow hills carry round trees along their crests.
    if (look == Look::meadow && layer == 1) {
      const float u = x - std::floor(x);
      const float tree = std::fmod(u * 24, 1.0f) - 0.5f;
      if (static_cast<int>(u * 24) % 3 != 1)
        crest += 0.035f * std::sqrt(std::max(0.0f, 0.25f - tree * tree));
    }
    const Colours c = paint(crest);
    const float shoulder = crest - c.cap;
    v.push_back(at(x, 0, c.foot));
    v.push_back(at(x, shoulder, c.shoulder));
    v.push_back(at(x, crest, c.crest));
    if (i == 0) continue;
    const auto k = static_cast<uint32_t>(v.size() - 6);
    for (uint32_t row = 0; row < 2; ++row) {
      index.insert(index.end(),
                   {k + row, k + row + 3, k + row + 4, k + row, k + row + 4, k + row + 1});
    }
  }
  meshes::detail::wind_by_normals(v, index);
  return meshes::make(name, std::move(v), std::move(index));
}

}  // namespace

Color sky_top(Look look) { return sky_of(look).top; }

MeshPtr sky(Look look) {
  static std::map<int, MeshPtr> cache;
  MeshPtr& m = cache[static_cast<int>(look)];
  if (m) return m;
  const Sky s = sky_of(look);
  std::vector<Vertex> v;
  std::vector<uint32_t> index;
  constexpr int kRows = 8;  // the gradient eases towards the top
  for (int row = 0; row <= kRows; ++row) {
    const float t = static_cast<float>(row) / kRows;
    const Color c = mix(s.low, s.top, std::pow(t, 0.8f));
    v.push_back(at(-0.5f, t * kSkyBand - 0.5f, c));
    v.push_back(at(0.5f, t * kSkyBand - 0.5f, c));
    if (row == 0) continue;
    const auto k = static_cast<uint32_t>(v.size() - 4);
    index.insert(index.end(), {k, k + 2, k + 3, k, k + 3, k + 1});
  }
  meshes::detail::wind_by_normals(v, index);
  m = meshes::make("sky", std::move(v), std::move(index));
  return m;
}

MeshPtr skyline(Look look, int layer) {
  static std::map<std::pair<int, int>, MeshPtr> cache;
  MeshPtr& m = cache[{static_cast<int>(look), layer}];
  if (m) return m;
  const Sky s = sky_of(look);
  if (layer == 0) {
    // Hazed towards the sky's low colour at its foot, snow on the high peaks.
    m = skyline_mesh(look, 0, "farskyline", [&](float crest) {
      const bool snow = look == Look::peaks && crest > 0.36f;
      return Colours{mix(s.far, s.low, 0.35f), mix(s.far, s.low, 0.05f), snow ? kSnow : s.far,
                     snow ? 0.04f : 0.01f};
    });
  } else {
    // Lit along the crest, darker towards the foot; snow on the high ridges.
    m = skyline_mesh(look, 1, "nearskyline", [&](float crest) {
      const float snow = look == Look::peaks ? clamp01((crest - 0.22f) / 0.05f) : 0;
      return Colours{s.near * 0.8f, s.near * 1.05f, mix(s.near * 1.1f, kSnow, snow), 0.03f};
    });
  }
  return m;
}

}  // namespace art

void Parallax::every_frame() {
  if (!camera) return;
  const float high = 2 * camera->effective_orthographic_size();
  const float wide = high * camera->aspect();
  // Sized by the view's height, so the hills take the same share of it on every window (a
  // tall phone sees fewer of them across, not taller ones), a little more on a wide one.
  const float size = high + 0.2f * wide;
  const float x = camera->placement().position().x;
  const float slide = std::fmod(x * rate, 1.0f);
  placement().set_local_position(
      {-slide * size, -high / 2 - foot * size, placement().local_position().z});
  placement().set_local_scale({size, size, 1});
}

}  // namespace pa::tiltball
