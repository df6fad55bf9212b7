#include "game/tiltball/Adsforward.h"

#include "engine/scene/world.h"
#include "game/common/vocabulary.h"
#include "game/shell/Addscript.h"

namespace pa {

const OperationList& Adsforward::operations() const {
  static const OperationList table = {op(msg::Showads, &Adsforward::Showads),
                                      op(msg::Showadsnow, &Adsforward::Showadsnow)};
  return table;
}

void Adsforward::Showads() {
  if (auto* ads = world().find_first<Addscript>()) ads->Showads();
}

void Adsforward::Showadsnow() {
  if (auto* ads = world().find_first<Addscript>()) ads->Showadsnow();
}

}  // namespace pa
