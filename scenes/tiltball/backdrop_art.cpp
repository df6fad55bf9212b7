#include "scenes/tiltball/backdrop_art.h"

#include <cmath>
#include <map>
#include <string>

#include "engine/core/interpolate.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace pa::tiltball {
namespace art {
namespace {

constexpr int kWidth = 512, kHeight = 256;
constexpr float kTau = 2 * kPi;

struct Sky {
  Color top, low, far, near;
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
float skyline(Look look, int layer, float u) {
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

// How much of texel row `y` lies under a skyline of height `h` (one texel of smoothing).
float under(float h, int y) { return clamp01(h * kHeight - static_cast<float>(y)); }

Color mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

}  // namespace

TexturePtr far_sky(Look look) {
  static std::map<int, TexturePtr> cache;
  TexturePtr& t = cache[static_cast<int>(look)];
  if (t) return t;
  const Sky s = sky_of(look);
  auto texture = std::make_shared<Texture>(kWidth, kHeight, s.top, "farsky");
  for (int x = 0; x < kWidth; ++x) {
    const float u = (static_cast<float>(x) + 0.5f) / kWidth;
    const float h = skyline(look, 0, u);
    for (int y = 0; y < kHeight; ++y) {
      const float v = (static_cast<float>(y) + 0.5f) / kHeight;
      Color c = mix(s.low, s.top, std::pow(v, 0.8f));
      // The far skyline, hazed towards the sky's low colour at its foot, snow on high peaks.
      Color land = mix(s.far, s.low, 0.35f * (1 - v / std::max(h, 0.01f)));
      if (look == Look::peaks && v > h - 0.04f && h > 0.36f) land = Color::rgb8(236, 240, 250);
      c = mix(c, land, under(h, y));
      c.a = 1;
      texture->set_pixel(x, y, c);
    }
  }
  t = texture;
  return t;
}

TexturePtr near_skyline(Look look) {
  static std::map<int, TexturePtr> cache;
  TexturePtr& t = cache[static_cast<int>(look)];
  if (t) return t;
  const Sky s = sky_of(look);
  auto texture = std::make_shared<Texture>(kWidth, kHeight, Color::clear(), "nearskyline");
  for (int x = 0; x < kWidth; ++x) {
    const float u = (static_cast<float>(x) + 0.5f) / kWidth;
    // Painted for the lower half of the backdrop, which its quad covers.
    float h = skyline(look, 1, u) * 2;
    // Meadow hills carry round trees along their crests.
    if (look == Look::meadow) {
      const float tree = std::fmod(u * 24, 1.0f) - 0.5f;
      if (static_cast<int>(u * 24) % 3 != 1)
        h += 0.035f * std::sqrt(std::max(0.0f, 0.25f - tree * tree)) * 2;
    }
    for (int y = 0; y < kHeight; ++y) {
      const float v = (static_cast<float>(y) + 0.5f) / kHeight;
      const float a = under(h, y);
      if (a <= 0) continue;
      // Lit along the top, darker towards the foot; canyon rock in strata.
      float shade = 0.8f + 0.3f * v / std::max(h, 0.01f);
      if (look == Look::canyon) shade *= 0.92f + 0.08f * std::sin(v * 70);
      Color c = s.near * shade;
      if (look == Look::peaks && v > h - 0.06f && h > 0.48f) c = Color::rgb8(240, 244, 252);
      texture->set_pixel(x, y, c.with_alpha(a));
    }
  }
  t = texture;
  return t;
}

}  // namespace art

void Parallax::every_frame() {
  if (!camera) return;
  auto* quad = object().get_component<MeshRenderer>();
  if (!quad) return;
  const float x = camera->placement().position().x;
  quad->material().texture_offset.x = std::fmod(x * rate, 1.0f);
}

}  // namespace pa::tiltball
