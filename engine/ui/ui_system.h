// The UI service: hit tests touches against the canvases right after input sampling (pointer
// notifications, button clicks, slider drags), lists what to draw, and offers the headless
// click and slider commands, so the front end and the headless driver share one path.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/id_list.h"
#include "engine/core/math.h"
#include "engine/core/scratch_stack.h"
#include "engine/input/input.h"
#include "engine/scene/handle.h"
#include "engine/scene/service.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_rect.h"

namespace pa {

/// One graphic to draw, in draw order (later on top).
struct UiDrawItem {
  const UiGraphic* graphic;  ///< an Image or a Text
  const Canvas* canvas;
  Rect rect;    ///< screen pixels
  Color color;  ///< the graphic's colour with its button's state tint applied
  float scale;  ///< screen pixels per canvas unit (for font sizes, radii, borders)
  /// Where the rect's x axis points on screen: (1, 0) unless the object's local rotation turns
  /// it. Drawing turns about the rect's centre; hit tests use the unturned rect.
  Vec2 turn{1, 0};
};

/// A control a finger can reach now, and where it is on screen.
struct ReachableControl {
  const SceneObject* object;
  Rect rect;  ///< screen pixels
};

class UiSystem : public Service {
 public:
  static constexpr ServiceOrder kOrder = ServiceOrder::ui;
  /// Every visible graphic of every drawing canvas: canvases by sort order, then each
  /// canvas's objects depth first in child order. Valid until the next call.
  const std::vector<UiDrawItem>& draw_list();

  /// Every interactable button and slider and every pointer trigger, on a drawing canvas, that
  /// a touch at its centre would reach, bottom first: what a player can press on screen now.
  std::vector<ReachableControl> reachable_controls();

  /// Whether a screen point is over a raycast target of a drawing canvas.
  bool is_over_ui(Vec2 screen_px);
  /// The top-most raycast target under a screen point, or null.
  const UiGraphic* hit_test(Vec2 screen_px);

  /// Presses the active, interactable button of that name on a drawing canvas (pointer down
  /// and up on its object, then the click), if a tap at its centre would hit it. Anything else
  /// (also a button under a panel) is a logged error and false, as a player could not press it.
  bool click(std::string_view object_name);
  /// Moves the active, interactable slider of that name to `value` (clamped into its range);
  /// its bindings are called when the value changes. Anything else is a logged error and false.
  bool set_slider(std::string_view object_name, float value);

  /// Processes the sampled touches: down, up and enter notifications, clicks, slider drags.
  void on_input() override;
  /// Forgets pointers pressed on objects of the old scene.
  void on_scene_unload() override { pointers_.clear(); }

  void add(Canvas* c) {
    canvases_.push_back(c);
    layers_built_ = false;
  }
  void remove(Canvas* c);

 private:
  struct PointerState {
    Vec2 press_position;
    Ref<SceneObject> pressed;  ///< the handler object the pointer went down on
    Ref<SceneObject> over;     ///< the handler object it is over now
    Ref<Button> button;        ///< the button it pressed
    Ref<Slider> slider;        ///< the slider it drags
  };
  struct Pointer {
    int id;
    PointerState state;
  };
  // Scripts have hooks for down, up and enter; drag reaches pointer triggers only.
  enum class PointerHook { down, up, enter, drag };
  /// Tells the scripts and pointer triggers of `target` about the pointer.
  void notify(SceneObject& target, PointerHook hook, const PointerEvent& event);
  void pointer_began(int id, Vec2 position, Vec2 delta);
  void pointer_moved(int id, Vec2 position, Vec2 delta);
  void pointer_held(int id, Vec2 position, Vec2 delta);
  void pointer_ended(int id, Vec2 position, Vec2 delta, bool canceled);
  /// The pointer's state, added fresh when it has none.
  PointerState& pointer(int id);
  static PointerEvent event_for(int id, const PointerState& state, Vec2 position, Vec2 delta);
  SceneObject* handler_under(Vec2 screen_px);
  /// Brings the layers up to date, walking the canvases only when they may have changed.
  void refresh_layers();
  bool layers_current() const;
  void collect(const SceneObject& object, const Canvas& canvas);

  // A drawn graphic, bottom first; its rect, colour and turn are read when asked for.
  struct Layer {
    const UiGraphic* graphic;
    const UiRect* rect;
    const Canvas* canvas;
  };
  // What the layers were built from, besides the scene's structure.
  struct CanvasStamp {
    const Canvas* canvas;
    int sort_order;
    bool visible;
  };

  std::vector<Canvas*> canvases_;
  std::vector<UiDrawItem> draw_list_;
  std::vector<Layer> layers_;
  std::vector<CanvasStamp> stamps_;
  uint64_t layers_version_ = 0;
  bool layers_built_ = false;
  std::vector<const Canvas*> order_;  // canvases by sort order, reused by each rebuild
  std::vector<Touch> touches_;        // this frame's touches, reused
  ScratchStack<Ref<Script>> notified_;
  ScratchStack<UiBinding> bound_;
  // Keyed by touch id, reused from touch to touch. References into it last only until the
  // next pointer is added.
  IdList<Pointer> pointers_;
};

/// The world's UI service (added on first use).
UiSystem& ui();

}  // namespace pa
