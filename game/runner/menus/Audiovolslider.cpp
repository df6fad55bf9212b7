#include "game/runner/menus/Audiovolslider.h"

#include "engine/prefs/preference_store.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/slider.h"
#include "game/common/vocabulary.h"

namespace pa {

const OperationList& Audiovolslider::operations() const {
  static const OperationList table = {op("Soundvolslider", &Audiovolslider::Soundvolslider)};
  return table;
}

void Audiovolslider::on_enable() {
  if (Slider* s = object().get_component<Slider>()) s->set_value(prefs().get_float(key::soundvol));
}

void Audiovolslider::Soundvolslider() {
  if (Slider* s = object().get_component<Slider>()) prefs().set_float(key::soundvol, s->value());
}

}  // namespace pa
