// A UI element laid out one way on portrait screens and another on landscape ones; it takes
// the right one when shown and whenever the window turns.
#pragma once

#include "engine/scene/script.h"
#include "engine/ui/ui_rect.h"

namespace pa {

class SceneObject;

class OrientedLayout : public Script {
 public:
  UiLayout portrait, landscape;

  void on_enable() override { follow_screen(true); }
  void every_frame() override { follow_screen(false); }

 private:
  void follow_screen(bool first);
  bool landscape_now_ = false;
};

/// Gives `element` (which has a UiRect) `landscape` on landscape screens and keeps its present
/// layout for portrait ones.
OrientedLayout& lay_out_landscape(SceneObject& element, UiLayout landscape);

}  // namespace pa
