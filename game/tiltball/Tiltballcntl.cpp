#include "game/tiltball/Tiltballcntl.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/audio/master_volume.h"
#include "engine/core/log.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "engine/prefs/preference_store.h"
#include "engine/render/camera.h"
#include "engine/scene/inspector_ref.h"
#include "engine/scene/world.h"
#include "game/common/log_line.h"
#include "game/common/tilt_steering.h"
#include "game/common/vocabulary.h"
#include "game/tiltball/Game_man.h"

namespace pa {
namespace {
constexpr std::string_view kLog = "Tiltballcntl";
constexpr float kPushPerPower = 0.2f;
constexpr float kReferenceFrame = 1.0f / 60;
constexpr float kGroundRay = 1;
constexpr float kKillVolume = 0.7f;
const Vec3 kFacingRight{270, 270, 270};
const Vec3 kFacingLeft{90, 270, 270};
}  // namespace

const OperationList& Tiltballcntl::operations() const {
  static const OperationList table = {
      op(msg::Goright, &Tiltballcntl::Goright),
      op(msg::Goleft, &Tiltballcntl::Goleft),
      op(msg::Select_curr_rounder, &Tiltballcntl::Select_curr_rounder),
      op(msg::Spawn_sound_play, &Tiltballcntl::Spawn_sound_play),
      op("Collect_coin", &Tiltballcntl::Collect_coin),
  };
  return table;
}

void Tiltballcntl::inspect(Inspector& in) const {
  in.field("power", power);
  in.field("canjump", canjump);
  in.field("game_man", game_man);
  in.field("curr_rounder", curr_rounder);
  in.field("curr_rounder_checkpoint", curr_rounder_checkpoint);
  in.field("spr_obj", spr_obj);
  in.field("spr_obj_child", spr_obj_child);
  int extra = 0;
  for (const auto& c : playerextracols) extra += c && c->enabled() ? 1 : 0;
  in.field("playerextracols_enabled", extra);
}

void Tiltballcntl::before_first_frame() {
  game_man = world().find(name::gameman);
  playerextracols.clear();
  std::vector<SphereCollider*> spheres;
  object().get_components_in_children(spheres);
  for (SphereCollider* s : spheres) playerextracols.emplace_back(s);
  if (Placement* sprite = placement().find_child(name::NewSprite)) {
    spr_obj = &sprite->object();
    if (Placement* child = sprite->find_child(name::NewSprite1)) spr_obj_child = &child->object();
  }
  set_master_volume(prefs().get_float(key::sound_volume));
}

void Tiltballcntl::every_frame() {
  Input& input = world().input();
  if (canjump) {
    if (input.key_held(Key::Right)) {
      Push(1);
      log::info(kLog, "right arrow");
    }
    if (input.key_held(Key::Left)) {
      Push(-1);
      log::info(kLog, "left arrow");
    }
  }
  SteerByTilt();
  if (spr_obj && curr_rounder) {
    spr_obj->placement().look_at(curr_rounder->placement().position(), Vec3::forward());
  }
}

void Tiltballcntl::every_step() {
  if (!spr_obj) return;
  auto* physics = world().service<PhysicsWorld>();
  if (!physics) return;
  const Placement& sprite = spr_obj->placement();
  const Vec3 down = -sprite.up();
  RaycastHit hit;
  if (physics->raycast(sprite.position(), down, kGroundRay, hit)) {
    canjump = curr_rounder && &hit.placement() == &curr_rounder->placement();
    // "In front" in the log line is the ground under the ball: the ray points down the sprite.
    log::info(kLog, LogLine("There is something in front of the object with tag = ",
                            hit.collider->object().tag(), "Distance = ", hit.distance));
    return;
  }
  canjump = false;
  for (const auto& c : playerextracols) {
    if (c && !c->object().compare_tag(tag::Player)) c->set_enabled(false);
  }
}

void Tiltballcntl::on_collision_begin(const Collision& collision) {
  if (!collision.object) return;
  if (collision.object->compare_tag(tag::level) || collision.object->compare_tag(tag::lift)) {
    canjump = true;
    curr_rounder = &collision.placement().object();
  }
}

void Tiltballcntl::on_trigger_entry(Collider& other) {
  SceneObject& o = other.object();
  if (o.compare_tag(tag::coin)) {
    world().destroy(o);
    Collect_coin();
    Play(coinsound, 1);
  }
  if (o.compare_tag(tag::ring)) {
    other.set_enabled(false);
    Play(ringsound, 1);
  }
  if (o.name() == name::dplane) {
    log::info(kLog, "fall in killzone");
    if (game_man) world().send_message(*game_man, msg::Ongameover);
    Play(killsound, kKillVolume);
  }
  if (o.name() == name::Wintrigger) {
    log::info(kLog, "wintrigger");
    if (game_man) world().send_message(*game_man, msg::OnFinish);
    Play(winsound, 1);
  }
  if (o.compare_tag(tag::checkpoint)) {
    log::info(kLog, "checkpoint crossed");
    if (auto* box = o.get_component<BoxCollider>()) box->set_enabled(false);
    curr_rounder_checkpoint = &o;
    if (game_man) {
      if (auto* manager = game_man->get_component<Game_man>()) {
        manager->Oncheckpointcrossed(o.placement().position());
      }
    }
    Play(checkpointsound, 1);
  }
}

void Tiltballcntl::Goright() { Steer(true, 1); }
void Tiltballcntl::Goleft() { Steer(false, 1); }

void Tiltballcntl::Steer(bool right, float scale) {
  if (!canjump) return;
  Push(right ? scale : -scale);
  log::info(kLog, right ? "right arrow" : "left arrow");
  if (spr_obj_child) {
    spr_obj_child->placement().set_local_euler_angles(right ? kFacingRight : kFacingLeft);
  }
}

void Tiltballcntl::SteerByTilt() {
  Input& input = world().input();
  // The player's calibrated level pose and sensitivity apply here as in the runner.
  const float tilt = steering_tilt(input.acceleration());
  // The desktop's arrow keys push as keys and also lean its simulated phone: while they lean
  // it, and until it is level again, the lean does not steer a second time.
  if (input.key_held(Key::Left) || input.key_held(Key::Right)) tilt_from_keys = true;
  if (std::fabs(tilt) <= kTiltDeadZone) {
    tilt_from_keys = false;
    return;
  }
  if (tilt_from_keys) return;
  const float scale =
      std::min(1.0f, (std::fabs(tilt) - kTiltDeadZone) / (kTiltFull - kTiltDeadZone));
  Steer(tilt > 0, scale);
}

void Tiltballcntl::Push(float scale) {
  auto* body = object().get_component<Body>();
  if (!body) return;
  const float frames = world().time().delta_time() / kReferenceFrame;
  body->add_force({power * kPushPerPower * scale * frames, 0, 0});
}

void Tiltballcntl::Select_curr_rounder() { curr_rounder = curr_rounder_checkpoint; }

void Tiltballcntl::Spawn_sound_play() { Play(spawnsound, 1); }

void Tiltballcntl::Collect_coin() {
  ++Game_man::coinsearned;
  log::info(kLog, LogLine("coins earned = ", Game_man::coinsearned));
}

void Tiltballcntl::Play(const ClipPtr& clip, float volume) const {
  if (!clip) return;
  Camera* camera = Camera::main();
  const Vec3 at = camera ? camera->placement().position() : placement().position();
  play_clip_at_point(clip, at, volume);
}

}  // namespace pa
