// Sliders: a value between a minimum and a maximum, shown by a fill and a handle and moved by
// dragging; each change calls the bound operations with the new value.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_binding.h"

namespace pa {

class SceneObject;
class UiRect;

enum class SliderDirection { left_to_right, right_to_left, bottom_to_top, top_to_bottom };

class Slider : public Component {
 public:
  bool interactable = true;
  SliderDirection direction = SliderDirection::left_to_right;
  /// Stretched from the start up to the value (the slider sets its anchors along the axis).
  Ref<UiRect> fill;
  /// Moved to the value (the slider sets its anchors along the axis).
  Ref<UiRect> handle;

  float min_value() const { return min_; }
  float max_value() const { return max_; }
  /// Sets the range (swapped when reversed) and clamps the value into it, quietly.
  void set_range(float min_value, float max_value);
  float value() const { return value_; }
  /// Clamps into the range; when the value changes, calls the bindings with it.
  void set_value(float v);
  /// Clamps into the range and updates the fill and handle, calling nothing.
  void set_value_without_notify(float v);
  /// The value as a fraction 0..1 of the range.
  float normalized_value() const;
  void set_normalized_value(float t) { set_value(min_ + (max_ - min_) * t); }

  /// Adds an operation called on `target` with the new value (a float) at each change.
  void add_on_value_changed(SceneObject& target, std::string operation);
  void clear_on_value_changed() { on_value_changed_.clear(); }
  const std::vector<UiBinding>& on_value_changed() const { return on_value_changed_; }

  /// Sets the value from a screen point along the slider's own rect (a drag).
  void drag_to(Vec2 screen_px);
  /// Puts the fill and the handle where the value says.
  void update_visuals() const;

  void inspect(Inspector& in) const override;

 protected:
  void on_activation_changed(bool now_active) override;

 private:
  float min_ = 0, max_ = 1, value_ = 0;
  std::vector<UiBinding> on_value_changed_;
};

}  // namespace pa
