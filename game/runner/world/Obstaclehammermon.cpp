/*
 * Plays one swing and its sound when the object tagged "enemylookat" comes within 4 units of the
 * monster root. Each enabling clears the swing flag and switches the hit volumes on again, so a
 * reused monster can strike once more. The target is looked up once, before the first frame, and
 * without it no swing happens.
 */
#include "game/runner/world/Obstaclehammermon.h"

#include "engine/anim/animation_player.h"
#include "engine/audio/sound_source.h"
#include "engine/core/log.h"
#include "engine/scene/inspector_ref.h"
#include "engine/scene/static_state.h"
#include "engine/scene/world.h"
#include "game/common/vocabulary.h"
#include "game/runner/clip_names.h"
#include "game/runner/world/rearm.h"

namespace pa {

bool Obstaclehammermon::lhs = true;

namespace {
const static_state::Initial initial{Obstaclehammermon::lhs};
}

void Obstaclehammermon::inspect(Inspector& in) const {
  in.field("playermain", playermain);
  in.field("enmydir", enmydir);
  in.field("attack", attack);
  in.field("lhs", lhs);
}

Placement& Obstaclehammermon::MonsterRoot() const {
  // A monster script placed on a root object works on that object itself.
  Placement* parent = placement().parent();
  return parent ? *parent : placement();
}

void Obstaclehammermon::on_enable() {
  attack = false;
  rearm_weapons(MonsterRoot().object());
  // The flag is shared, so appearances alternate across all hammer monsters: one is narrowed to
  // 0.2 in x and z, the next only flips the flag back.
  if (lhs) {
    MonsterRoot().set_local_scale({0.2f, 1, 0.2f});
    lhs = false;
  } else {
    lhs = true;
  }
}

void Obstaclehammermon::before_first_frame() {
  playermain = world().find_with_tag(tag::enemylookat);
  if (!playermain) log::warning("Obstaclehammermon", "no object tagged \"enemylookat\"; no swing");
  MonsterRoot().set_euler_angles({0, 0, 0});
}

void Obstaclehammermon::every_step() {
  if (!playermain) return;
  enmydir = MonsterRoot().position() - playermain->placement().position();
  if (attack || !(enmydir.length() < kSwingDistance)) return;
  // Set before the parts are looked up, so a monster without a weapon or sound still uses up its
  // swing.
  attack = true;
  if (weapon) {
    if (auto* anim = weapon->get_component<AnimationPlayer>()) anim->play(clip::snowmanattack1);
  }
  if (auto* source = object().get_component<SoundSource>()) {
    if (monstersound) source->play_one_shot(monstersound);
  }
}

}  // namespace pa
