// Slider values, drags and the fill and handle layout.
#include "engine/ui/slider.h"

#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/inspector.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_rect.h"

namespace pa {

void Slider::set_range(float min_value, float max_value) {
  // Both bounds are tested before either is written, so a rejected call leaves the old range
  // whole.
  if (!std::isfinite(min_value) || !std::isfinite(max_value)) {
    log::error("ui", "slider \"" + object().name() + "\": range must be finite; kept");
    return;
  }
  if (min_value > max_value) std::swap(min_value, max_value);
  min_ = min_value;
  max_ = max_value;
  // Clamps the old value into the new range: 0.8 becomes 2 when 0..1 turns into 2..5. The call is
  // needed even when the value fits, because its fraction of the range, and so the fill and
  // handle, may have changed.
  set_value_without_notify(value_);
}

void Slider::set_value(float v) {
  float old = value_;
  set_value_without_notify(v);
  // Compared after clamping, so pushing further past an end, or passing a value that was refused,
  // calls no binding.
  if (value_ == old) return;
  std::vector<UiBinding> bindings = on_value_changed_;  // a binding may rebind the slider
  std::string name = object().name();
  for (const UiBinding& b : bindings) b.invoke(name, value_);
}

void Slider::set_value_without_notify(float v) {
  if (!std::isfinite(v)) {
    log::error("ui", "slider \"" + object().name() + "\": value is not a number; kept");
    return;
  }
  value_ = clampf(v, min_, max_);
  update_visuals();
}

float Slider::normalized_value() const {
  // An empty range reads as 0 instead of dividing by zero.
  return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f;
}

void Slider::add_on_value_changed(SceneObject& target, std::string operation) {
  on_value_changed_.push_back({target, std::move(operation)});
}

void Slider::drag_to(Vec2 screen_px) {
  const UiRect* own = object().get_component<UiRect>();
  if (!own) return;
  Rect r = own->screen_rect();
  bool horizontal =
      direction == SliderDirection::left_to_right || direction == SliderDirection::right_to_left;
  float span = horizontal ? r.width : r.height;
  if (span <= 0) return;
  // The clamp holds the slider at its end while the pointer is dragged past the rect.
  float t = clamp01(horizontal ? (screen_px.x - r.x) / span : (screen_px.y - r.y) / span);
  if (direction == SliderDirection::right_to_left || direction == SliderDirection::top_to_bottom) {
    // Screen x grows to the right and y upwards, so the other two directions count from the far
    // end. Right to left, a point at 150 on a rect from 100 to 300 gives 0.25, then 0.75.
    t = 1 - t;
  }
  set_normalized_value(t);
}

void Slider::update_visuals() const {
  float t = normalized_value();
  // Along the slider's axis the fill spans [from, to] and the handle sits at `at`; the anchors
  // across the axis are the content's own (a knob may be centred, a fill full height).
  float from = 0, to = t, at = t;
  if (direction == SliderDirection::right_to_left || direction == SliderDirection::top_to_bottom) {
    // At a fraction of 0.25 the fill covers 0.75 to 1 and the handle sits at 0.75, the mirror
    // image of drag_to's mapping.
    from = 1 - t, to = 1, at = 1 - t;
  }
  bool horizontal =
      direction == SliderDirection::left_to_right || direction == SliderDirection::right_to_left;
  auto set_axis = [horizontal](Vec2& anchor, float a) { (horizontal ? anchor.x : anchor.y) = a; };
  if (UiRect* f = fill.get()) {
    set_axis(f->layout.anchor_min, from);
    set_axis(f->layout.anchor_max, to);
  }
  if (UiRect* h = handle.get()) {
    // Equal anchors span nothing, so the handle keeps its size_delta as its length along the axis.
    set_axis(h->layout.anchor_min, at);
    set_axis(h->layout.anchor_max, at);
  }
}

void Slider::on_activation_changed(bool now_active) {
  // The fill, handle and direction are plain fields, and assigning them moves nothing; activation
  // places the parts for whatever is set by then.
  if (now_active) update_visuals();
}

void Slider::inspect(Inspector& in) const {
  in.field("value", value_);
  in.field("minValue", min_);
  in.field("maxValue", max_);
  in.field("interactable", interactable);
}

}  // namespace pa
