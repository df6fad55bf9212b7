// The second pause controller: pauses a ride in play when the app goes to the background or
// comes back, and resumes it from the pause panel or the resume countdown.
#pragma once

#include "engine/scene/script.h"

namespace pa {

class SceneObject;

class Pauseresume : public Script {
 public:
  Ref<SceneObject> pmenu, gameui, mplayer, resumetimer;

  const OperationList& operations() const override;
  void inspect(Inspector& in) const override;
  void on_app_pause(bool paused) override;

  void Pauseg();
  void Resumeg();
  void Resumenow();
};

}  // namespace pa
