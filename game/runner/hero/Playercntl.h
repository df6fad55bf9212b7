// The runner hero's controller, on the hero root "Playermain": the ride from the home menu
// through the intro camera roll, forward motion, tilt steering, swipe attacks and power
// attacks, score and best score, damage, pickups, death and the continue offer. The ride's
// state lives in statics, so it carries across reloads of the runner scene.
//
// One class, as the scene and its messages address it, in a source file per concern:
// Playercntl.cpp the ride and its state across reloads, Playercntl_steering.cpp forward
// motion and steering (the mount's lean in mount_lean.h), Playercntl_attacks.cpp swipes
// (swipe.h) and attacks, Playercntl_hits.cpp damage, pickups, death and the continue.
#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/sound_clip.h"
#include "engine/core/math.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/script.h"

namespace pa {

class Slider;
class Text;
class SoundSource;
class AnimationPlayer;

class Playercntl : public Script {
 public:
  using Sound = std::shared_ptr<const SoundClip>;

  // Scene settings.
  float speed = 0;             ///< forward speed, units per second (a ride sets 25)
  float movespeed = 0;         ///< steering speed, units per second
  float moveboundary = 0;      ///< steering stops at world x of ±this
  Ref<SceneObject> varnak;     ///< character model: "varnakidle1", "varnakcrouch"
  Ref<SceneObject> horse;      ///< "horse_galloping", "horse_jump", "horse_death"
  Ref<SceneObject> horseneck;  ///< "neck rotate"
  Ref<Slider> pbars;           ///< health bar; full = 1
  Ref<Text> scoreuitext;       ///< the score as a bare integer
  Ref<SceneObject> dustpart;
  Sound bladesound, hitsound, diesound, enemydiesound, coinsound, power1sound, power2sound,
      itemsound, enemyattack, santaho;
  Ref<SoundSource> enginesoundsource;  ///< the looping ride sound
  Ref<SceneObject> weapon;             ///< its box collider is an attack's hit volume
  Ref<SceneObject> power1, power2;     ///< the power-attack effects
  Ref<SceneObject> menuui, gameui, goverui;
  Ref<SceneObject> rollcamobj, rollcam, mcam;
  Ref<SceneObject> shield;
  Ref<SceneObject> coinshortui, savemebut, savemetimer, nextbut;
  Ref<SceneObject> colneck, colbody;  ///< "nechcolanim", "bodycolanim"
  Ref<SceneObject> dirtbike;          ///< the mount; leans; "bike _wheele"
  Ref<SceneObject> rovane;            ///< the rider with the fighting clips
  Ref<SceneObject> bikeragdoll;       ///< the wreck shown on death

  // Ride state across scene loads, process-wide.
  static int coin;  ///< coins of this ride (the purse is the stored "totalcoin")
  static int score;
  static bool death;            ///< not riding: before the first ride as well as after a death
  static bool playag;           ///< play again chosen: the next scene start rides at once
  static bool saveme;           ///< a continue granted: the next scene start resumes the ride
  static bool playerattacking;  ///< an attack is under way (blows are parried meanwhile)

  static constexpr float kRideSpeed = 25;
  /// A swipe must be longer than this, in pixels.
  static constexpr float kSwipeMin = 10;
  /// The sideways tilt, in g, past which the hero steers.
  static constexpr float kTilt = 0.1f;
  /// The mount's lean per frame of steering, in degrees.
  static constexpr float kLeanStep = 0.2f;
  /// The intro roll ends once its camera is past this world z.
  static constexpr float kRollEnd = -9;
  static constexpr float kHitBase = 1.31f;
  static constexpr float kArmourPerPoint = 0.005f;

  const OperationList& operations() const override;
  void inspect(Inspector& in) const override;
  void before_first_frame() override;
  void every_frame() override;
  void every_step() override;

  // The ride.
  /// Hides the home panel and starts the intro camera roll.
  void Rollcamcon();
  /// Begins a ride at the origin: fresh, or with the score and coins kept after a continue.
  void LetsPlay();
  /// One steering step to the right or left within the limit, leaning the mount.
  void Moveright();
  void Moveleft();
  /// The pony's jump and its neck duck, with their collision objects.
  void Jump();
  void Crouch();
  /// The next scene start goes straight into a new ride.
  void PlayAgain();
  /// Enables and plays, or disables and stops, the ride sound.
  void EnginesoundOn();
  void EnginesoundOff();

  // Attacks and powers.
  /// A punch or kick to the right or left, parrying blows while it lasts.
  void Sra();
  void Sla();
  /// Ends the attack: parrying stops and the hit volume goes off.
  void PlayIdle();
  /// A power attack paid from its stored stock; nothing when dead or out of stock.
  void Powera1();
  void Powera2();
  /// Applies a power attack without the tests and without spending stock.
  void Appypower1();
  void Appypower2();
  /// Hides both power effects.
  void PowerDeactive();

  // Hits, pickups, death and continue.
  /// A blow, from the left when `isleft`: costs the armour-reduced hit; 0 or less is death.
  void Hitbyenemy(bool isleft);
  /// Death: the wreck shows, the hero stops, the game-over panel follows 3 s later.
  void Ondie();
  /// Pickups: a coin (also stored), health, the shield for the stored time, the rise, a
  /// stored life saver.
  void OnCollect();
  void OnArmour(float health);
  void OnHeal(float health);
  void OnShield();
  void Shieldoff();
  void OnFlyUP();
  void OnLifesaver();
  /// Points for a kill or a gift.
  void KillEnemy(int point);
  void OnGift(int point);
  /// The sound of a bike enemy's strike.
  void Enemyattack();
  /// Opens the game-over panel and asks the ads object for an advertisement.
  void Gaover();
  /// Spends a stored life saver on a continue, or shows the shortage when none is left.
  void SavemePlay();
  /// A missed bridge: the hero falls; the game-over panel follows 3 s later.
  void BridgeMiss();
  /// Restarts nothing: ends the ride after a missed bridge as a death does (game-over panel).
  void Restartg();

  /// Health now; 1 fills the bar.
  float health() const { return phealth; }

 private:
  /// One step of the intro camera roll; the ride begins once the camera is through.
  void roll_step(float dt);
  /// One steering step: `side` +1 to the right, -1 to the left.
  void steer(float side);
  /// Swipes of this frame's touches; a sideways one starts an attack to its side.
  void read_swipes();
  /// Punch or kick to the right or the left.
  void attack(bool right);
  /// A power attack from the stock under `key`; `spend` false skips the tests and the cost.
  void use_power(std::string_view key, const Sound& sound, const Ref<SceneObject>& effect,
                 bool spend);
  void play_once(const Sound& clip);
  void show_health();
  void show_score();

  float phealth = 1;
  // The swipe under way: where the finger came down, where it last moved, the way between.
  Vec2 startPos;
  Vec2 cpos;
  Vec2 direction;
  /// The finger moved since it came down, so its release may be a swipe.
  bool canmove = false;
  bool canroll = false;    ///< the intro camera roll is running
  bool notmoving = false;  ///< no steering in the last frame: the mount straightens
  Ref<SceneObject> adman;
};

}  // namespace pa
