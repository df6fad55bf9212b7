#include "game/tiltball/csPrefebMake.h"

#include "engine/scene/inspector_ref.h"

namespace pa {

void csPrefebMake::inspect(Inspector& in) const {
  in.field("DeadTime", DeadTime);
  in.field("_MakePrefeb", _MakePrefeb);
}

void csPrefebMake::before_first_frame() { Make(); }

void csPrefebMake::every_frame() {
  if (DeadTime <= 0) return;
  // The engine keeps the earliest requested time, so asking every frame destroys the copy
  // DeadTime seconds after it was first asked.
  if (_MakePrefeb) {
    world().destroy(*_MakePrefeb, DeadTime);
  } else {
    Make();
  }
}

void csPrefebMake::Make() {
  if (!MakePrefeb) return;
  _MakePrefeb =
      &world().instantiate(MakePrefeb, placement().position(), Quat::identity(), &placement());
}

}  // namespace pa
