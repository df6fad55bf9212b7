#include "game/tiltball/Ringscount.h"

#include "engine/scene/inspector.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/static_state.h"
#include "game/tiltball/Wintrig.h"

namespace pa {

int Ringscount::countrings = 0;

namespace {
const static_state::Initial initial{Ringscount::countrings};
}  // namespace

void Ringscount::inspect(Inspector& in) const {
  in.field("countrings", countrings);
  in.field("canplay", canplay);
}

void Ringscount::before_first_frame() { countrings = placement().child_count(); }

void Ringscount::every_frame() {
  // Equality on purpose: a count driven below zero never opens the gate.
  if (countrings == 0 && canplay) {
    Wintrig::opengate = true;
    canplay = false;
  }
}

}  // namespace pa
