#include "game/tiltball/Adsforward.h"

#include "engine/ads/ads_service.h"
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
  if (hold_seconds > 0) ads().hold_cards(hold_seconds);
  if (auto* script = world().find_first<Addscript>()) script->Showads();
}

void Adsforward::Showadsnow() {
  if (auto* script = world().find_first<Addscript>()) script->Showadsnow();
}

}  // namespace pa
