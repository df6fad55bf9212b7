#include "game/tiltball/MenuUImy.h"

#include "engine/ads/ads_service.h"
#include "engine/audio/master_volume.h"
#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/inspector_ref.h"
#include "engine/scene/static_state.h"
#include "engine/scene/world.h"
#include "engine/ui/slider.h"
#include "game/common/log_line.h"
#include "game/common/panel_steps.h"
#include "game/common/vocabulary.h"

namespace pa {
bool MenuUImy::backtogrid = false;

namespace {
constexpr std::string_view kLog = "MenuUImy";
const static_state::Initial initial{MenuUImy::backtogrid};

bool shown(const Ref<SceneObject>& panel) { return panel && panel->active_in_hierarchy(); }
}  // namespace

const OperationList& MenuUImy::operations() const {
  static const OperationList table = {
      op("OnRatebut", &MenuUImy::OnRatebut),
      op("OnHelpbut", &MenuUImy::OnHelpbut),
      op("Onhelpback_but", &MenuUImy::Onhelpback_but),
      op("OnSoundbut", &MenuUImy::OnSoundbut),
      op("Onsoundback_but", &MenuUImy::Onsoundback_but),
      op("OnExitbut", &MenuUImy::OnExitbut),
      op("OnExit_no_but", &MenuUImy::OnExit_no_but),
      op("OnExit_yes_but", &MenuUImy::OnExit_yes_but),
      op("Onplay_but", &MenuUImy::Onplay_but),
      op("Onselectlevel_back_but", &MenuUImy::Onselectlevel_back_but),
      op(call::Onhidegrid_layer, &MenuUImy::Onhidegrid_layer),
      op("Onsoundslider", &MenuUImy::Onsoundslider),
  };
  return table;
}

void MenuUImy::inspect(Inspector& in) const {
  in.field("homeui", homeui);
  in.field("gridlayout", gridlayout);
  in.field("select_levelui", select_levelui);
}

void MenuUImy::before_first_frame() {
  // A level left from its pause panel keeps time stopped; the menu's own delayed call and its
  // animations need it running.
  world().time().set_time_scale(1);
  call_later(call::Onhidegrid_layer, delay::Onhidegrid_layer);
  if (!prefs().has_key(key::sound_volume)) prefs().set_float(key::sound_volume, seed::sound_volume);
  if (soundslider) soundslider->set_value(prefs().get_float(key::sound_volume));
  if (backtogrid) {
    backtogrid = false;
    Onplay_but();
  }
}

void MenuUImy::every_frame() {
  // An advertisement on screen takes the back key for itself.
  if (world().input().key_down(Key::Escape) && !ads().ad_on_screen()) OnBackKey();
}

void MenuUImy::OnBackKey() {
  if (shown(helpui)) {
    Onhelpback_but();
  } else if (shown(soundui)) {
    Onsoundback_but();
  } else if (shown(exitui)) {
    OnExit_no_but();
  } else if (shown(select_levelui) || shown(gridlayout)) {
    Onselectlevel_back_but();
  } else {
    world().load_scene(scene::hub);
  }
}

void MenuUImy::OnRatebut() {
  log::info(kLog, "rate button pressed");
  world().app().open_url(kLevelGameStoreLink);
}

void MenuUImy::OnHelpbut() {
  hide(homeui);
  show(helpui);
}

void MenuUImy::Onhelpback_but() {
  show(homeui);
  hide(helpui);
}

void MenuUImy::OnSoundbut() {
  hide(homeui);
  show(soundui);
}

void MenuUImy::Onsoundback_but() {
  show(homeui);
  hide(soundui);
}

void MenuUImy::OnExitbut() {
  hide(homeui);
  show(exitui);
}

void MenuUImy::OnExit_no_but() {
  hide(exitui);
  show(homeui);
}

void MenuUImy::OnExit_yes_but() { world().app().request_quit(); }

void MenuUImy::Onplay_but() {
  hide(name_label_ui);
  hide(homeui);
  show(gridlayout);
  show(select_levelui);
}

void MenuUImy::Onselectlevel_back_but() {
  show(homeui);
  hide(gridlayout);
  hide(select_levelui);
  show(name_label_ui);
}

void MenuUImy::Onhidegrid_layer() {
  // Play pressed within the first second has opened the grid: it stays.
  if (shown(select_levelui)) return;
  hide(gridlayout);
}

void MenuUImy::Onsoundslider() {
  if (!soundslider) return;
  const float value = soundslider->value();
  prefs().set_float(key::sound_volume, value);
  set_master_volume(value);
  log::info(kLog, LogLine("sound volume = ", value));
}

}  // namespace pa
