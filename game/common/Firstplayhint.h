// A first-play hint: drawn over a game the first times it is played, until the player skips it
// or has done what it teaches; then remembered in the preference store and never shown again.
// It touches neither the time scale nor the game's input: only its skip button takes a touch.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/script.h"

namespace pa {

class Firstplayhint : public Script {
 public:
  /// The store key that remembers the hint was seen (an int, 1 once seen).
  std::string keyname;
  /// Optional: true once the player has done what the hint teaches; the hint then goes.
  std::function<bool()> done_when;
  /// Optional: seconds of play (game time) after which the hint has been shown long enough.
  float seconds = 0;
  /// Parts of the hint elsewhere (on another canvas): shown and hidden with it.
  std::vector<Ref<SceneObject>> also;

  const OperationList& operations() const override;
  void inspect(Inspector& in) const override;
  void on_enable() override;
  void on_disable() override;
  void every_frame() override;

  /// The skip button: hides the hint for good.
  void Skiphint();

  /// Whether the hint under `keyname` was seen.
  static bool seen(std::string_view keyname);

 private:
  float shown_for_ = 0;
};

}  // namespace pa
