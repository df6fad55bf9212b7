// Button clicks and pointer-trigger bindings.
#include "engine/ui/button.h"

#include "engine/scene/inspector.h"
#include "engine/scene/scene_object.h"

namespace pa {

void Button::add_on_click(SceneObject& target, std::string operation) {
  on_click_.push_back({target, std::move(operation)});
}

void Button::click() {
  // A binding may destroy or rebind this button; walk a copy.
  std::vector<UiBinding> bindings = on_click_;
  // The name is copied before the first call, since a binding may destroy the button and object()
  // must not be needed after that. UiBinding::invoke uses it only to log a missing target.
  std::string name = object().name();
  for (const UiBinding& b : bindings) b.invoke(name);
}

// Not being interactable wins over being pressed, so a button switched off while held shows the
// disabled tint. UiSystem::draw_list multiplies the result with the Image's own colour, which
// leaves the image unchanged under white.
Color Button::state_color() const {
  if (!interactable) return disabled_color;
  return pressed_ ? pressed_color : normal_color;
}

void Button::inspect(Inspector& in) const {
  in.field("interactable", interactable);
  in.field("pressed", pressed_);
}

void PointerTrigger::add_on_down(SceneObject& target, std::string operation) {
  on_down_.push_back({target, std::move(operation)});
}

void PointerTrigger::add_on_up(SceneObject& target, std::string operation) {
  on_up_.push_back({target, std::move(operation)});
}

void PointerTrigger::add_on_enter(SceneObject& target, std::string operation) {
  on_enter_.push_back({target, std::move(operation)});
}

void PointerTrigger::add_on_drag(SceneObject& target, std::string operation) {
  on_drag_.push_back({target, std::move(operation)});
}

}  // namespace pa
