#include "scenes/bubbles/bubble_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "engine/core/interpolate.h"
#include "engine/render/texture.h"

namespace pa::bubbles::art {

namespace {

constexpr int kBubblePixels = 64;
constexpr float kBubbleDiameter = 54;

// Hues far apart in both hue and lightness.
constexpr std::array<Color, kBubbleColours> kColours{{
    {0.86f, 0.16f, 0.18f, 1},  // red
    {0.98f, 0.55f, 0.10f, 1},  // orange
    {0.97f, 0.88f, 0.22f, 1},  // yellow
    {0.22f, 0.74f, 0.27f, 1},  // green
    {0.20f, 0.80f, 0.86f, 1},  // cyan
    {0.20f, 0.36f, 0.90f, 1},  // blue
    {0.58f, 0.26f, 0.80f, 1},  // purple
    {0.96f, 0.50f, 0.78f, 1},  // pink
}};

// Whether (u, v), both in [-1, 1] across the bubble, lies on the colour's symbol.
bool on_symbol(int colour, float u, float v) {
  const float au = std::fabs(u), av = std::fabs(v);
  switch (colour) {
    case 1:
      return u * u + v * v < 0.07f;  // dot
    case 2:
      return std::fabs(std::sqrt(u * u + v * v) - 0.36f) < 0.08f;  // ring
    case 3:
      return v > -0.3f && v < 0.42f && au < (0.42f - v) * 0.62f;  // triangle
    case 4:
      return au < 0.3f && av < 0.3f;  // square
    case 5:
      return au + av < 0.42f;  // diamond
    case 6:
      return (au < 0.1f && av < 0.42f) || (av < 0.1f && au < 0.42f);  // plus
    case 7:
      return std::fabs(au - av) < 0.13f && au < 0.36f;  // cross
    case 8:
      return au < 0.4f && std::fabs(av - 0.17f) < 0.08f;  // two bars
    default:
      return false;
  }
}

Sprite unit_sprite(std::shared_ptr<Texture> texture, Vec2 pivot = {0.5f, 0.5f}) {
  const auto size = static_cast<float>(texture->width());
  return Sprite::from_texture(std::move(texture), size, pivot);
}

}  // namespace

Sprite bubble(int colour) {
  const Color base = kColours[static_cast<size_t>(std::clamp(colour, 1, kBubbleColours) - 1)];
  auto texture = std::make_shared<Texture>(kBubblePixels, kBubblePixels, Color::clear(),
                                           "bubble" + std::to_string(colour));
  const float half = kBubblePixels / 2.0f;
  for (int py = 0; py < kBubblePixels; ++py) {
    for (int px = 0; px < kBubblePixels; ++px) {
      const float u = (static_cast<float>(px) + 0.5f - half) / half;
      const float v = (static_cast<float>(py) + 0.5f - half) / half;
      const float d = std::sqrt(u * u + v * v);
      if (d > 1) continue;
      // Lit from the upper left, darker towards the rim, with a small highlight.
      const float nz = std::sqrt(std::max(0.0f, 1 - d * d));
      const float light =
          std::clamp(0.55f + 0.45f * (-0.45f * u + 0.55f * v + 0.7f * nz), 0.f, 1.2f);
      Color c = base * light;
      if (on_symbol(colour, u, v)) c = lerp(c, Color{0.15f, 0.12f, 0.18f, 1}, 0.35f);
      const float hx = u + 0.38f, hy = v - 0.42f;
      const float highlight = std::max(0.0f, 1 - (hx * hx + hy * hy) / 0.05f);
      c = {std::min(1.f, c.r + highlight * 0.6f), std::min(1.f, c.g + highlight * 0.6f),
           std::min(1.f, c.b + highlight * 0.6f), 1};
      // A soft edge over the last pixel and a thin dark rim for contrast with any neighbour.
      if (d > 0.9f) c = c * 0.7f;
      c.a = std::clamp((1 - d) * half, 0.0f, 1.0f);
      texture->set_pixel(px, py, c);
    }
  }
  return Sprite::from_texture(std::move(texture), kBubblePixels / kBubbleDiameter);
}

Sprite plain(Color colour) { return unit_sprite(textures::solid(colour, 4)); }

Sprite blend(Color bottom, Color top, Vec2 pivot) {
  return unit_sprite(textures::gradient(bottom, top, true, 64, 64), pivot);
}

namespace {

// Coverage of a shape edge `d` pixels inside it (negative outside): one pixel of smoothing.
float edge(float d) { return clamp01(d + 0.5f); }

// A steel shade across a tube: dark at both sides, a bright streak left of the middle.
float steel(float across) {
  const float streak = std::max(0.0f, 1 - std::fabs(across + 0.4f) * 3.5f);
  return 0.55f + 0.35f * (1 - across * across) + 0.3f * streak;
}

}  // namespace

Sprite barrel() {
  constexpr int kWidth = 48, kHeight = 128;
  auto texture = std::make_shared<Texture>(kWidth, kHeight, Color::clear(), "barrel");
  const Color metal{0.56f, 0.61f, 0.7f, 1}, band{0.34f, 0.37f, 0.44f, 1};
  for (int y = 0; y < kHeight; ++y) {
    const float v = (static_cast<float>(y) + 0.5f) / kHeight;
    // Wide at the breech, narrower along the tube, flared at the muzzle.
    float half = 0.78f - 0.18f * v;
    if (v > 0.86f) half = 0.74f;
    half *= kWidth / 2.0f;
    for (int x = 0; x < kWidth; ++x) {
      const float px = static_cast<float>(x) + 0.5f - kWidth / 2.0f;
      const float cover = edge(half - std::fabs(px));
      if (cover <= 0) continue;
      const float across = px / half;
      const bool banded = (v > 0.2f && v < 0.26f) || (v > 0.55f && v < 0.6f) || v > 0.86f;
      Color c = (banded ? band : metal) * steel(across);
      if (v > 0.97f) c = c * 0.6f;  // the muzzle's dark mouth
      texture->set_pixel(x, y, c.with_alpha(cover));
    }
  }
  return unit_sprite(std::move(texture), {0.5f, 0});
}

Sprite cannon_body() {
  constexpr int kWidth = 128, kHeight = 96;
  auto texture = std::make_shared<Texture>(kWidth, kHeight, Color::clear(), "cannonbody");
  const Color steel_dark{0.3f, 0.34f, 0.44f, 1}, steel_light{0.52f, 0.58f, 0.7f, 1};
  const Color plate{0.22f, 0.25f, 0.34f, 1}, rivet{0.75f, 0.78f, 0.85f, 1};
  const float cx = kWidth / 2.0f, cy = kHeight * 0.58f, r = kWidth * 0.36f;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
      Color c = Color::clear();
      // The base plate: a rounded slab across the bottom.
      const float plate_d = std::min({py - 4, kHeight * 0.34f - py, px - 4, kWidth - 4 - px});
      if (plate_d > -0.5f) c = (plate * (0.8f + 0.4f * py / kHeight)).with_alpha(edge(plate_d));
      // The dome: lit from the upper left, with a darker rim ring.
      const float dx = px - cx, dy = py - cy, d = std::sqrt(dx * dx + dy * dy);
      if (d < r + 0.5f) {
        const float light = clamp01(0.6f - 0.5f * (dx + (-dy)) / r * -0.5f + 0.25f * (1 - d / r));
        Color dome = d > r * 0.82f ? steel_dark : lerp(steel_dark, steel_light, light);
        const float a = edge(r - d);
        c = lerp(c, dome, a).with_alpha(std::max(c.a, a));
      }
      // Rivets round the rim.
      for (int k = 0; k < 8; ++k) {
        const float ang = kPi * static_cast<float>(k) / 7;
        const float rx = cx + std::cos(ang) * r * 0.91f, ry = cy + std::sin(ang) * r * 0.91f;
        const float rd = std::hypot(px - rx, py - ry);
        if (rd < 3.5f) c = lerp(c, rivet * (1.1f - rd / 5), edge(3 - rd)).with_alpha(1);
      }
      texture->set_pixel(x, y, c);
    }
  }
  return unit_sprite(std::move(texture), {0.5f, 0.58f});
}

Color colour_of(int colour) {
  return kColours[static_cast<size_t>(std::clamp(colour, 1, kBubbleColours) - 1)];
}

Sprite disc(Color colour) { return unit_sprite(textures::circle(colour, 32, 0.15f)); }

Sprite hazard_stripes() {
  constexpr int kWidth = 512, kHeight = 16, kPeriod = 32;
  auto texture = std::make_shared<Texture>(kWidth, kHeight, Color::clear(), "hazard");
  const Color yellow{0.95f, 0.76f, 0.12f, 1}, black{0.10f, 0.10f, 0.12f, 1};
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const bool stripe = ((x + y) % kPeriod) < kPeriod / 2;  // leaning 45 degrees
      // Darker along the lower and upper rows, like a bevelled steel strip.
      const float edge = (y == 0 || y == kHeight - 1) ? 0.6f : 1.0f;
      texture->set_pixel(x, y, (stripe ? yellow : black) * edge);
    }
  }
  return unit_sprite(std::move(texture), {0.5f, 0});
}

Sprite piston() {
  constexpr int kSize = 32;
  auto texture = std::make_shared<Texture>(kSize, kSize, Color::clear(), "piston");
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const float across = (static_cast<float>(x) + 0.5f) / (kSize / 2.0f) - 1;
      // A bright streak left of the middle, dark at both sides.
      const float streak = std::max(0.0f, 1 - std::fabs(across + 0.35f) * 4);
      const float shade = 0.75f - 0.45f * across * across + 0.35f * streak;
      texture->set_pixel(x, y, Color{0.70f, 0.74f, 0.80f, 1} * shade);
    }
  }
  return unit_sprite(std::move(texture), {0.5f, 0});
}

}  // namespace pa::bubbles::art
