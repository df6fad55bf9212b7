// Buttons: pressing one calls its bound operations by name.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_binding.h"

namespace pa {

class SceneObject;

/// A press-and-release over the button (or a headless click) is a click. The Image on the same
/// object is tinted by the state colours, so the renderer shows the pressed look.
class Button : public Component {
 public:
  bool interactable = true;
  Color normal_color = Color::white();
  Color pressed_color = Color::rgb8(200, 200, 200);
  Color disabled_color = Color::rgb8(200, 200, 200, 128);

  /// Adds an operation called on `target` at each click.
  void add_on_click(SceneObject& target, std::string operation);
  void clear_on_click() { on_click_.clear(); }
  const std::vector<UiBinding>& on_click() const { return on_click_; }

  /// Calls the bound operations now (no checks: the caller decided it was pressed).
  void click();

  /// Held down by a pointer that is still over it.
  bool pressed() const { return pressed_; }
  void set_pressed(bool p) { pressed_ = p; }
  /// The tint for the current state.
  Color state_color() const;

  void inspect(Inspector& in) const override;

 private:
  std::vector<UiBinding> on_click_;
  bool pressed_ = false;
};

/// Operations called, by name and with no argument, when a pointer goes down on its object,
/// comes up after pressing it, comes over it, or (drag) in every later frame in which the
/// pointer that pressed it is still held.
class PointerTrigger : public Component {
 public:
  void add_on_down(SceneObject& target, std::string operation);
  void add_on_up(SceneObject& target, std::string operation);
  void add_on_enter(SceneObject& target, std::string operation);
  void add_on_drag(SceneObject& target, std::string operation);

  const std::vector<UiBinding>& on_down() const { return on_down_; }
  const std::vector<UiBinding>& on_up() const { return on_up_; }
  const std::vector<UiBinding>& on_enter() const { return on_enter_; }
  const std::vector<UiBinding>& on_drag() const { return on_drag_; }

 private:
  std::vector<UiBinding> on_down_, on_up_, on_enter_, on_drag_;
};

}  // namespace pa
