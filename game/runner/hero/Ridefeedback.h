// Answers the player during a ride: a pop-up and a burst of sparks for every kill, gift and
// pickup, a red flash when a blow lands, and the ride's coin count on the display. It sits on
// the hero root beside the controller and hears the same messages, so it needs no hook in the
// rules of the ride.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/script.h"

namespace pa {

class Image;
class Text;

class Ridefeedback : public Script {
 public:
  /// Pop-ups used in turn: each a backing panel (an Image) with a Text child "Label".
  std::vector<Ref<SceneObject>> popups;
  Ref<Image> flash;         ///< a full-screen tint shown on a hit
  Ref<SceneObject> sparks;  ///< a particle system that bursts at the hero
  Ref<Text> coincounter;    ///< shows the coins of the ride

  static constexpr float kPopupSeconds = 0.9f;
  static constexpr float kPopupRise = 170;
  static constexpr float kFlashSeconds = 0.4f;
  static constexpr float kFlashAlpha = 0.45f;

  const OperationList& operations() const override;
  void inspect(Inspector& in) const override;
  void on_enable() override;
  void every_frame() override;

  void KillEnemy(int point);
  void OnGift(int point);
  void OnCollect();
  void OnArmour(float health);
  void OnShield();
  void OnLifesaver();
  void OnFlyUP();
  void Hitbyenemy(bool isleft);

  /// The caption of the pop-up shown last (empty before any).
  const std::string& last_popup() const { return last_; }

 private:
  struct Shown {
    float age = kPopupSeconds;  ///< a pop-up at its full age is hidden
    Vec2 start;
    float backing_alpha = 1;
  };
  void Prepare();
  void Popup(std::string caption, Color color);
  void Burst(Color color, int count);
  void ShowCoins();

  std::vector<Shown> shown_;
  size_t next_ = 0;
  float flash_age_ = kFlashSeconds;
  int coins_shown_ = -1;
  std::string last_;
};

}  // namespace pa
