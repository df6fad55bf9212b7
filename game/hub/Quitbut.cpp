#include "game/hub/Quitbut.h"

#include "engine/audio/sound_source.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "game/common/vocabulary.h"

namespace pa {

const OperationList& Quitbut::operations() const {
  static const OperationList table = {op(call::PlayAmbient, &Quitbut::PlayAmbient)};
  return table;
}

void Quitbut::before_first_frame() { call_later(call::PlayAmbient, delay::PlayAmbient); }

void Quitbut::every_frame() {
  if (!world().input().key_down(Key::Escape)) return;
  world().app().request_quit();
  log::info(type_name(), "quit done");
}

void Quitbut::PlayAmbient() {
  if (SoundSource* s = object().get_component<SoundSource>()) s->play();
}

}  // namespace pa
