// The finish card's lines at rest: the coins collected of the level's total, the medal this
// play earned and the run's time, with the best time beside it or, when this run beat it, a
// NEW BEST! mark whose glow pulses once the lines are in. They are filled as the card shows and
// fade in once the stars have landed and stopped spinning, on game time like the rest of the
// finish.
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
  Ref<Text> timeline;            ///< "0:12.34", this run's time
  Ref<Text> timecaption;         ///< "TIME", where the NEW BEST! mark stands on a new best
  Ref<Text> bestline;            ///< "BEST 0:11.02", without a new best
  Ref<SceneObject> newbestmark;  ///< shown (and faded in) on a new best
  Ref<SceneObject> newbestglow;  ///< shown at rest on a new best
  Color time_colour = Color::white();
  Color best_colour = Color::white();  ///< the time's colour on a new best
  Ref<SceneObject> lines;              ///< what fades in: every graphic below it
  float rest_delay = 2;                ///< seconds after the card shows
  float fade_time = 0.5f;

  void inspect(Inspector& in) const override;
  void on_enable() override;
  void every_frame() override;

 private:
  void set_fade(float amount);
  void show_time();
  struct Faded {
    Ref<UiGraphic> graphic;
    Color color;
    Color border;
  };
  std::vector<Faded> faded_;
  float shown_for_ = 0;
};

}  // namespace pa
