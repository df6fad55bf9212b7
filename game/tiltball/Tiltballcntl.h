// The tilt ball: pushed sideways along world x only while it rests on the platform it last
// landed on; turns its direction sprite at that platform, collects coins, notices rings,
// checkpoints, the kill zone and the finish, and reports them to the run manager on "gameman".
#pragma once

#include <vector>

#include "engine/audio/sound_clip.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/script.h"

namespace pa {

class SphereCollider;

class Tiltballcntl : public Script {
 public:
  /// Steering strength: each push is power × 0.2 along x.
  float power = 1;
  /// The ball has no jump: this says only whether it rests on its platform, so steering
  /// force applies. Rewritten by the ground test every physics step.
  bool canjump = false;
  ClipPtr coinsound, ringsound, killsound, winsound, checkpointsound, spawnsound;

  /// Sideways device tilt (in g) below which the phone counts as level.
  static constexpr float kTiltDeadZone = 0.1f;
  /// Sideways tilt (in g) that gives one full push per frame.
  static constexpr float kTiltFull = 0.4f;

  const OperationList& operations() const override;
  void inspect(Inspector& in) const override;
  void before_first_frame() override;
  void every_frame() override;
  void every_step() override;
  void on_collision_begin(const Collision& collision) override;
  void on_trigger_entry(Collider& other) override;

  void Goright();
  void Goleft();
  void Select_curr_rounder();
  void Spawn_sound_play();
  void Collect_coin();

 private:
  /// One steering push of `scale` pushes to the right (negative: left), scaled by the frame
  /// time against 1/60 s so the push per second does not depend on the frame rate.
  void Push(float scale);
  void Steer(bool right, float scale);
  void SteerByTilt();
  void Play(const ClipPtr& clip, float volume) const;

  Ref<SceneObject> game_man;
  std::vector<Ref<SphereCollider>> playerextracols;
  Ref<SceneObject> curr_rounder;
  Ref<SceneObject> curr_rounder_checkpoint;
  Ref<SceneObject> spr_obj;
  Ref<SceneObject> spr_obj_child;
  /// An arrow key has leaned the desktop's simulated phone: its tilt is not steering until the
  /// phone is level again, so the key pushes once, not twice.
  bool tilt_from_keys = false;
};

}  // namespace pa
