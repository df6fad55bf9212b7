#include "game/tiltball/Ghosttoggle.h"

#include "engine/ui/graphics.h"
#include "engine/ui/ui_rect.h"
#include "game/tiltball/Ghostrun.h"

namespace pa {

const OperationList& Ghosttoggle::operations() const {
  static const OperationList table = {op("Onghostbut", &Ghosttoggle::Onghostbut)};
  return table;
}

void Ghosttoggle::Onghostbut() {
  set_ghost_wanted(!ghost_wanted());
  refresh();
}

void Ghosttoggle::refresh() {
  const bool on = ghost_wanted();
  if (state) state->text = on ? "ON" : "OFF";
  if (track) track->color = on ? on_colour : off_colour;
  if (knob) knob->layout.anchored_position.x = on ? knob_travel : -knob_travel;
}

}  // namespace pa
