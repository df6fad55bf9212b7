#include "game/runner/menus/StoredIntLabel.h"

#include "engine/prefs/preference_store.h"
#include "engine/scene/inspector.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics.h"

namespace pa {

void StoredIntLabel::inspect(Inspector& in) const {
  in.field("keyname", keyname);
  in.field("prefix", prefix);
}

void StoredIntLabel::on_enable() { refresh(); }

// Purchases and rides change the value while the panel is up.
void StoredIntLabel::every_frame() { refresh(); }

void StoredIntLabel::refresh() {
  if (Text* t = object().get_component<Text>()) {
    t->text = prefix + std::to_string(prefs().get_int(keyname));
  }
}

}  // namespace pa
