#include "game/tiltball/Levelbutton.h"

#include "engine/levels/level_manager.h"
#include "engine/scene/inspector.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/graphics.h"
#include "game/common/vocabulary.h"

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
  if (lockmark) lockmark->set_active(!unlocked);
  if (note) note->text = broken;
  const std::string_view keys[] = {profile::star_1, profile::star_2, profile::star_3};
  for (size_t i = 0; i < stars.size(); ++i) {
    if (stars[i]) stars[i]->color = profile.get_bool(level, keys[i]) ? star_lit : star_unlit;
  }
  if (!medal) return;
  medal->text = profile.get_string(level, profile::medal);
  if (medal->text == profile::bronze) medal->color = bronze;
  if (medal->text == profile::silver) medal->color = silver;
  if (medal->text == profile::gold) medal->color = gold;
}

void Levelbutton::Onlevelbut() {
  if (!broken.empty() || !Unlocked(level)) return;
  world().time().set_time_scale(1);
  levels().load_level(level);
}

}  // namespace pa
