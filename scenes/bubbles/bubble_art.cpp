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

Sprite barrel() {
  constexpr int kSize = 32;
  auto texture = std::make_shared<Texture>(kSize, kSize, Color::clear(), "barrel");
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Rounded across like a tube, with a darker muzzle ring at the top.
      const float across = std::fabs((static_cast<float>(x) + 0.5f) / (kSize / 2.0f) - 1);
      const float shade = (0.9f - 0.5f * across * across) * (y >= kSize - 4 ? 0.65f : 1.0f);
      texture->set_pixel(x, y, Color{0.58f, 0.63f, 0.72f, 1} * shade);
    }
  }
  return unit_sprite(std::move(texture), {0.5f, 0});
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
