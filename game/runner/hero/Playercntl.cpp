// The ride and its state across reloads of the runner scene: the start of the scene (play
// again and a granted continue go straight on), the intro camera roll, the start of a ride,
// and the physics step's score, best score and volume.
#include "game/runner/hero/Playercntl.h"

#include <string>

#include "engine/anim/animation_player.h"
#include "engine/audio/master_volume.h"
#include "engine/audio/sound_source.h"
#include "engine/core/interpolate.h"
#include "engine/core/saturating.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/inspector_ref.h"
#include "engine/scene/static_state.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"
#include "engine/ui/slider.h"
#include "game/common/vocabulary.h"
#include "game/runner/clip_names.h"
#include "game/runner/hero/Rotatetire.h"
#include "game/runner/hero/hero_preferences.h"
#include "game/runner/hero/mount_lean.h"
#include "game/runner/object_helpers.h"
#include "game/runner/world/Levelman.h"

namespace pa {

int Playercntl::coin = 0;
int Playercntl::score = 0;
// Starts true, so every_frame and the score count stay idle until LetsPlay clears it.
bool Playercntl::death = true;
bool Playercntl::playag = false;
bool Playercntl::saveme = false;
bool Playercntl::playerattacking = false;

namespace {
const static_state::Initial initial{Playercntl::coin,   Playercntl::score,
                                    Playercntl::death,  Playercntl::playag,
                                    Playercntl::saveme, Playercntl::playerattacking};
}  // namespace

// Ties the names used by messages and delayed calls to the methods that answer them. The table is
// built on the first call and shared by every instance, so it must hold nothing that belongs to
// one object.
const OperationList& Playercntl::operations() const {
  static const OperationList table = {
      op("Rollcamcon", &Playercntl::Rollcamcon),
      op("LetsPlay", &Playercntl::LetsPlay),
      op("Moveright", &Playercntl::Moveright),
      op("Moveleft", &Playercntl::Moveleft),
      op("Jump", &Playercntl::Jump),
      op("Crouch", &Playercntl::Crouch),
      op("PlayAgain", &Playercntl::PlayAgain),
      op(msg::EnginesoundOn, &Playercntl::EnginesoundOn),
      op(msg::EnginesoundOff, &Playercntl::EnginesoundOff),
      op("Sra", &Playercntl::Sra),
      op("Sla", &Playercntl::Sla),
      op(call::PlayIdle, &Playercntl::PlayIdle),
      op("Powera1", &Playercntl::Powera1),
      op("Powera2", &Playercntl::Powera2),
      op("Appypower1", &Playercntl::Appypower1),
      op("Appypower2", &Playercntl::Appypower2),
      op(call::PowerDeactive, &Playercntl::PowerDeactive),
      op(msg::Hitbyenemy, &Playercntl::Hitbyenemy),
      op(msg::Ondie, &Playercntl::Ondie),
      op(msg::OnCollect, &Playercntl::OnCollect),
      op(msg::OnArmour, &Playercntl::OnArmour),
      op("OnHeal", &Playercntl::OnHeal),
      op(msg::OnShield, &Playercntl::OnShield),
      op(call::Shieldoff, &Playercntl::Shieldoff),
      op(msg::OnFlyUP, &Playercntl::OnFlyUP),
      op(msg::OnLifesaver, &Playercntl::OnLifesaver),
      op(msg::KillEnemy, &Playercntl::KillEnemy),
      op(msg::OnGift, &Playercntl::OnGift),
      op(msg::Enemyattack, &Playercntl::Enemyattack),
      op(call::Gaover, &Playercntl::Gaover),
      op("SavemePlay", &Playercntl::SavemePlay),
      op("BridgeMiss", &Playercntl::BridgeMiss),
      op(call::Restartg, &Playercntl::Restartg),
  };
  return table;
}

void Playercntl::inspect(Inspector& in) const {
  in.field("speed", speed);
  in.field("movespeed", movespeed);
  in.field("moveboundary", moveboundary);
  in.field("phealth", phealth);
  in.field("startPos", startPos);
  in.field("cpos", cpos);
  in.field("direction", direction);
  in.field("canmove", canmove);
  in.field("canroll", canroll);
  in.field("notmoving", notmoving);
  in.field("adman", adman);
  in.field("coin", coin);
  in.field("score", score);
  in.field("death", death);
  in.field("playag", playag);
  in.field("saveme", saveme);
  in.field("playerattacking", playerattacking);
}

void Playercntl::show_health() {
  if (pbars) pbars->set_value_without_notify(phealth);
}

void Playercntl::show_score() {
  if (scoreuitext) scoreuitext->text = std::to_string(score);
}

void Playercntl::play_once(const Sound& clip) {
  auto* source = object().get_component<SoundSource>();
  if (source && clip) source->play_one_shot(clip);
}

void Playercntl::before_first_frame() {
  world().app().set_screen_sleep(false);
  if (auto* anim = anim_of(varnak)) {
    anim->set_speed(clip::varnakidle1, 3);
    anim->play(clip::varnakidle1);
  }
  show_health();
  show_score();
  Rotatetire::runbike = false;
  adman = world().find(name::Admobman);
  if (playag) {
    Rollcamcon();
    playag = false;
  }
  if (saveme) LetsPlay();
  seed_hero_preferences(prefs(), score, coin);
}

// Only raises the flag; every_step then moves the camera through RollStep, which calls LetsPlay at
// the end of the roll.
void Playercntl::Rollcamcon() {
  set_shown(menuui, false);
  canroll = true;
}

// Reached from the end of the camera roll or, on a continue, directly from before_first_frame. It
// swaps the cameras, puts the hero at the origin and clears `death`, which lets motion, steering
// and scoring run.
void Playercntl::LetsPlay() {
  set_shown(rollcam, false);
  set_shown(mcam, true);
  placement().set_position({0, 0, 0});
  set_shown(varnak, true);
  if (auto* anim = anim_of(varnak)) anim->play(clip::varnakidle1);
  if (auto* anim = anim_of(horse)) anim->play(clip::horse_galloping);
  death = false;
  if (saveme) {
    set_shown(menuui, false);
  } else {
    // A fresh ride resets the spawn rates and both counters. A continue skips this, so score,
    // coins and rates carry on from where they stood.
    Levelman::enemyrate = 0;
    Levelman::enemybikerate = 8;
    score = 0;
    coin = 0;
  }
  speed = kRideSpeed;
  Rotatetire::runbike = true;
  if (enginesoundsource) enginesoundsource->play();
  set_shown(gameui, true);
  // Cleared only after the branch above has read it; left set, it would make the next ride keep
  // the old score.
  saveme = false;
}

void Playercntl::every_step() {
  float dt = world().time().delta_time();
  if (!death) {
    score = saturating_add(score, static_cast<int>(round_half_even(dt * 100)));
    show_score();
  }
  if (canroll) roll_step(dt);
  PreferenceStore& p = prefs();
  if (p.get_int(key::hiscore) < score) p.set_int(key::hiscore, score);
  set_master_volume(p.get_float(key::soundvol));
  if (notmoving && dirtbike) straighten_mount(dirtbike->placement(), placement().rotation(), dt);
}

void Playercntl::roll_step(float dt) {
  if (!rollcamobj) return;
  Placement& cam = rollcamobj->placement();
  cam.translate({0, 0.5f * dt, -5 * dt});
  if (cam.position().z < kRollEnd) {
    canroll = false;
    LetsPlay();
  }
}

void Playercntl::Jump() {
  if (auto* anim = anim_of(varnak); anim && anim->is_playing(clip::horse_jump)) return;
  if (auto* anim = anim_of(horse)) {
    anim->play(clip::horse_jump);
    // Queued behind the jump, so the gallop resumes by itself when the jump clip ends.
    anim->queue(clip::horse_galloping);
  }
  if (auto* anim = anim_of(colbody)) anim->play(clip::bodycolanim);
}

// The neck clip and its collision clip start together, so the shape that can be hit follows the
// visible duck.
void Playercntl::Crouch() {
  if (auto* anim = anim_of(horseneck)) anim->play(clip::neck_rotate);
  if (auto* anim = anim_of(horse)) anim->queue(clip::horse_galloping);
  if (auto* anim = anim_of(colneck)) anim->play(clip::nechcolanim);
}

// Changes nothing in the current scene; the flag is static and waits for the next
// before_first_frame.
void Playercntl::PlayAgain() { playag = true; }

void Playercntl::EnginesoundOn() {
  if (!enginesoundsource) return;
  enginesoundsource->set_enabled(true);
  enginesoundsource->play();
}

void Playercntl::EnginesoundOff() {
  if (!enginesoundsource) return;
  enginesoundsource->set_enabled(false);
  enginesoundsource->stop();
}

}  // namespace pa
