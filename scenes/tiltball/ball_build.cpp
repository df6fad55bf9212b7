// The ball with its direction sprites, and the camera that follows it: orthographic, looking
// down the y axis, framing the same square of level on any window shape.
#include <cmath>
#include <memory>
#include <string>
#include <tuple>

#include "engine/audio/audio_listener.h"
#include "engine/core/interpolate.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "game/common/vocabulary.h"
#include "game/tiltball/Follow_Targetmy.h"
#include "game/tiltball/Tiltballcntl.h"
#include "scenes/common/parts.h"
#include "scenes/tiltball/backdrop_art.h"
#include "scenes/tiltball/backdrop_fit.h"
#include "scenes/tiltball/level_art.h"
#include "scenes/tiltball/level_scene_build.h"
#include "scenes/tiltball/view_fit.h"

namespace pa::tiltball {
namespace {

constexpr Color kSky = Color::rgb8(126, 184, 232);
/// The square of level always in view, in world units.
constexpr float kView = 15;

SceneObject& backdrop(World& w, SceneObject& cam, std::string name, Look look) {
  // Beyond everything the camera draws, facing it: the sky, grown with the window's shape, and
  // in front of it the far and the near skyline, each drifting at its own rate as the camera
  // moves. Opaque, so the depth test fills each pixel once, nearest first.
  Camera* camera = cam.get_component<Camera>();
  SceneObject& o = group(w, cam, std::move(name));
  SceneObject& sky = shaped(w, o, "sky", art::sky(look), {0, 0, 90});
  sky.get_component<MeshRenderer>()->material().unlit = true;
  auto& fit = sky.add_component<BackdropFit>();
  fit.camera = camera;
  fit.clear = art::sky_top(look);
  for (auto [layer, rate, foot] : {std::tuple{0, 0.002f, 0.12f}, std::tuple{1, 0.008f, 0.04f}}) {
    SceneObject& skyline = shaped(w, o, layer == 0 ? "farskyline" : "nearskyline",
                                  art::skyline(look, layer), {0, 0, 80.0f - 10.0f * layer});
    skyline.get_component<MeshRenderer>()->material().unlit = true;
    auto& drift = skyline.add_component<Parallax>();
    drift.camera = camera;
    drift.rate = rate;
    drift.foot = foot;
  }
  o.set_active(false);
  return o;
}

}  // namespace

SceneObject& build_ball(World& w) {
  SceneObject& ball = w.create_object("Ball");
  ball.set_tag(std::string(tag::Player));
  auto& body = ball.add_component<Body>();
  body.set_mass(0.05f);
  body.set_drag(0.8f);
  // It rolls in the level plane only.
  body.set_freeze_rotation(FreezeRotation::x | FreezeRotation::z);
  ball.add_component<SphereCollider>().set_radius(0.5f);
  static const TexturePtr skin =
      textures::checker(Color::rgb8(240, 90, 60), Color::rgb8(255, 220, 120), 16, 64, 64);
  ball.add_component<MeshRenderer>(meshes::primitive(Primitive::sphere),
                                   Material(Color::white(), skin));

  auto& control = ball.add_component<Tiltballcntl>();
  control.power = 1;
  const Sounds& sounds = tilt_sounds();
  control.coinsound = sounds.coin;
  control.ringsound = sounds.ring;
  control.killsound = sounds.kill;
  control.winsound = sounds.win;
  control.checkpointsound = sounds.checkpoint;
  control.spawnsound = sounds.spawn;

  // "New Sprite" faces the ground the ball stands on; its child points the way it steers (its
  // own x axis runs against the steering direction in both of its poses).
  SceneObject& direction = group(w, ball, std::string(name::NewSprite));
  SceneObject& facing = group(w, direction, std::string(name::NewSprite1), {}, {270, 270, 270});
  // The pointer: a bright arrow standing off the ball on the side it rolls to.
  SceneObject& arrow = shaped(w, facing, "arrow", art::pointer(), {-0.66f, -0.62f, 0}, {0, 0, 90},
                              Color::rgb8(255, 236, 120));
  arrow.get_component<MeshRenderer>()->material().emission = Color::rgb8(90, 70, 10);
  return ball;
}

SceneObject& build_camera(World& w, SceneObject& ball, Backdrops& backdrops) {
  RenderSettings& settings = render().settings();
  settings.clear_color = kSky;
  settings.ambient = Color::rgb8(120, 126, 140);

  SceneObject& cam = w.create_object("Main Camera");
  cam.set_tag(std::string(tag::MainCamera));
  cam.placement().set_euler_angles({100, 0, 0});
  auto& camera = cam.add_component<Camera>();
  camera.projection = Projection::orthographic;
  camera.orthographic_size = kView / 2;
  camera.letterbox = Letterbox{.world_size = {kView, kView}, .bars = false};
  camera.background = kSky;
  camera.far_plane = 200;
  cam.add_component<AudioListener>();
  backdrops.meadow = &backdrop(w, cam, "meadowsky", Look::meadow);
  backdrops.canyon = &backdrop(w, cam, "canyonsky", Look::canyon);
  backdrops.peaks = &backdrop(w, cam, "peakssky", Look::peaks);
  auto& follow = cam.add_component<Follow_Targetmy>();
  follow.target = ball;
  follow.offset = {1.5f, 30, 4.3f};
  cam.add_component<ViewFit>();

  SceneObject& sun = w.create_object("Sun");
  sun.placement().look_at({0.35f, -1, -0.6f});
  auto& light = sun.add_component<Light>();
  light.color = Color::rgb8(255, 246, 230);
  light.intensity = 1.05f;
  return cam;
}

}  // namespace pa::tiltball
