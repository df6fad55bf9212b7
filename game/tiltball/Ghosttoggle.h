// The level menu's switch for the ghost of the best run: a button whose switch slides to ON or
// OFF, read by the levels played from then on.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/script.h"

namespace pa {

class Image;
class Text;
class UiRect;

class Ghosttoggle : public Script {
 public:
  Ref<Text> state;         ///< "ON" or "OFF"
  Ref<Image> track;        ///< the switch's groove, coloured by its state
  Ref<UiRect> knob;        ///< slides to the right end for ON
  float knob_travel = 30;  ///< canvas units either side of the groove's middle
  Color on_colour = Color::rgb8(70, 190, 100);
  Color off_colour = Color::rgb8(90, 96, 120);

  const OperationList& operations() const override;
  void on_enable() override { refresh(); }

  /// Switches the ghost on or off.
  void Onghostbut();
  /// Shows the setting as it stands.
  void refresh();
};

}  // namespace pa
