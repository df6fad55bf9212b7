// The hero's swipes and the attacks they start, and the two power attacks paid from their
// stored stocks.
#include "engine/anim/animation_player.h"
#include "engine/audio/sound_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/world.h"
#include "game/common/vocabulary.h"
#include "game/runner/clip_names.h"
#include "game/runner/hero/Playercntl.h"
#include "game/runner/hero/swipe.h"
#include "game/runner/object_helpers.h"

namespace pa {

namespace {
constexpr float kHitVolumeSide = 2;
constexpr std::string_view kLog = "Playercntl";
}  // namespace

void Playercntl::read_swipes() {
  // Every touch goes through the one swipe under way.
  for (const Touch& touch : world().input().touches()) {
    if (touch.phase == TouchPhase::began) {
      startPos = touch.position;
      log::info(kLog, "touch start");
    }
    if (touch.phase == TouchPhase::moved) {
      cpos = touch.position;
      direction = cpos - startPos;
      canmove = true;
      log::info(kLog, "touch moved");
    }
    if (touch.phase == TouchPhase::ended && is_swipe(canmove, direction, kSwipeMin)) {
      log::info(kLog, "touch ended");
      canmove = false;
      switch (swipe_side(startPos, cpos, direction)) {
        case SwipeSide::right:
          Sra();
          break;
        case SwipeSide::left:
          Sla();
          break;
        case SwipeSide::none:
          break;
      }
    }
  }
}

void Playercntl::Sra() { attack(true); }

void Playercntl::Sla() { attack(false); }

void Playercntl::attack(bool right) {
  playerattacking = true;
  bool punch = random().range_int(1, 3) == 1;
  AnimationPlayer* rider = anim_of(rovane);
  if (punch) {
    if (rider) {
      rider->play(clip::head_down);
      rider->cross_fade(right ? clip::right_punch : clip::left_punch);
    }
  } else {
    if (rider) rider->play(right ? clip::right_kick : clip::left_kick);
    if (auto* bike = anim_of(dirtbike)) bike->cross_fade(clip::bike_wheele);
  }
  if (rider) rider->queue(clip::bike_idle1);
  // A crouching rider swings without a hit volume and schedules no end of the attack.
  if (auto* anim = anim_of(varnak); anim && anim->is_playing(clip::varnakcrouch)) return;
  play_once(bladesound);
  if (weapon) {
    if (auto* box = weapon->get_component<BoxCollider>()) box->set_enabled(true);
    weapon->placement().set_local_position({right ? kHitVolumeSide : -kHitVolumeSide, 0, 0});
  }
  call_later(call::PlayIdle, 3 * (rider ? rider->clip_length(clip::left_kick) : 0.0f));
}

void Playercntl::PlayIdle() {
  // Cleared before the early return, so parrying ends even if the hero died during the attack.
  playerattacking = false;
  if (death || !weapon) return;
  if (auto* box = weapon->get_component<BoxCollider>()) box->set_enabled(false);
}

void Playercntl::use_power(std::string_view key, const Sound& sound, const Ref<SceneObject>& effect,
                           bool spend) {
  if (spend) {
    int stock = prefs().get_int(key);
    if (death || stock <= 0) return;
    prefs().set_int(key, stock - 1);
  }
  play_once(sound);
  set_shown(effect, true);
  call_later(call::PowerDeactive, delay::PowerDeactive);
}

void Playercntl::Powera1() { use_power(key::power1, power1sound, power1, true); }

void Playercntl::Powera2() { use_power(key::power2, power2sound, power2, true); }

void Playercntl::Appypower1() { use_power(key::power1, power1sound, power1, false); }

void Playercntl::Appypower2() { use_power(key::power2, power2sound, power2, false); }

// Hides both effects, since the delayed call does not say which power scheduled it.
void Playercntl::PowerDeactive() {
  set_shown(power1, false);
  set_shown(power2, false);
}

}  // namespace pa
