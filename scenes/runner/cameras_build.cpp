// The intro camera roll over the hero's shoulder, the chase camera, and the world around the
// road: sun, sky, fog and the sign at the start.
#include "engine/audio/audio_listener.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_system.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/world.h"
#include "game/common/Selfdestroy.h"
#include "game/common/vocabulary.h"
#include "game/runner/hero/Coin.h"
#include "game/runner/hero/Playercntl.h"
#include "game/runner/hero/csSmoothFollow.h"
#include "game/runner/world/Riverlook.h"
#include "game/runner/world/Scenery.h"
#include "scenes/runner/runner_build.h"

namespace pa::runner {
namespace {

Camera& add_camera(SceneObject& o) {
  auto& camera = o.add_component<Camera>();
  camera.field_of_view = 60;
  camera.far_plane = 400;
  camera.background = colour::sky;
  o.add_component<AudioListener>();
  return camera;
}

// Far hills: broad low rounds on both sides of the road, in two rows.
MeshPtr far_hills() {
  MeshBuilder b;
  for (int row = 0; row < 2; ++row) {
    for (int i = 0; i < 9; ++i) {
      const float side = i % 2 == 0 ? -1.0f : 1.0f;
      const float x = side * (40 + static_cast<float>(i) * 14 + static_cast<float>(row) * 20);
      const float h = 14 + static_cast<float>((i * 7 + row * 3) % 5) * 5;
      b.color(row == 0 ? Color::rgb8(96, 150, 84) : Color::rgb8(110, 150, 120))
          .at({x, 0, static_cast<float>(row) * 40 + static_cast<float>(i % 3) * 8})
          .ellipsoid({26 + h * 0.6f, h, 18}, 14);
    }
  }
  return b.build("far hills");
}

// Far woods: rows of dark firs beside the road.
MeshPtr far_woods() {
  MeshBuilder b;
  const Vec2 fir[] = {{0, 0},    {2.6f, 0.5f}, {1.8f, 3}, {2.2f, 3.2f},
                      {1.2f, 6}, {1.6f, 6.2f}, {0, 10}};
  for (int i = 0; i < 26; ++i) {
    const float side = i % 2 == 0 ? -1.0f : 1.0f;
    const float x = side * (24 + static_cast<float>((i * 37) % 90));
    const float scale = 1.2f + static_cast<float>((i * 13) % 7) * 0.25f;
    b.color(i % 3 == 0 ? Color::rgb8(40, 90, 50) : Color::rgb8(52, 104, 58))
        .at({x, 0, static_cast<float>((i * 29) % 50)}, {}, Vec3::one() * scale)
        .lathe(fir, 8, 50);
  }
  return b.build("far woods");
}

}  // namespace

void build_scenery(World& w, Hero& hero, SceneObject& rollcam, SceneObject& mcam) {
  static const MeshPtr hills = far_hills();
  static const MeshPtr woods = far_woods();
  SceneObject& scenery = w.create_object("scenery");
  SceneObject& hill_row = group(w, scenery, "farhills", {0, -40, 0});
  shaped(w, hill_row, "mesh", hills, {});
  SceneObject& wood_row = group(w, scenery, "farwoods", {0, -40, 0});
  shaped(w, wood_row, "mesh", woods, {});
  auto& look = scenery.add_component<Scenery>();
  look.hero = hero.root;
  look.sun = w.find("sun");
  look.hills = hill_row;
  look.woods = wood_row;
  look.cameras[0] = rollcam;
  look.cameras[1] = mcam;
  look.horizon_ahead = 120;
  look.moods = {{
      {0, colour::sky, Color::rgb8(132, 146, 170), Color::rgb8(92, 100, 76),
       Color::rgb8(255, 246, 225), 1.1f},
      {300, Color::rgb8(158, 198, 232), Color::rgb8(128, 142, 168), Color::rgb8(88, 100, 74),
       Color::rgb8(255, 242, 215), 1.05f},
      {540, Color::rgb8(168, 188, 214), Color::rgb8(116, 126, 150), Color::rgb8(76, 90, 68),
       Color::rgb8(255, 228, 190), 1.0f},
      {720, Color::rgb8(232, 158, 122), Color::rgb8(120, 100, 122), Color::rgb8(72, 60, 62),
       Color::rgb8(255, 170, 110), 0.85f},
  }};
}

void build_cameras(World& w, Hero& hero) {
  Playercntl& p = *hero.control;
  // The home view shows the whole hero from behind his right shoulder, a little above the
  // middle of the screen; the roll pulls back from there and rises, and at z -9 the ride begins.
  SceneObject& rollcamobj = w.create_object("rollcamobj");
  rollcamobj.placement().set_position({2.4f, 3.4f, -7.2f});
  SceneObject& rollcam = group(w, rollcamobj, "rollcam", {}, {20, -18, 0});
  add_camera(rollcam);

  SceneObject& mcam = w.create_object("mcam");
  mcam.set_tag(std::string(tag::MainCamera));
  mcam.placement().set_position({0, 5.4f, -8.5f});
  add_camera(mcam);
  auto& follow = mcam.add_component<csSmoothFollow>();
  follow.target = hero.root;
  follow.lookingat = descendant(*hero.root, "camlookat");
  // High and well back: the lane ahead and a rider closing in at the side stay in view.
  follow.TargetDistance = 8.5f;
  follow.height = 5.4f;
  // A plunge into the river splashes, and under the water the camera sees the river's depths.
  auto& river = mcam.add_component<Riverlook>();
  river.hero = hero.root;
  build_river_lens(w, mcam, river);
  mcam.set_active(false);

  p.rollcamobj = rollcamobj;
  p.rollcam = rollcam;
  p.mcam = mcam;
  build_scenery(w, hero, rollcam, mcam);
}

void build_environment(World& w) {
  RenderSettings& settings = render().settings();
  settings.clear_color = colour::sky;
  // Sky light from above, the grass's bounce from below, a cool rim that parts the riders from
  // the road.
  settings.ambient = Color::rgb8(132, 146, 170);
  settings.ground_ambient = Color::rgb8(92, 100, 76);
  settings.rim = Color::rgb8(120, 130, 150);
  settings.fog = {.enabled = true, .color = colour::sky, .start = 70, .end = 190};

  SceneObject& sun = w.create_object("sun");
  sun.placement().set_euler_angles({50, -30, 0});
  auto& light = sun.add_component<Light>();
  light.color = Color::rgb8(255, 246, 225);
  light.intensity = 1.1f;

  // The start sign: a wooden board on two posts by the road ahead, left of the hero on the
  // home view and clear of the title and the buttons on every screen shape, with the stored
  // coin count painted on it beside a gold coin.
  static const MeshPtr board = [] {
    MeshBuilder b;
    b.color(colour::wood * 0.8f);
    for (float x : {-1.4f, 1.4f})
      b.at({x, 0.75f, 0.08f}).rounded_box({0.16f, 1.5f, 0.16f}, 0.04f, 1);
    b.color(colour::wood).at({0, 1.55f, 0}).bevelled_box({3.6f, 1.1f, 0.14f}, 0.05f);
    b.color(colour::wood * 0.6f).at({0, 1.55f, 0.02f}).bevelled_box({3.75f, 1.25f, 0.1f}, 0.04f);
    const Vec2 coin[] = {{0, -0.05f}, {0.34f, -0.05f}, {0.36f, 0}, {0.34f, 0.05f}, {0, 0.05f}};
    b.color(colour::gold).at({-1.2f, 1.55f, -0.1f}, {90, 0, 0}).lathe(coin, 20, 40);
    b.bake_occlusion({.rays = 12, .reach = 0.3f, .strength = 0.5f, .ground = 0.0f});
    return b.build("coinboard");
  }();
  SceneObject& post = w.create_object("coinsignpost");
  post.placement().set_position({-7.2f, 0, 15});
  post.placement().set_euler_angles({0, -23, 0});
  shaped(w, post, "board", board, {});
  SceneObject& sign = group(w, post, "coinsign", {0.3f, 1.55f, -0.09f});
  auto& text = sign.add_component<TextMesh>("coin=0");
  text.color = Color::rgb8(255, 236, 170);
  text.character_size = 0.1f;
  text.font_size = 60;
  text.bold = true;
  sign.add_component<Coin>();

  // A burst of confetti from both sides of the start line as the ride begins, blended (added
  // gold turns white on the sky): small crisp flakes thrown up and out from the road's edges,
  // gone before the chase camera rides past, so none flies at the lens.
  static const TexturePtr flake = textures::circle(Color::white(), 16, 0.15f);
  SceneObject& confetti = w.create_object("startconfetti");
  confetti.placement().set_position({0, 0, 12});
  for (float side : {-1.0f, 1.0f}) {
    SceneObject& cannon = group(w, confetti, side < 0 ? "left" : "right", {side * 6.5f, 0.3f, 0},
                                {-70, side * 25, 0});
    auto& burst =
        cannon.add_component<ParticleSystem>(ParticleSettings{.duration = 3,
                                                              .looping = false,
                                                              .lifetime = {0.6f, 0.9f},
                                                              .start_speed = {5, 8},
                                                              .start_size = {0.07f, 0.12f},
                                                              .start_color = colour::gold,
                                                              .end_color = Color{1, 1, 1, 0},
                                                              .gravity_modifier = 0.8f,
                                                              .cone_angle = 20,
                                                              .radius = 0.3f,
                                                              .texture = flake,
                                                              .blend = BlendMode::alpha});
    burst.set_emission_rate(0);
    burst.add_burst({.time = 0.1f, .count = 40});
  }
  confetti.add_component<Selfdestroy>();
}

}  // namespace pa::runner
