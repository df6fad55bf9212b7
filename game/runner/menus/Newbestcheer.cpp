#include "game/runner/menus/Newbestcheer.h"

#include "engine/prefs/preference_store.h"
#include "engine/scene/inspector.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/static_state.h"
#include "game/common/vocabulary.h"
#include "game/runner/hero/Playercntl.h"

namespace pa {

int Newbestcheer::bestbefore = 0;

namespace {
const static_state::Initial initial{Newbestcheer::bestbefore};
}  // namespace

void Newbestcheer::inspect(Inspector& in) const {
  in.field("bestbefore", bestbefore);
  in.field("cheering", cheering_);
}

void Newbestcheer::before_first_frame() {
  // A continue reloads the scene mid-ride: the ride still counts from where it began.
  if (!Playercntl::saveme) bestbefore = prefs().get_int(key::hiscore);
  if (banner) banner->set_active(false);
}

void Newbestcheer::every_frame() {
  const bool cheer = Playercntl::death && Playercntl::score > bestbefore;
  if (cheer == cheering_) return;
  cheering_ = cheer;
  if (banner) banner->set_active(cheer);
}

}  // namespace pa
