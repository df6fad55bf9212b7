// The bubble shooter's sound switch: on or off, remembered in the store, applied as the master
// volume while the game's screen is up. Its caption says the state.
#pragma once

#include "engine/scene/handle.h"
#include "engine/scene/script.h"

namespace pa {

class Text;

class Soundtoggle : public Script {
 public:
  Ref<Text> label;

  const OperationList& operations() const override;
  void on_enable() override { apply(); }

  /// The button: sound off if on, on if off.
  void Togglesound();

 private:
  void apply();
};

}  // namespace pa
