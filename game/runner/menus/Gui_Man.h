// The runner's menus: panels shown and hidden by buttons, the back key as a step back, pause
// and resume of a ride, the menu music and the store and privacy links.
#pragma once

#include "engine/scene/script.h"

namespace pa {

class SceneObject;

class Gui_Man : public Script {
 public:
  Ref<SceneObject> homeui, goverui, gameui, pauseui, storeui, scrolllist, coinshort, savemeui,
      savemetimer, nextbut, purchaseui, topui, optionui, helpui, quitui, mplayer;

  const OperationList& operations() const override;
  void inspect(Inspector& in) const override;
  void before_first_frame() override;
  void every_frame() override;

  void Showquitui();
  void QuitNobut();
  void QuitYesbut();
  void Homeb();
  void Optionb();
  void Helpb();
  void Topb();
  void Topbgover();
  void Storeb();
  void Storebgover();
  void Exitcoinshort();
  void Getmoreb();
  void Gameoverui();
  void Disabletimer();
  void Pauseg();
  void Resumeg();
  void PlayBGM();
  void StopBGM();
  void Ratemy();
  void Privacypolicy();

 private:
  bool gover = false;
  Ref<SceneObject> adman;
};

}  // namespace pa
