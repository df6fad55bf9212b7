// The options page's tilt controls: a sensitivity slider and the calibrate control, which
// takes the way the phone is held at that moment as level. Both are stored, and the hero reads
// them with every tilt.
#pragma once

#include "engine/scene/scene_object.h"
#include "engine/scene/script.h"

namespace pa {

class Slider;
class Text;

class Tiltoptions : public Script {
 public:
  Ref<Slider> sensitivity;  ///< ranges over the allowed sensitivities
  Ref<Text> status;         ///< says whether a level pose is set

  const OperationList& operations() const override;
  void inspect(Inspector& in) const override;
  void on_enable() override;

  /// Stores the slider's value as the tilt sensitivity.
  void Tiltsensitivityslider();
  /// Stores the sideways g of the phone as held now as the level pose.
  void Calibratetilt();

 private:
  void ShowStatus();
};

}  // namespace pa
