// An on-screen steering button (held down, not dragged, whatever its name says): while it is held
// it sends "Goright" or "Goleft" to the ball every frame, and its image shows the pressed colour.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/script.h"

namespace pa {

class Mousedragmy : public Script {
 public:
  /// Steers right (true) or left (false) while the pointer that pressed it is dragged.
  bool rightbut = false;

  const OperationList& operations() const override;
  void inspect(Inspector& in) const override;
  void before_first_frame() override;
  void every_frame() override;

  void Rightbuttondown();
  void Rightbuttonup();
  void Leftbuttondown();
  void Leftbuttonup();
  /// The engine's drag notification: each frame the pressing pointer is still held.
  void OnMouseDrag();

 private:
  /// Shows the pressed or the normal colour.
  void Tint(bool pressed);
  void KeepColours();

  Ref<SceneObject> playermain;
  bool cangoright = false;
  bool cangoleft = false;
  Color buttoncolor{};
  Color buttoncolor_pressed{};
  bool colours_kept = false;
};

}  // namespace pa
