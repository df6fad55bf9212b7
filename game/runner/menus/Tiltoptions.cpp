#include "game/runner/menus/Tiltoptions.h"

#include <cmath>
#include <string>

#include "engine/prefs/preference_store.h"
#include "engine/scene/inspector_ref.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"
#include "engine/ui/slider.h"
#include "game/common/tilt_steering.h"
#include "game/common/vocabulary.h"

namespace pa {

const OperationList& Tiltoptions::operations() const {
  static const OperationList table = {
      op("Tiltsensitivityslider", &Tiltoptions::Tiltsensitivityslider),
      op("Calibratetilt", &Tiltoptions::Calibratetilt),
  };
  return table;
}

void Tiltoptions::inspect(Inspector& in) const {
  in.field("sensitivity", sensitivity);
  in.field("status", status);
}

void Tiltoptions::on_enable() {
  if (Slider* s = sensitivity.get()) {
    s->set_range(kTiltSensitivityMin, kTiltSensitivityMax);
    s->set_value_without_notify(stored_tilt_sensitivity());
  }
  ShowStatus();
}

void Tiltoptions::Tiltsensitivityslider() {
  if (Slider* s = sensitivity.get()) prefs().set_float(key::tiltsensitivity, s->value());
}

void Tiltoptions::Calibratetilt() {
  prefs().set_float(key::tiltzero, world().input().acceleration().x);
  ShowStatus();
}

void Tiltoptions::ShowStatus() {
  Text* t = status.get();
  if (!t) return;
  const int degrees = static_cast<int>(std::lround(std::asin(stored_tilt_zero()) * kRadToDeg));
  if (degrees == 0) {
    t->text = "Level: the phone held upright";
    return;
  }
  std::string line = "Level: the phone tilted ";
  line += std::to_string(std::abs(degrees));
  line += degrees > 0 ? " degrees right" : " degrees left";
  t->text = std::move(line);
}

}  // namespace pa
