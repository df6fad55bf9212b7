// The finish card's lines at rest: the coins collected of the level's total and the medal this
// play earned. They are filled as the card shows and fade in once the stars have landed and
// stopped spinning, on game time like the rest of the finish.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/script.h"

namespace pa {

class Image;
class Text;
class UiGraphic;

class Finishcard : public Script {
 public:
  Ref<Text> coinsline;  ///< "c / t"
  Ref<Text> medalword;  ///< "GOLD"
  Ref<Image> medalbadge;
  Ref<SceneObject> lines;  ///< what fades in: every graphic below it
  float rest_delay = 2;    ///< seconds after the card shows
  float fade_time = 0.5f;

  void inspect(Inspector& in) const override;
  void on_enable() override;
  void every_frame() override;

 private:
  void set_fade(float amount);
  struct Faded {
    Ref<UiGraphic> graphic;
    Color color;
    Color border;
  };
  std::vector<Faded> faded_;
  float shown_for_ = 0;
};

}  // namespace pa
