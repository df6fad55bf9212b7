#include "game/tiltball/Levelbutton.h"

#include "engine/levels/level_manager.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/inspector.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/graphics.h"
#include "game/common/vocabulary.h"
#include "game/tiltball/Game_man.h"
#include "game/tiltball/medal_look.h"
#include "game/tiltball/run_time.h"

namespace pa {

const OperationList& Levelbutton::operations() const {
  static const OperationList table = {op("Onlevelbut", &Levelbutton::Onlevelbut)};
  return table;
}

void Levelbutton::inspect(Inspector& in) const {
  in.field("level", level);
  in.field("unlocked", unlocked);
  in.field("broken", broken);
}

void Levelbutton::on_enable() { Refresh(); }

bool Levelbutton::Unlocked(std::string_view name) {
  const LevelManager& lm = levels();
  const LevelEntry* entry = lm.find_level(name);
  if (!entry) return false;
  // The level just before it in its group, by order number.
  const LevelEntry* before = nullptr;
  for (const LevelEntry& e : lm.configured_levels()) {
    if (e.group_id != entry->group_id || e.type != LevelType::playable) continue;
    if (e.order < entry->order && (!before || e.order > before->order)) before = &e;
  }
  return !before || lm.profile().is_completed(before->name);
}

void Levelbutton::Refresh() {
  const LevelProfile profile = levels().profile();
  unlocked = broken.empty() && Unlocked(level);
  if (button) button->interactable = unlocked;
  // A locked cell shows its lock where the stars would be.
  if (lockmark) lockmark->set_active(!unlocked);
  if (note) note->text = broken;
  const std::string_view keys[] = {profile::star_1, profile::star_2, profile::star_3};
  for (size_t i = 0; i < stars.size(); ++i) {
    if (!stars[i]) continue;
    stars[i]->object().set_active(unlocked);
    stars[i]->color = profile.get_bool(level, keys[i]) ? star_lit : star_unlit;
  }
  const std::string won = profile.get_string(level, profile::medal);
  const std::string caption = medal_caption(won);
  const std::optional<int> best = best_time_steps(level);
  if (medal) {
    medal->text = caption;
    medal->object().set_active(!best);
  }
  if (besttime) {
    besttime->text = best ? run_time_caption(*best) : "";
    besttime->object().set_active(unlocked && best);
  }
  if (medalbadge) medalbadge->color = medal_colour(won);
  if (medalmark) medalmark->set_active(unlocked && !caption.empty());
}

void Levelbutton::Onlevelbut() {
  if (!broken.empty() || !Unlocked(level)) return;
  if (prefs().get_int(key::tiltballplayed) == 0) {
    prefs().set_int(key::tiltballplayed, 1);
    Game_man::show_help_at_next_start();
  }
  world().time().set_time_scale(1);
  levels().load_level(level);
}

}  // namespace pa
