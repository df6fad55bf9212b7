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
    b.at({0, 1.3f, 0.02f}).ellipsoid({0.3f, 0.33f, 0.62f}, 12);
    b.at({0, 1.32f, 0.46f}, {-12, 0, 0}).ellipsoid({0.29f, 0.36f, 0.34f}, 10);
    b.at({0, 1.36f, -0.5f}).ellipsoid({0.31f, 0.34f, 0.36f}, 10);
    // The caparison over the chest, with a gold hem.
    b.color(cloth).at({0, 1.24f, 0.56f}, {-8, 0, 0}).rounded_box({0.68f, 0.46f, 0.42f}, 0.16f, 1);
    b.color(kTrim).at({0, 1.02f, 0.58f}, {-8, 0, 0}).rounded_box({0.7f, 0.06f, 0.44f}, 0.03f, 1);
    b.bake_occlusion(soft(0.35f));
    return b.build("horse body");
  });
}

MeshPtr horse_leg() {
  return kept("horse_leg", colour::horse, [] {
    MeshBuilder b;
    b.color(colour::horse);
    b.at({0, -0.14f, 0}).ellipsoid({0.12f, 0.22f, 0.14f}, 10);
    b.at({}).capsule({0, -0.12f, 0}, {0, -0.55f, 0.03f}, 0.08f, 8);
    b.capsule({0, -0.55f, 0.03f}, {0, -0.9f, 0}, 0.052f, 8);
    b.at({0, -0.9f, 0.01f}).ellipsoid({0.068f, 0.06f, 0.07f}, 8);
    const Vec2 hoof[] = {{0, -1.05f}, {0.085f, -1.05f}, {0.074f, -0.95f}, {0, -0.93f}};
    b.color(kHoof).at({0, 0, 0.015f}).lathe(hoof, 10, 40);
    b.bake_occlusion({.rays = 12, .reach = 0.2f, .strength = 0.5f, .ground = -1.05f});
    return b.build("horse leg");
  });
}

MeshPtr horse_leg_folded() {
  return kept("horse_leg_folded", colour::horse, [] {
    MeshBuilder b;
    b.color(colour::horse);
    b.at({0, -0.14f, 0}).ellipsoid({0.12f, 0.22f, 0.14f}, 10);
    // The forearm down to the knee, the cannon folded back under it.
    const Vec3 knee{0, -0.5f, 0.06f}, fetlock{0, -0.62f, -0.26f};
    b.at({}).capsule({0, -0.12f, 0}, knee, 0.08f, 8);
    b.at(knee).ellipsoid({0.07f, 0.07f, 0.075f}, 8);
    b.at({}).capsule(knee, fetlock, 0.052f, 8);
    b.at(fetlock).ellipsoid({0.062f, 0.06f, 0.066f}, 8);
    // The hoof turned up behind, its sole to the back.
    const Vec2 hoof[] = {{0, -0.15f}, {0.085f, -0.15f}, {0.074f, -0.05f}, {0, -0.03f}};
    b.color(kHoof).at(fetlock + Vec3{0, 0.02f, 0}, {-100, 0, 0}).lathe(hoof, 10, 40);
    b.bake_occlusion({.rays = 12, .reach = 0.2f, .strength = 0.5f, .ground = std::nullopt});
    return b.build("horse leg folded");
  });
}

MeshPtr horse_neck_and_head() {
  return kept("horse_neck", colour::horse, [] {
    MeshBuilder b;
    b.color(colour::horse);
    const Vec3 neck[] = {{0, -0.08f, -0.04f}, {0, 0.35f, 0}, {0, 0.74f, 0.06f}};
    const float neck_widths[] = {1.0f, 0.82f, 0.66f};
    b.sweep(neck, ellipse(0.2f, 0.15f, 10), neck_widths, 70);
    const Vec3 head[] = {{0, 0.84f, -0.1f}, {0, 0.77f, 0.2f}, {0, 0.62f, 0.47f}};
    const float head_widths[] = {1.0f, 0.92f, 0.72f};
    b.sweep(head, ellipse(0.12f, 0.15f, 10), head_widths, 70);
    b.at({0, 0.62f, 0.47f}).ellipsoid({0.09f, 0.1f, 0.09f}, 8);  // the muzzle's round end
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
    b.color(suit).at({0, 0.38f, 0}).rounded_box({0.5f, 0.6f, 0.3f}, 0.13f, 1);
    b.at({0, 0.5f, 0.01f}).rounded_box({0.56f, 0.26f, 0.32f}, 0.12f, 1);  // the chest fills out
    b.color(suit * 1.25f);
    for (float x : {-0.26f, 0.26f}) b.at({x, 0.63f, 0}).ellipsoid({0.14f, 0.1f, 0.15f}, 8);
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
    b.color(colour::skin).at({0, -0.02f, 0.01f}).ellipsoid({0.18f, 0.2f, 0.19f}, 10);
    const Vec2 dome[] = {{0, 0.25f},      {0.11f, 0.235f}, {0.19f, 0.18f},
                         {0.228f, 0.07f}, {0.235f, 0.0f},  {0.22f, -0.03f}};
    b.color(helmet).at({0, 0, -0.01f}).lathe(dome, 12, 45);
    b.at({0, -0.07f, -0.07f}).ellipsoid({0.2f, 0.15f, 0.15f}, 10);  // the guard over the nape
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

namespace {

// A horn curving out to one side (`side` -1 or 1) and up, tapering to a point.
void horn(MeshBuilder& b, float side, Vec3 root, float length) {
  const Vec3 path[] = {root, root + Vec3{side * length * 0.45f, length * 0.15f, 0},
                       root + Vec3{side * length * 0.75f, length * 0.55f, -length * 0.1f},
                       root + Vec3{side * length * 0.7f, length, -length * 0.2f}};
  const float widths[] = {1.0f, 0.8f, 0.5f, 0.08f};
  b.sweep(path, ellipse(length * 0.14f, length * 0.14f, 8), widths, 60);
}

// A cone of spikes: a point of `length` from `at` along `dir`.
void spike(MeshBuilder& b, Vec3 at, Vec3 dir, float length, float radius) {
  const Vec2 cone[] = {{0, 0}, {radius, 0}, {0, length}};
  b.pose({at, Quat::from_to(Vec3::up(), dir), Vec3::one()}).lathe(cone, 8, 60);
}

}  // namespace

MeshPtr brute_body(Color cloth) {
  return kept("brute_body", cloth, [cloth] {
    MeshBuilder b;
    b.color(cloth).at({0, 1.3f, -0.02f}, {10, 0, 0}).rounded_box({0.74f, 0.84f, 0.46f}, 0.2f, 2);
    b.at({0, 1.12f, 0.1f}).ellipsoid({0.34f, 0.3f, 0.28f}, 12);
    b.color(kLeather).at({0, 0.92f, 0.02f}).rounded_box({0.66f, 0.14f, 0.44f}, 0.06f, 1);
    b.color(colour::metal * 0.7f);
    for (float x : {-0.42f, 0.42f}) {
      b.at({x, 1.66f, 0}).ellipsoid({0.2f, 0.13f, 0.22f}, 10);
      spike(b, {x * 1.1f, 1.74f, 0}, Vec3{x, 1.2f, 0}.normalized(), 0.2f, 0.06f);
    }
    b.bake_occlusion(soft(0.25f));
    return b.build("brute body");
  });
}

MeshPtr brute_head() {
  return kept("brute_head", colour::skin, [] {
    MeshBuilder b;
    b.color(Color::rgb8(150, 170, 110)).ellipsoid({0.23f, 0.24f, 0.23f}, 12);
    b.at({0, -0.1f, 0.12f}).ellipsoid({0.17f, 0.12f, 0.14f}, 10);  // the jaw
    b.color(Color::rgb8(220, 40, 30));
    for (float x : {-0.08f, 0.08f}) b.at({x, 0.04f, 0.2f}).ellipsoid({0.035f, 0.03f, 0.03f}, 8);
    b.color(kEye).at({0, 0.09f, 0.19f}, {0, 0, 0}).rounded_box({0.26f, 0.04f, 0.05f}, 0.015f, 1);
    b.color(colour::snow).at({});
    for (float side : {-1.0f, 1.0f}) horn(b, side, {side * 0.16f, 0.12f, 0}, 0.32f);
    return b.build("brute head");
  });
}

MeshPtr club() {
  return kept("club", colour::wood, [] {
    const Vec2 profile[] = {{0, -0.05f},   {0.05f, -0.03f}, {0.055f, 0.4f}, {0.12f, 1.2f},
                            {0.14f, 1.5f}, {0.1f, 1.62f},   {0, 1.65f}};
    MeshBuilder b;
    b.color(colour::wood).at({}, {90, 0, 0}).lathe(profile, 10, 40);
    b.color(colour::metal);
    for (float z : {1.15f, 1.45f}) {
      for (int k = 0; k < 4; ++k) {
        float a = static_cast<float>(k) * kPi * 0.5f + z;
        Vec3 dir{std::cos(a), std::sin(a), 0};
        spike(b, Vec3{0, 0, z} + dir * 0.12f, dir, 0.12f, 0.04f);
      }
    }
    return b.build("club");
  });
}

MeshPtr helmet_horns() {
  return kept("helmet_horns", colour::snow, [] {
    MeshBuilder b;
    b.color(colour::snow);
    for (float side : {-1.0f, 1.0f}) horn(b, side, {side * 0.17f, 0, 0}, 0.3f);
    return b.build("helmet horns");
  });
}

MeshPtr mace() {
  return kept("mace", colour::metal, [] {
    MeshBuilder b;
    b.color(Color::rgb8(120, 60, 150)).ellipsoid({0.25f, 0.25f, 0.25f}, 12);
    b.color(colour::metal);
    const Vec3 dirs[] = {{1, 0, 0},        {-1, 0, 0},       {0, 1, 0},       {0, -1, 0},
                         {0, 0, 1},        {0, 0, -1},       {0.7f, 0.7f, 0}, {-0.7f, 0.7f, 0},
                         {0.7f, -0.7f, 0}, {-0.7f, -0.7f, 0}};
    for (Vec3 d : dirs) spike(b, d.normalized() * 0.2f, d.normalized(), 0.22f, 0.07f);
    return b.build("mace");
  });
}

MeshPtr bike_frame(Color paint) {
  return kept("bike_frame", paint, [paint] {
    MeshBuilder b;
    b.color(paint).at({0, 0.75f, -0.05f}).rounded_box({0.3f, 0.32f, 1.35f}, 0.12f, 2);
    b.at({0, 0.98f, 0.32f}).ellipsoid({0.22f, 0.14f, 0.3f}, 12);
    b.color(colour::tyre).at({0, 0.98f, -0.35f}).rounded_box({0.3f, 0.1f, 0.62f}, 0.05f, 1);
    b.color(colour::metal).at({});
    for (float x : {-0.08f, 0.08f}) b.capsule({x, 0.42f, 0.97f}, {x, 1.12f, 0.72f}, 0.04f, 8);
    b.capsule({-0.4f, 1.18f, 0.72f}, {0.4f, 1.18f, 0.72f}, 0.03f, 8);
    b.color(colour::tyre);
    for (float x : {-0.42f, 0.42f})
      b.capsule({x * 0.95f, 1.18f, 0.72f}, {x, 1.2f, 0.7f}, 0.045f, 8);
    b.color(colour::metal * 0.8f).capsule({0.24f, 0.62f, -0.2f}, {0.26f, 0.75f, -0.9f}, 0.07f, 10);
    b.color(paint * 0.8f)
        .at({0, 0.72f, 0.98f}, {-20, 0, 0})
        .rounded_box({0.34f, 0.06f, 0.4f}, 0.03f, 1);
    b.bake_occlusion(soft(0.2f));
    return b.build("bike frame");
  });
}

MeshPtr snow_monster() {
  return kept("snow_monster", colour::snow, [] {
    MeshBuilder b;
    b.color(colour::snow);
    b.at({0, 0.8f, 0}).ellipsoid({0.88f, 0.82f, 0.88f}, 18);
    b.at({0, 2.0f, 0}).ellipsoid({0.62f, 0.58f, 0.62f}, 16);
    b.at({0, 2.85f, 0}).ellipsoid({0.42f, 0.42f, 0.42f}, 14);
    b.color(Color::rgb8(30, 30, 36));
    for (float x : {-0.15f, 0.15f}) b.at({x, 2.95f, -0.37f}).ellipsoid({0.07f, 0.07f, 0.05f}, 8);
    for (int i = -2; i <= 2; ++i) {
      float x = static_cast<float>(i) * 0.08f;
      b.at({x, 2.72f - std::abs(x) * 0.4f, -0.39f}).ellipsoid({0.035f, 0.035f, 0.03f}, 6);
    }
    for (float y : {1.75f, 2.05f, 2.35f})
      b.at({0, y, -0.6f + std::abs(y - 2.05f) * 0.25f}).ellipsoid({0.06f, 0.06f, 0.05f}, 6);
    b.color(Color::rgb8(200, 20, 20))
        .at({0, 3.06f, -0.38f}, {0, 0, 0})
        .rounded_box({0.42f, 0.06f, 0.05f}, 0.02f, 1);
    b.color(Color::rgb8(240, 130, 30));
    const Vec2 nose[] = {{0, 0}, {0.06f, 0}, {0, 0.3f}};
    b.at({0, 2.86f, -0.4f}, {-90, 0, 0}).lathe(nose, 8, 60);
    b.bake_occlusion({.rays = 16, .reach = 0.5f, .strength = 0.45f, .ground = 0.0f});
    return b.build("snow monster");
  });
}

MeshPtr hammer() {
  return kept("hammer", colour::metal, [] {
    MeshBuilder b;
    b.color(colour::wood).capsule({0, 0, 0}, {2.1f, 0, 0}, 0.07f, 8);
    b.color(colour::metal).at({2.4f, 0, 0}).bevelled_box({0.75f, 0.75f, 1.15f}, 0.08f);
    b.color(colour::metal * 0.6f);
    for (float z : {-0.45f, 0.45f}) b.at({2.4f, 0, z}).bevelled_box({0.8f, 0.8f, 0.1f}, 0.03f);
    return b.build("hammer");
  });
}

MeshPtr car_body() {
  return kept("car_body", Color::white(), [] {
    MeshBuilder b;
    b.at({0, 0.75f, 0}).rounded_box({1.9f, 0.8f, 4}, 0.28f, 2);
    return b.build("car body");
  });
}

MeshPtr car_cabin() {
  return kept("car_cabin", Color::white(), [] {
    MeshBuilder b;
    const Color glass = Color::rgb8(70, 90, 120), frame = Color::rgb8(40, 44, 52);
    b.color(frame).at({0, 1.42f, -0.3f}).rounded_box({1.6f, 0.66f, 2}, 0.22f, 2);
    b.color(glass).at({0, 1.45f, -0.3f}).rounded_box({1.64f, 0.42f, 1.7f}, 0.16f, 1);
    b.at({0, 1.45f, -0.3f}).rounded_box({1.4f, 0.42f, 2.04f}, 0.16f, 1);
    b.color(Color::rgb8(60, 60, 66));
    for (float z : {-2.0f, 2.0f}) b.at({0, 0.5f, z}).rounded_box({1.94f, 0.22f, 0.16f}, 0.07f, 1);
    b.color(Color::rgb8(255, 240, 190));
    for (float x : {-0.65f, 0.65f}) b.at({x, 0.82f, 2.0f}).ellipsoid({0.16f, 0.1f, 0.05f}, 8);
    b.color(Color::rgb8(200, 30, 30));
    for (float x : {-0.7f, 0.7f})
      b.at({x, 0.85f, -2.0f}).rounded_box({0.3f, 0.12f, 0.05f}, 0.02f, 1);
    return b.build("car cabin");
  });
}

}  // namespace pa::runner::figures
