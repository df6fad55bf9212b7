#include "game/tiltball/Follow_Targetmy.h"

#include "engine/scene/inspector_ref.h"
#include "game/common/vocabulary.h"

namespace pa {

const OperationList& Follow_Targetmy::operations() const {
  static const OperationList table = {op(msg::Start_follow, &Follow_Targetmy::Start_follow),
                                      op(msg::Stop_follow, &Follow_Targetmy::Stop_follow)};
  return table;
}

void Follow_Targetmy::inspect(Inspector& in) const {
  in.field("target", target);
  in.field("offset", offset);
  in.field("canfollow", canfollow);
}

void Follow_Targetmy::after_every_frame() {
  if (canfollow && target) placement().set_position(target->placement().position() + offset);
}

}  // namespace pa
