// The hammer monster: an obstacle that swings its hammer once per appearance when the hero's
// aim point comes close. Sits on a child of the monster; the parent is the monster root.
#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/core/math.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/script.h"

namespace pa {

class Obstaclehammermon : public Script {
 public:
  // Scene settings.
  std::shared_ptr<const SoundClip> monstersound;  ///< the swing, on the own sound source
  Ref<SceneObject> weapon;                        ///< the hammer; plays "snowmanattack1"

  /// Flips at every appearance of any hammer monster; process-wide.
  static bool lhs;
  static constexpr float kSwingDistance = 4;

  void inspect(Inspector& in) const override;
  void on_enable() override;
  void before_first_frame() override;
  void every_step() override;

 private:
  Placement& MonsterRoot() const;

  Ref<SceneObject> playermain;
  Vec3 enmydir;
  bool attack = false;
};

}  // namespace pa
