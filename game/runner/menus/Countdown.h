// A visible count down on real time (it runs while the game is paused): shows N, N-1 ... 1 in
// its label (after a prefix that says what it counts to), then calls its bindings once. Used for
// the resume count and the continue offer. While an advertisement covers the screen the count
// holds, so the player gets its whole time.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/script.h"
#include "engine/ui/ui_binding.h"

namespace pa {

class Text;
class SceneObject;

class Countdown : public Script {
 public:
  int seconds = 3;
  Ref<Text> label;
  /// Put before the count, e.g. "continue in ".
  std::string prefix;
  /// Start whenever the object is shown (else only through Startcount).
  bool start_on_enable = true;
  std::vector<Ref<SceneObject>> show_on_start, hide_on_start;
  std::vector<UiBinding> on_done;

  const OperationList& operations() const override;
  void inspect(Inspector& in) const override;
  void on_enable() override;
  void every_frame() override;

  /// Shows the count's own object and starts counting.
  void Startcount();

 private:
  void restart();
  void display(int left);
  float remaining = 0;
  bool running = false;
};

}  // namespace pa
