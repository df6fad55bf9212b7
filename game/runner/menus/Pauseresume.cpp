#include "game/runner/menus/Pauseresume.h"

#include "engine/scene/inspector_ref.h"
#include "engine/scene/world.h"
#include "game/common/panel_steps.h"
#include "game/common/vocabulary.h"

namespace pa {

const OperationList& Pauseresume::operations() const {
  static const OperationList table = {op("Pauseg", &Pauseresume::Pauseg),
                                      op("Resumeg", &Pauseresume::Resumeg),
                                      op("Resumenow", &Pauseresume::Resumenow)};
  return table;
}

void Pauseresume::inspect(Inspector& in) const {
  in.field("pmenu", pmenu);
  in.field("resumetimer", resumetimer);
}

// Both going away and coming back pause: the player returns to a paused ride. As with the back
// key, only a ride in play pauses: on any other page the pause panel would resume into the
// ride's display over that page.
void Pauseresume::on_app_pause(bool) {
  if (gameui && gameui->active_in_hierarchy()) Pauseg();
}

void Pauseresume::Pauseg() {
  set_player_sound(mplayer, false);
  send_to(mplayer, msg::EnginesoundOff);
  show(pmenu);
  world().time().set_time_scale(0);
  hide(gameui);
}

void Pauseresume::Resumeg() {
  show(gameui);
  hide(pmenu);
  set_player_sound(mplayer, true);
  send_to(mplayer, msg::EnginesoundOn);
  world().time().set_time_scale(1);
}

void Pauseresume::Resumenow() {
  set_player_sound(mplayer, true);
  world().time().set_time_scale(1);
  hide(resumetimer);
}

}  // namespace pa
