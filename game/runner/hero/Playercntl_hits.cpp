// What happens to the hero: blows and their armour-reduced cost, pickups, kills, death, the
// game-over panel and the continue offer.
#include <string>

#include "engine/anim/animation_player.h"
#include "engine/audio/sound_source.h"
#include "engine/core/log.h"
#include "engine/core/saturating.h"
#include "engine/physics/body.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/world.h"
#include "engine/ui/slider.h"
#include "game/common/log_line.h"
#include "game/common/vocabulary.h"
#include "game/runner/clip_names.h"
#include "game/runner/hero/Playercntl.h"
#include "game/runner/object_helpers.h"

namespace pa {

void Playercntl::Hitbyenemy(bool isleft) {
  if (auto* rider = anim_of(rovane)) {
    rider->play(isleft ? clip::left_hit : clip::right_hit);
    rider->queue(clip::bike_idle1);
  }
  play_once(hitsound);
  int armour = prefs().get_int(key::armourkey);
  phealth -= kHitBase - kArmourPerPoint * static_cast<float>(armour);
  log::info("Playercntl", LogLine("health=", SixDecimals{phealth}, "armourkeyvalue =", armour));
  show_health();
  if (phealth <= 0 && !death) Ondie();
}

void Playercntl::Ondie() {
  phealth = 0;
  show_health();
  death = true;
  if (auto* anim = anim_of(horse)) anim->play(clip::horse_death);
  set_shown(dirtbike, false);
  set_shown(bikeragdoll, true);
  set_shown(varnak, false);
  set_shown(weapon, false);
  if (auto* source = object().get_component<SoundSource>()) {
    source->set_clip(diesound);
    if (diesound) source->play_one_shot(diesound);
    source->set_loop(false);
  }
  if (auto* body = object().get_component<Body>()) body->set_kinematic(true);
  set_shown(dustpart, false);
  if (enginesoundsource) enginesoundsource->stop();
  call_later(call::Gaover, delay::Gaover);
}

void Playercntl::OnCollect() {
  coin = saturating_add(coin, 1);
  play_once(coinsound);
  prefs().set_int(key::totalcoin, saturating_add(prefs().get_int(key::totalcoin), 1));
}

void Playercntl::OnArmour(float health) {
  play_once(itemsound);
  phealth += health;
  show_health();
}

void Playercntl::OnHeal(float health) {
  phealth += health;
  show_health();
}

void Playercntl::OnShield() {
  set_shown(shield, true);
  play_once(itemsound);
  // A second pickup adds a second call; the first still drops the shield on time.
  call_later(call::Shieldoff, static_cast<float>(prefs().get_int(key::shieldtime)));
}

void Playercntl::Shieldoff() { set_shown(shield, false); }

void Playercntl::OnFlyUP() {
  if (auto* anim = object().get_component<AnimationPlayer>()) anim->play(clip::player_go_up);
  // The camera becomes a child of the hero, so it rises along with the animation.
  if (rollcamobj) rollcamobj->placement().set_parent(&placement(), true);
}

void Playercntl::OnLifesaver() {
  play_once(itemsound);
  prefs().set_int(key::totallifesaver, saturating_add(prefs().get_int(key::totallifesaver), 1));
}

void Playercntl::KillEnemy(int point) {
  score = saturating_add(score, point);
  play_once(enemydiesound);
}

void Playercntl::OnGift(int point) {
  score = saturating_add(score, point);
  play_once(santaho);
}

void Playercntl::Enemyattack() { play_once(enemyattack); }

// Ends both kinds of death, called after a delay from Ondie and through Restartg after a fall.
void Playercntl::Gaover() {
  if (adman) world().send_message(*adman, msg::Showads);
  set_shown(gameui, false);
  set_shown(goverui, true);
  if (auto* source = object().get_component<SoundSource>()) source->set_enabled(false);
}

void Playercntl::SavemePlay() {
  int left = prefs().get_int(key::totallifesaver);
  if (left <= 0) {
    set_shown(coinshortui, true);
    set_shown(savemebut, false);
    set_shown(savemetimer, false);
    set_shown(nextbut, true);
    return;
  }
  prefs().set_int(key::totallifesaver, left - 1);
  // Only marks the continue: the flag outlives the scene, and the next before_first_frame passes
  // it to LetsPlay, which keeps score and coins.
  saveme = true;
}

void Playercntl::BridgeMiss() {
  death = true;
  // Detached from the hero, so this object does not fall along with him.
  if (Placement* aim = placement().find_child(name::Enemylookat)) aim->set_parent(nullptr, true);
  if (auto* body = object().get_component<Body>()) {
    body->set_use_gravity(true);
    // Starts the fall at 10 units a second downwards, where gravity alone would start from rest.
    body->set_velocity({0, -10, 0});
  }
  call_later(call::Restartg, delay::Restartg);
}

void Playercntl::Restartg() {
  // A fall off a missed bridge ends the ride like any death: the ride sound stops and the
  // game-over panel opens, so the player can go on.
  if (enginesoundsource) enginesoundsource->stop();
  Gaover();
}

}  // namespace pa
