#include "game/common/Firstplayhint.h"

#include "engine/prefs/preference_store.h"
#include "engine/scene/inspector.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/common/panel_steps.h"

namespace pa {

const OperationList& Firstplayhint::operations() const {
  static const OperationList table = {op("Skiphint", &Firstplayhint::Skiphint)};
  return table;
}

void Firstplayhint::inspect(Inspector& in) const { in.field("keyname", keyname); }

bool Firstplayhint::seen(std::string_view keyname) { return prefs().get_int(keyname) > 0; }

void Firstplayhint::on_enable() {
  if (seen(keyname)) {
    object().set_active(false);
    return;
  }
  shown_for_ = 0;
  for (const Ref<SceneObject>& part : also) show(part);
}

void Firstplayhint::on_disable() {
  for (const Ref<SceneObject>& part : also) hide(part);
}

void Firstplayhint::every_frame() {
  shown_for_ += world().time().delta_time();
  if ((done_when && done_when()) || (seconds > 0 && shown_for_ >= seconds)) Skiphint();
}

void Firstplayhint::Skiphint() {
  prefs().set_int(keyname, 1);
  object().set_active(false);
}

}  // namespace pa
