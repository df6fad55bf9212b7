#include "game/bubbles/Soundtoggle.h"

#include "engine/audio/master_volume.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/graphics.h"
#include "game/common/vocabulary.h"

namespace pa {

const OperationList& Soundtoggle::operations() const {
  static const OperationList table = {op("Togglesound", &Soundtoggle::Togglesound)};
  return table;
}

void Soundtoggle::Togglesound() {
  prefs().set_int(key::bubblesmute, prefs().get_int(key::bubblesmute) ? 0 : 1);
  apply();
}

void Soundtoggle::apply() {
  const bool muted = prefs().get_int(key::bubblesmute) != 0;
  // Another game may have left the volume anywhere (a paused level leaves it at 0).
  set_master_volume(muted ? 0 : 1);
  if (label) label->text = muted ? "SOUND\nOFF" : "SOUND\nON";
}

}  // namespace pa
