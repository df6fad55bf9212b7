#include "game/common/Selfdestroy.h"

#include "engine/scene/world.h"
#include "game/common/vocabulary.h"

namespace pa {

const OperationList& Selfdestroy::operations() const {
  static const OperationList table = {op(call::Sdestroy, &Selfdestroy::Sdestroy)};
  return table;
}

void Selfdestroy::before_first_frame() { call_later(call::Sdestroy, delay::Sdestroy); }

void Selfdestroy::Sdestroy() { world().destroy(object()); }

}  // namespace pa
