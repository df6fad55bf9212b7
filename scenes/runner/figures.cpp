#include "scenes/runner/figures.h"

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/render/mesh_builder.h"
#include "scenes/runner/runner_build.h"

namespace pa::runner::figures {
namespace {

// Made once per name and colour for the process: baking occlusion costs a few milliseconds.
MeshPtr kept(const std::string& name, Color color, const std::function<MeshPtr()>& make) {
  static std::map<std::string, MeshPtr> cache;
  const std::string key = name + "/" + std::to_string(Rgba8::from(color).r) + "," +
                          std::to_string(Rgba8::from(color).g) + "," +
                          std::to_string(Rgba8::from(color).b);
  MeshPtr& mesh = cache[key];
  if (!mesh) mesh = make();
  return mesh;
}

/// An ellipse of `rx` by `ry` in `points` steps, for sweeps.
std::vector<Vec2> ellipse(float rx, float ry, int points = 10) {
  std::vector<Vec2> out;
  for (int i = 0; i < points; ++i) {
    float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(points);
    out.push_back({std::cos(a) * rx, std::sin(a) * ry});
  }
  return out;
}

constexpr Color kHoof = Color::rgb8(44, 38, 34);
constexpr Color kMane = Color::rgb8(40, 30, 26);
constexpr Color kLeather = Color::rgb8(92, 60, 38);
constexpr Color kTrim = Color::rgb8(236, 190, 70);
constexpr Color kEye = Color::rgb8(24, 20, 20);

OcclusionBake soft(float reach) {
  return {.rays = 16, .reach = reach, .strength = 0.55f, .ground = std::nullopt};
}

}  // namespace

MeshPtr horse_body(Color cloth) {
  return kept("horse_body", cloth, [cloth] {
    MeshBuilder b;
    b.color(colour::horse);
    b.at({0, 1.3f, 0.02f}).ellipsoid({0.3f, 0.33f, 0.62f}, 16);
    b.at({0, 1.32f, 0.46f}, {-12, 0, 0}).ellipsoid({0.29f, 0.36f, 0.34f}, 14);
    b.at({0, 1.36f, -0.5f}).ellipsoid({0.31f, 0.34f, 0.36f}, 14);
    // The caparison over the chest, with a gold hem.
    b.color(cloth).at({0, 1.24f, 0.56f}, {-8, 0, 0}).rounded_box({0.68f, 0.46f, 0.42f}, 0.16f, 2);
    b.color(kTrim).at({0, 1.02f, 0.58f}, {-8, 0, 0}).rounded_box({0.7f, 0.06f, 0.44f}, 0.03f, 1);
    b.bake_occlusion(soft(0.35f));
    return b.build("horse body");
  });
}

MeshPtr horse_leg() {
  return kept("horse_leg", colour::horse, [] {
    MeshBuilder b;
    b.color(colour::horse);
    b.at({0, -0.14f, 0}).ellipsoid({0.12f, 0.22f, 0.14f}, 12);
    b.at({}).capsule({0, -0.12f, 0}, {0, -0.55f, 0.03f}, 0.08f, 10);
    b.capsule({0, -0.55f, 0.03f}, {0, -0.9f, 0}, 0.052f, 10);
    b.at({0, -0.9f, 0.01f}).ellipsoid({0.068f, 0.06f, 0.07f}, 10);
    const Vec2 hoof[] = {{0, -1.05f}, {0.085f, -1.05f}, {0.074f, -0.95f}, {0, -0.93f}};
    b.color(kHoof).at({0, 0, 0.015f}).lathe(hoof, 12, 40);
    b.bake_occlusion({.rays = 12, .reach = 0.2f, .strength = 0.5f, .ground = -1.05f});
    return b.build("horse leg");
  });
}

MeshPtr horse_neck_and_head() {
  return kept("horse_neck", colour::horse, [] {
    MeshBuilder b;
    b.color(colour::horse);
    const Vec3 neck[] = {{0, -0.08f, -0.04f}, {0, 0.35f, 0}, {0, 0.74f, 0.06f}};
    const float neck_widths[] = {1.0f, 0.82f, 0.66f};
    b.sweep(neck, ellipse(0.2f, 0.15f, 12), neck_widths, 70);
    const Vec3 head[] = {{0, 0.84f, -0.1f}, {0, 0.77f, 0.2f}, {0, 0.62f, 0.47f}};
    const float head_widths[] = {1.0f, 0.92f, 0.72f};
    b.sweep(head, ellipse(0.12f, 0.15f, 12), head_widths, 70);
    b.at({0, 0.62f, 0.47f}).ellipsoid({0.09f, 0.1f, 0.09f}, 10);  // the muzzle's round end
    b.color(colour::snow).at({0, 0.79f, 0.25f}, {18, 0, 0}).ellipsoid({0.045f, 0.03f, 0.17f}, 8);
    b.color(kEye);
    for (float x : {-0.11f, 0.11f}) {
      b.at({x, 0.8f, 0.12f}).ellipsoid({0.025f, 0.035f, 0.035f}, 8);
      b.at({x * 0.4f, 0.6f, 0.54f}).ellipsoid({0.02f, 0.02f, 0.02f}, 6);
    }
    b.color(colour::horse);
    const Vec2 ear[] = {{0, 0}, {0.045f, 0.02f}, {0.03f, 0.1f}, {0, 0.16f}};
    for (float x : {-0.07f, 0.07f}) b.at({x, 0.9f, -0.06f}, {-10, 0, x * 120}).lathe(ear, 8, 60);
    b.bake_occlusion(soft(0.25f));
    return b.build("horse neck");
  });
}

MeshPtr horse_tail() {
  return kept("horse_tail", kMane, [] {
    const Vec3 path[] = {{0, 0, 0}, {0, -0.08f, -0.2f}, {0, -0.4f, -0.32f}, {0, -0.78f, -0.28f}};
    const float widths[] = {0.8f, 1.3f, 1.25f, 0.4f};
    return MeshBuilder()
        .color(kMane)
        .sweep(path, ellipse(0.07f, 0.09f, 8), widths, 60)
        .build("horse tail");
  });
}

MeshPtr horse_mane() {
  return kept("horse_mane", kMane, [] {
    const Vec3 path[] = {{0, 0.05f, -0.2f}, {0, 0.3f, 0}, {0, 0.55f, 0.2f}, {0, 0.7f, 0.32f}};
    const float widths[] = {0.6f, 1.0f, 1.0f, 0.6f};
    return MeshBuilder()
        .color(kMane)
        .sweep(path, ellipse(0.1f, 0.035f, 8), widths, 60)
        .build("horse mane");
  });
}

MeshPtr torso(Color suit) {
  return kept("torso", suit, [suit] {
    MeshBuilder b;
    b.color(suit).at({0, 0.38f, 0}).rounded_box({0.5f, 0.6f, 0.3f}, 0.13f, 2);
    b.at({0, 0.5f, 0.01f}).rounded_box({0.56f, 0.26f, 0.32f}, 0.12f, 2);  // the chest fills out
    b.color(suit * 1.25f);
    for (float x : {-0.26f, 0.26f}) b.at({x, 0.63f, 0}).ellipsoid({0.14f, 0.1f, 0.15f}, 10);
    b.color(kLeather).at({0, 0.08f, 0}).rounded_box({0.52f, 0.1f, 0.33f}, 0.04f, 1);
    b.color(kTrim).at({0, 0.08f, 0.165f}).rounded_box({0.1f, 0.08f, 0.03f}, 0.01f, 1);
    b.color(colour::skin).at({}).capsule({0, 0.64f, 0}, {0, 0.76f, 0}, 0.075f, 8);
    b.bake_occlusion(soft(0.2f));
    return b.build("torso");
  });
}

MeshPtr head(Color helmet) {
  return kept("head", helmet, [helmet] {
    MeshBuilder b;
    b.color(colour::skin).at({0, -0.02f, 0.01f}).ellipsoid({0.18f, 0.2f, 0.19f}, 12);
    const Vec2 dome[] = {{0, 0.25f},      {0.11f, 0.235f}, {0.19f, 0.18f},
                         {0.228f, 0.07f}, {0.235f, 0.0f},  {0.22f, -0.03f}};
    b.color(helmet).at({0, 0, -0.01f}).lathe(dome, 16, 45);
    b.at({0, -0.07f, -0.07f}).ellipsoid({0.2f, 0.15f, 0.15f}, 12);  // the guard over the nape
    b.color(colour::tyre).at({0, 0.0f, 0.19f}).rounded_box({0.3f, 0.08f, 0.07f}, 0.03f, 1);
    b.color(kTrim).at({0, 0.25f, -0.02f}).rounded_box({0.05f, 0.08f, 0.34f}, 0.02f, 1);
    b.bake_occlusion(soft(0.15f));
    return b.build("head");
  });
}

MeshPtr cape(Color cloth) {
  return kept("cape", cloth, [cloth] {
    MeshBuilder b;
    // Three pleats side by side, each turned a little, so the cloth folds as it falls.
    const Vec3 path[] = {{0, 0, 0}, {0, -0.3f, -0.04f}, {0, -0.58f, -0.1f}, {0, -0.82f, -0.18f}};
    const float widths[] = {0.8f, 1.0f, 1.12f, 1.25f};
    const Vec2 pleat[] = {{-0.02f, -0.1f}, {0.02f, -0.1f}, {0.02f, 0.1f}, {-0.02f, 0.1f}};
    for (int i = -1; i <= 1; ++i) {
      const float x = static_cast<float>(i) * 0.16f;
      b.color(i == 0 ? cloth : cloth * 0.85f)
          .at({x, 0, i == 0 ? -0.02f : 0.0f}, {0, static_cast<float>(i) * -22, 0})
          .sweep(path, pleat, widths, 40);
    }
    b.color(kTrim).at({}).capsule({-0.23f, 0.02f, 0.03f}, {0.23f, 0.02f, 0.03f}, 0.04f, 8);
    return b.build("cape");
  });
}

MeshPtr sword(Color blade) {
  return kept("sword", blade, [blade] {
    MeshBuilder b;
    b.color(kLeather).capsule({0, 0, -0.13f}, {0, 0, 0.05f}, 0.028f, 8);
    b.color(kTrim).at({0, 0, -0.16f}).ellipsoid({0.045f, 0.045f, 0.045f}, 8);
    b.at({0, 0, 0.08f}).rounded_box({0.3f, 0.05f, 0.06f}, 0.02f, 1);
    const Vec3 path[] = {{0, 0, 0.1f}, {0, 0, 0.95f}, {0, 0, 1.2f}};
    const float widths[] = {1.0f, 0.85f, 0.05f};
    const Vec2 diamond[] = {{0.045f, 0}, {0, 0.013f}, {-0.045f, 0}, {0, -0.013f}};
    b.color(blade).at({}).sweep(path, diamond, widths, 20);
    return b.build("sword");
  });
}

}  // namespace pa::runner::figures
