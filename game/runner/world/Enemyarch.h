// The bike enemy: rides down the road ahead of the hero, keeps a sideways gap of about two
// units to the hero's line and strikes once, left or right, with a punch or a kick.
#pragma once

#include "engine/scene/scene_object.h"
#include "engine/scene/script.h"

namespace pa {

class Enemyarch : public Script {
 public:
  // Scene settings.
  Ref<SceneObject> hand;         ///< its clip "smhand1" is the strike's wind-up
  Ref<SceneObject> weapon;       ///< the hit object, tagged "arrow"
  Ref<SceneObject> rovane;       ///< the rider with the fighting clips
  Ref<SceneObject> dirtbike;     ///< shown while alive
  Ref<SceneObject> bikeragdoll;  ///< thrown at death; carries its own body

  static constexpr float kRideSpeed = 7;
  static constexpr float kRideGap = 50;
  static constexpr float kRange = 40;
  static constexpr float kStrikeAhead = 20;
  static constexpr float kStrikeSide = 5;
  static constexpr float kSideGap = 2;
  static constexpr float kCloseSpeed = 7;
  static constexpr float kBackOffSpeed = 2;

  const OperationList& operations() const override;
  void inspect(Inspector& in) const override;
  void before_first_frame() override;
  void every_frame() override;
  void every_step() override;

  /// Starts a new life of the pooled enemy.
  void Enemyborn();
  /// Killed by the hero: the collider goes off and the death effect starts.
  void Enemydie();
  /// The strike, at the end of the wind-up.
  void Arrowshoot();
  /// Runs a second after death; the dead rider stays until its tile hides it.
  void SelfD();

 private:
  SceneObject* Hero();

  Ref<SceneObject> playermain;
  Ref<SceneObject> enemylookat;
  bool attack = false;
  bool die = false;
  float enemydirx = 0;
  float enemydirz = 0;
};

}  // namespace pa
