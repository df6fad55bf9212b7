// The melee enemy: waits as a flat low-detail plane; once the hero is near it shows its full
// model, charges at the hero and swings its weapon in a loop. Pooled: "Enemyborn" starts a life.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/script.h"

namespace pa {

class ParticleSystem;

class Enemyman : public Script {
 public:
  // Scene settings.
  Ref<SceneObject> bodymesh;  ///< the full model
  Ref<SceneObject> weapon;    ///< the hit volume, tagged "enemyweapon"
  Ref<SceneObject> lodplane;  ///< the flat stand-in shown while the hero is far

  static constexpr float kWakeDistance = 20;
  static constexpr float kAttackDistance = 4;
  static constexpr float kChargeSpeed = 10;
  static constexpr float kDriftSpeed = 2;

  const OperationList& operations() const override;
  void inspect(Inspector& in) const override;
  void before_first_frame() override;
  void every_step() override;

  /// Starts a new life of the pooled enemy.
  void Enemyborn();
  /// Killed by the hero: the collider goes off and the death effect starts.
  void Enemydie();
  /// Hides the whole enemy, a second after its death.
  void SelfD();

 private:
  /// The aim point, looked up when first needed (a life may start before the first frame).
  SceneObject* Target();
  void ShowFullModel();
  ParticleSystem* Particles() const;

  Ref<SceneObject> playermain;
  Vec3 enmydir;
  bool attack = false;
  bool die = false;
};

}  // namespace pa
