#include "game/tiltball/Bikecontroller.h"

#include "engine/scene/inspector_ref.h"

namespace pa {

void Bikecontroller::inspect(Inspector& in) const {
  in.field("rearWheel", rearWheel);
  in.field("frontWheel", frontWheel);
}

void Bikecontroller::before_first_frame() {
  if (Placement* rear = placement().child(0)) rearWheel = &rear->object();
  if (Placement* front = placement().child(1)) frontWheel = &front->object();
}

}  // namespace pa
