// A UI element laid out one way on portrait screens and another on landscape ones; it takes
// the right one when shown and whenever the window turns, and may size its text for each.
#pragma once

#include "engine/scene/script.h"
#include "engine/ui/ui_rect.h"

namespace pa {

class SceneObject;
class Text;

class OrientedLayout : public Script {
 public:
  UiLayout portrait, landscape;
  /// Optional: a text whose font size follows the screen too (0 keeps its size).
  Ref<Text> text;
  float portrait_font_size = 0, landscape_font_size = 0;

  void on_enable() override { follow_screen(true); }
  void every_frame() override { follow_screen(false); }

 private:
  void follow_screen(bool first);
  bool landscape_now_ = false;
};

/// Gives `element` (which has a UiRect) `landscape` on landscape screens and keeps its present
/// layout for portrait ones.
OrientedLayout& lay_out_landscape(SceneObject& element, UiLayout landscape);

/// As lay_out_landscape, and sizes the element's text (its own, else its "Label" child, as a
/// button's) at `landscape_font_size` on landscape screens.
OrientedLayout& lay_out_landscape(SceneObject& element, UiLayout landscape,
                                  float landscape_font_size);

}  // namespace pa
