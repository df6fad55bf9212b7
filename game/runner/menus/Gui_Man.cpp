#include "game/runner/menus/Gui_Man.h"

#include "engine/ads/ads_service.h"
#include "engine/audio/sound_source.h"
#include "engine/core/log.h"
#include "engine/scene/inspector_ref.h"
#include "engine/scene/world.h"
#include "game/common/panel_steps.h"
#include "game/common/vocabulary.h"
#include "game/runner/menus/menu_links.h"

namespace pa {
namespace {

bool shown(const Ref<SceneObject>& panel) {
  const SceneObject* p = panel.get();
  return p && p->active_in_hierarchy();
}

void play_source(SceneObject* object) {
  if (!object) return;
  if (SoundSource* s = object->get_component<SoundSource>()) s->play();
}

}  // namespace

const OperationList& Gui_Man::operations() const {
  static const OperationList table = {op("Showquitui", &Gui_Man::Showquitui),
                                      op("QuitNobut", &Gui_Man::QuitNobut),
                                      op("QuitYesbut", &Gui_Man::QuitYesbut),
                                      op("Homeb", &Gui_Man::Homeb),
                                      op("Optionb", &Gui_Man::Optionb),
                                      op("Helpb", &Gui_Man::Helpb),
                                      op("Topb", &Gui_Man::Topb),
                                      op("Topbgover", &Gui_Man::Topbgover),
                                      op("Storeb", &Gui_Man::Storeb),
                                      op("Storebgover", &Gui_Man::Storebgover),
                                      op("Exitcoinshort", &Gui_Man::Exitcoinshort),
                                      op("Getmoreb", &Gui_Man::Getmoreb),
                                      op("Gameoverui", &Gui_Man::Gameoverui),
                                      op("Disabletimer", &Gui_Man::Disabletimer),
                                      op("Pauseg", &Gui_Man::Pauseg),
                                      op("Resumeg", &Gui_Man::Resumeg),
                                      op(call::PlayBGM, &Gui_Man::PlayBGM),
                                      op("StopBGM", &Gui_Man::StopBGM),
                                      op("Ratemy", &Gui_Man::Ratemy),
                                      op("Privacypolicy", &Gui_Man::Privacypolicy)};
  return table;
}

void Gui_Man::inspect(Inspector& in) const {
  in.field("gover", gover);
  in.field("adman", adman);
}

void Gui_Man::before_first_frame() {
  call_later(call::PlayBGM, delay::PlayBGM);
  adman = world().find(name::Admobman);
}

void Gui_Man::every_frame() {
  // An advertisement on screen takes the back key for itself.
  if (!world().input().key_down(Key::Escape) || ads().ad_on_screen()) return;
  if (shown(homeui)) {
    Showquitui();
  } else if (shown(optionui) || shown(topui)) {
    Homeb();
  } else if (shown(helpui)) {
    Optionb();
  } else if (shown(quitui)) {
    QuitNobut();
  } else if (shown(gameui)) {
    Pauseg();
  }
}

void Gui_Man::Showquitui() {
  hide(homeui);
  show(quitui);
}

void Gui_Man::QuitNobut() {
  hide(quitui);
  show(homeui);
}

void Gui_Man::QuitYesbut() {
  log::info("Gui_Man", "quit done");
  world().app().request_quit();
}

void Gui_Man::Homeb() {
  if (gover) {
    world().load_scene(scene::varnak1);
    return;
  }
  // The store and help pages offer Homeb too, so it closes them as well.
  hide(goverui);
  hide(optionui);
  hide(topui);
  hide(storeui);
  hide(helpui);
  show(homeui);
  play_source(homeui.get());
}

void Gui_Man::Optionb() {
  hide(homeui);
  hide(helpui);
  show(optionui);
}

void Gui_Man::Helpb() {
  hide(optionui);
  show(helpui);
}

void Gui_Man::Topb() {
  hide(homeui);
  hide(goverui);
  show(topui);
}

void Gui_Man::Topbgover() {
  hide(goverui);
  show(topui);
  gover = true;
}

void Gui_Man::Storeb() {
  hide(coinshort);
  hide(homeui);
  hide(purchaseui);
  show(scrolllist);
  show(storeui);
}

void Gui_Man::Storebgover() {
  hide(coinshort);
  hide(goverui);
  show(scrolllist);
  show(storeui);
  gover = true;
}

void Gui_Man::Exitcoinshort() {
  hide(coinshort);
  show(scrolllist);
}

void Gui_Man::Getmoreb() {
  hide(storeui);
  show(purchaseui);
}

void Gui_Man::Gameoverui() {
  hide(savemeui);
  show(goverui);
}

void Gui_Man::Disabletimer() {
  hide(savemetimer);
  show(nextbut);
}

void Gui_Man::Pauseg() {
  set_player_sound(mplayer, false);
  send_to(mplayer, msg::EnginesoundOff);
  show(pauseui);
  world().time().set_time_scale(0);
  hide(gameui);
  send_to(adman, msg::Showads);
}

void Gui_Man::Resumeg() {
  show(gameui);
  hide(pauseui);
  set_player_sound(mplayer, true);
  send_to(mplayer, msg::EnginesoundOn);
  world().time().set_time_scale(1);
}

void Gui_Man::PlayBGM() {
  if (shown(homeui)) play_source(&object());
}

void Gui_Man::StopBGM() {
  if (SoundSource* s = object().get_component<SoundSource>()) s->stop();
}

void Gui_Man::Ratemy() { open_runner_store_page(type_name()); }

void Gui_Man::Privacypolicy() { open_privacy_policy(type_name()); }

}  // namespace pa
