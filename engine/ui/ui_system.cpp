// Touch hit testing, pointer notifications, the draw list and the headless UI commands.
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/script.h"
#include "engine/scene/world.h"

namespace pa {
namespace {

Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Only destroyed components are passed over. A disabled control, or a script without pointer
// hooks, still makes its object the handler, so the event does not climb to an ancestor.
bool handles_pointers(const SceneObject& o) {
  for (const auto& c : o.components()) {
    if (c->destroyed()) continue;
    if (dynamic_cast<const Button*>(c.get()) || dynamic_cast<const Slider*>(c.get()) ||
        dynamic_cast<const PointerTrigger*>(c.get()) || dynamic_cast<const Script*>(c.get())) {
      return true;
    }
  }
  return false;
}

bool usable(const Component& control, bool interactable) {
  if (!interactable || !control.active_and_enabled()) return false;
  const Canvas* c = canvas_of(control.object());
  return c && c->visible();
}

// The screen direction of an object's local x axis; (1, 0) when it is not turned (or turned
// edge-on, which would draw nothing useful).
Vec2 screen_turn(const SceneObject& object) {
  Quat q = object.placement().local_rotation();
  // A unit quaternion with w at 1 or -1 is no turn at all, which skips the maths for upright
  // elements.
  if (q.w >= 1 || q.w <= -1) return {1, 0};
  Vec3 x = q * Vec3{1, 0, 0};
  float length = std::sqrt(x.x * x.x + x.y * x.y);
  // The turned axis is flattened onto the screen and brought back to length 1. A quarter turn
  // about z gives (0, 1); a quarter turn about y leaves almost no length, and dividing by that
  // would give a meaningless direction.
  return length > 1e-4f ? Vec2{x.x / length, x.y / length} : Vec2{1, 0};
}

}  // namespace

// Tells the scripts and pointer triggers of `target` about the pointer.
void UiSystem::notify(SceneObject& target, PointerHook hook, const PointerEvent& event) {
  // Hooks may add components: walk a snapshot, kept on a reusable stack as hooks may press
  // controls themselves.
  ScratchStack<Ref<Script>>::Frame scripts(notified_);
  PointerTrigger* trigger = nullptr;
  for (const auto& c : target.components()) {
    if (c->destroyed()) continue;
    if (auto* s = dynamic_cast<Script*>(c.get())) scripts.push(s);
    // Only the first live trigger on an object is used.
    if (auto* t = dynamic_cast<PointerTrigger*>(c.get()); t && !trigger) trigger = t;
  }
  World& w = target.world();
  for (size_t i = 0; i < scripts.size(); ++i) {
    // The reference is resolved again at each step, because an earlier hook may have destroyed or
    // disabled this script.
    Script* s = scripts[i].get();
    if (!s || !s->active_and_enabled()) continue;
    switch (hook) {
      case PointerHook::down:
        if (s->may_have(Script::kPointerDown)) {
          w.guarded(*s, "on_pointer_down", [&] { s->on_pointer_down(event); });
        }
        break;
      case PointerHook::up:
        if (s->may_have(Script::kPointerUp)) {
          w.guarded(*s, "on_pointer_up", [&] { s->on_pointer_up(event); });
        }
        break;
      case PointerHook::enter:
        if (s->may_have(Script::kPointerEnter)) {
          w.guarded(*s, "on_pointer_enter", [&] { s->on_pointer_enter(event); });
        }
        break;
      // Drags reach only the PointerTrigger bindings; no script hook is called for them.
      case PointerHook::drag:
        break;
    }
  }
  Ref<PointerTrigger> live = trigger;
  if (!live || !live->active_and_enabled()) return;
  const std::vector<UiBinding>* list = nullptr;
  switch (hook) {
    case PointerHook::down:
      list = &live->on_down();
      break;
    case PointerHook::up:
      list = &live->on_up();
      break;
    case PointerHook::enter:
      list = &live->on_enter();
      break;
    case PointerHook::drag:
      list = &live->on_drag();
      break;
  }
  // Bindings may add bindings or destroy the trigger: call a snapshot.
  ScratchStack<UiBinding>::Frame bindings(bound_, *list);
  // Copied up front, since a binding may destroy the target while the rest still need its name for
  // logging.
  std::string name = target.name();
  for (size_t i = 0; i < bindings.size(); ++i) {
    UiBinding b = bindings[i];  // a nested press may move the stack
    b.invoke(name);
  }
}

void UiSystem::remove(Canvas* c) {
  auto it = std::find(canvases_.begin(), canvases_.end(), c);
  if (it != canvases_.end()) canvases_.erase(it);
  // The layers and stamps may still point at the canvas, so they must be rebuilt before their next
  // use.
  layers_built_ = false;
}

// Adds an object's own graphics before those of its children, so the list runs from bottom to top:
// draw_list follows it and hit_test reads it backwards. An inactive object cuts off its whole
// subtree.
void UiSystem::collect(const SceneObject& object, const Canvas& canvas) {
  if (!object.active_in_hierarchy()) return;
  for (const auto& c : object.components()) {
    auto* g = dynamic_cast<const UiGraphic*>(c.get());
    if (!g || g->destroyed() || !g->enabled()) continue;
    if (const UiRect* r = g->rect()) layers_.push_back({g, r, &canvas});
  }
  for (const Placement* child : object.placement().children()) {
    const SceneObject& o = child->object();
    if (o.get_component<Canvas>()) continue;  // a nested canvas draws in its own turn
    collect(o, canvas);
  }
}

// Tells whether the cached layers still hold. Sort order and visibility can change without notice
// to this service, so they are compared with the values stamped at the last rebuild.
bool UiSystem::layers_current() const {
  if (!layers_built_ || layers_version_ != world().structure_version() ||
      stamps_.size() != canvases_.size()) {
    return false;
  }
  for (size_t i = 0; i < stamps_.size(); ++i) {
    const CanvasStamp& s = stamps_[i];
    // The pointer is compared first, so a stamp's canvas is read only while it is still
    // registered.
    if (s.canvas != canvases_[i] || s.sort_order != s.canvas->sort_order ||
        s.visible != s.canvas->visible()) {
      return false;
    }
  }
  return true;
}

void UiSystem::refresh_layers() {
  if (layers_current()) return;
  layers_.clear();
  stamps_.clear();
  for (const Canvas* c : canvases_) stamps_.push_back({c, c->sort_order, c->visible()});
  // Sorting works on a copy, because layers_current compares the stamps with canvases_ index by
  // index in registration order.
  order_.assign(canvases_.begin(), canvases_.end());
  // A stable insertion sort: canvases are few, and std::stable_sort takes a buffer each call.
  auto by_order = [](const Canvas* a, const Canvas* b) { return a->sort_order < b->sort_order; };
  for (auto it = order_.begin(); it != order_.end(); ++it) {
    // Moves each canvas behind those with an equal or lower order, so ties keep registration
    // order. With orders 0, 5, 0 the third canvas is inserted at index 1, giving 0, 0, 5.
    std::rotate(std::upper_bound(order_.begin(), it, *it, by_order), it, it + 1);
  }
  for (const Canvas* c : order_) {
    if (c->visible()) collect(c->object(), *c);
  }
  layers_version_ = world().structure_version();
  layers_built_ = true;
}

const std::vector<UiDrawItem>& UiSystem::draw_list() {
  refresh_layers();
  // Only the layers are cached. Rectangles, colours and turns are worked out at each call, since
  // they can change while the structure stays the same.
  draw_list_.clear();
  for (const Layer& layer : layers_) {
    const UiGraphic* g = layer.graphic;
    const SceneObject& object = g->object();
    Color color = g->color;
    if (dynamic_cast<const Image*>(g)) {
      // The tint applies to Images alone, so a Text on the button's own object keeps its colour. A
      // disabled Button component does not tint.
      if (const auto* b = object.get_component<Button>(); b && b->enabled()) {
        color = multiply(color, b->state_color());
      }
    }
    draw_list_.push_back({g, layer.canvas, layer.rect->screen_rect(), color,
                          layer.canvas->scale_factor(), screen_turn(object)});
  }
  return draw_list_;
}

const UiGraphic* UiSystem::hit_test(Vec2 screen_px) {
  refresh_layers();
  // Walks from the topmost graphic down, so the first match is what the player sees there.
  // Graphics that are not raycast targets are passed through.
  for (auto it = layers_.rbegin(); it != layers_.rend(); ++it) {
    if (it->graphic->raycast_target && it->rect->screen_rect().contains(screen_px)) {
      return it->graphic;
    }
  }
  return nullptr;
}

bool UiSystem::is_over_ui(Vec2 screen_px) { return hit_test(screen_px) != nullptr; }

std::vector<ReachableControl> UiSystem::reachable_controls() {
  refresh_layers();
  std::vector<ReachableControl> found;
  for (const Layer& layer : layers_) {
    const SceneObject& o = layer.graphic->object();
    const auto* button = o.get_component<Button>();
    const auto* slider = o.get_component<Slider>();
    const auto* trigger = o.get_component<PointerTrigger>();
    const bool control = (button && usable(*button, button->interactable)) ||
                         (slider && usable(*slider, slider->interactable)) ||
                         (trigger && trigger->active_and_enabled());
    if (!control) continue;
    if (std::any_of(found.begin(), found.end(), [&](const auto& c) { return c.object == &o; })) {
      continue;
    }
    const Rect r = layer.rect->screen_rect();
    if (handler_under({r.x + r.width / 2, r.y + r.height / 2}) != &o) continue;
    found.push_back({&o, r});
  }
  return found;
}

SceneObject* UiSystem::handler_under(Vec2 screen_px) {
  const UiGraphic* hit = hit_test(screen_px);
  if (!hit) return nullptr;
  // Events go to the nearest object, from the hit one up to its canvas, that handles them,
  // so a label on a button does not swallow the button's press.
  const Canvas* canvas = canvas_of(hit->object());
  for (Placement* p = &hit->placement(); p; p = p->parent()) {
    if (handles_pointers(p->object())) return &p->object();
    // Tested after the canvas object itself had its chance to handle the event; objects above the
    // canvas get none.
    if (canvas && &p->object() == &canvas->object()) break;
  }
  // With no handler found, the hit graphic's own object is returned, so a plain panel still blocks
  // the press instead of letting it count as off the UI.
  return &hit->object();
}

void UiSystem::on_input() {
  // Touches are values; copy them (into a reused list), as handlers may run any script code.
  touches_.assign(world().input().touches().begin(), world().input().touches().end());
  for (const Touch& t : touches_) {
    switch (t.phase) {
      case TouchPhase::began:
        pointer_began(t.id, t.position, t.delta);
        break;
      case TouchPhase::moved:
        pointer_moved(t.id, t.position, t.delta);
        break;
      case TouchPhase::stationary:
        pointer_held(t.id, t.position, t.delta);
        break;
      case TouchPhase::ended:
        pointer_ended(t.id, t.position, t.delta, false);
        break;
      case TouchPhase::canceled:
        pointer_ended(t.id, t.position, t.delta, true);
        break;
    }
  }
  // A pointer whose touch vanished without ending (e.g. input dropped) is let go quietly.
  const Input& input = world().input();
  // Runs after the touches are handled, when normally ended pointers are already erased. Letting
  // go here only releases the button's look: no up notification and no click follow.
  pointers_.erase_if([&](const Pointer& p) {
    bool gone = input.find_touch(p.id) == nullptr;
    if (gone && p.state.button) p.state.button->set_pressed(false);
    return gone;
  });
}

UiSystem::PointerState& UiSystem::pointer(int id) {
  if (Pointer* p = pointers_.find(id)) return p->state;
  return pointers_.add(Pointer{.id = id, .state = {}}).state;
}

PointerEvent UiSystem::event_for(int id, const PointerState& state, Vec2 position, Vec2 delta) {
  return {.pointer_id = id,
          .position = position,
          .press_position = state.press_position,
          .delta = delta,
          .pressed_object = state.pressed.get()};
}

void UiSystem::pointer_began(int id, Vec2 position, Vec2 delta) {
  PointerState& st = pointer(id);
  // The old button is released before the state is cleared, or it would stay drawn as pressed with
  // no pointer left to release it.
  if (Button* b = st.button.get()) b->set_pressed(false);  // a repeated begin restarts the press
  st = {};
  st.press_position = position;
  SceneObject* handler = handler_under(position);
  if (!handler) return;
  // Held as a Ref because the enter notification may destroy the object before the down one is
  // sent.
  Ref<SceneObject> target = handler;
  st.pressed = handler;
  st.over = handler;
  // A button that is not usable is not recorded and so cannot click later, though its object still
  // receives the pointer notifications.
  if (Button* b = handler->get_component<Button>(); b && usable(*b, b->interactable)) {
    st.button = b;
    b->set_pressed(true);
  }
  if (Slider* s = handler->get_component<Slider>(); s && usable(*s, s->interactable)) {
    st.slider = s;
  }
  PointerEvent e = event_for(id, st, position, delta);
  // A touch has no hover before it lands, so the press itself counts as coming over the object,
  // and enter is sent before down.
  notify(*handler, PointerHook::enter, e);
  if (target) notify(*target, PointerHook::down, e);
  // The state is fetched again since hooks have just run. The slider jumps to the pressed point
  // without waiting for a move.
  if (Slider* s = pointer(id).slider.get()) s->drag_to(position);
}

void UiSystem::pointer_moved(int id, Vec2 position, Vec2 delta) {
  PointerState& st = pointer(id);
  SceneObject* handler = handler_under(position);
  // Sliding off the button drops the pressed look and sliding back restores it. The button stays
  // recorded either way, so releasing over it after a detour still clicks.
  if (Button* b = st.button.get()) b->set_pressed(handler == &b->object());
  if (handler != st.over.get()) {
    // Recorded even when nothing is below, so returning to the same object counts as entering it
    // again.
    st.over = handler;
    if (handler) notify(*handler, PointerHook::enter, event_for(id, st, position, delta));
  }
  // Usability is asked at each move, so a slider switched off during a drag stops following. The
  // pointer need not be over the slider.
  if (Slider* s = pointer(id).slider.get(); s && usable(*s, s->interactable)) {
    s->drag_to(position);
  }
  // A moving pointer is also a held one, so drag bindings run for moved and stationary touches
  // alike.
  pointer_held(id, position, delta);
}

void UiSystem::pointer_held(int id, Vec2 position, Vec2 delta) {
  // Uses find, not pointer(), so a pointer removed by a handler is not created again.
  Pointer* p = pointers_.find(id);
  if (!p) return;
  if (SceneObject* pressed = p->state.pressed.get()) {
    notify(*pressed, PointerHook::drag, event_for(id, p->state, position, delta));
  }
}

void UiSystem::pointer_ended(int id, Vec2 position, Vec2 delta, bool canceled) {
  Pointer* p = pointers_.find(id);
  if (!p) return;
  // The state is copied and the pointer erased before handlers run, so the rest of the release
  // does not depend on what they do to the pointer list.
  PointerState st = p->state;
  pointers_.erase(id);
  Button* button = st.button.get();
  if (button) button->set_pressed(false);
  // Taken before the up notification, so the click is judged by what lay under the pointer at
  // release, even if the hook moves or hides things.
  SceneObject* handler = handler_under(position);
  if (SceneObject* pressed = st.pressed.get()) {
    notify(*pressed, PointerHook::up, event_for(id, st, position, delta));
  }
  button = st.button.get();  // the up notification may have destroyed it
  // A cancelled touch still sends up but does not click. Usability is checked now because the up
  // hook may have disabled the button or hidden its canvas.
  if (!canceled && button && handler == &button->object() &&
      usable(*button, button->interactable)) {
    button->click();
  }
}

namespace {

// The first live object of that name carrying T, preferring active ones; `named` and
// `inactive` tell why none was usable.
template <class T>
T* find_control(World& w, std::string_view name, bool& named, bool& inactive) {
  named = inactive = false;
  for (const auto& o : w.objects()) {
    if (o->destroyed() || o->name() != name) continue;
    named = true;
    T* control = o->get_component<T>();
    if (!control) continue;
    if (o->active_in_hierarchy()) return control;
    // The search goes on, as a later object with the same name may be active.
    inactive = true;
  }
  return nullptr;
}

template <class T>
T* usable_control(World& w, std::string_view command, std::string_view name,
                  std::string_view kind) {
  bool named = false, inactive = false;
  T* control = find_control<T>(w, name, named, inactive);
  // The line is built only when the command fails.
  auto fail = [&](std::string_view why) {
    std::string text(command);
    text.append(": ").append(kind).append(" ").append(log::quoted(name)).append(" ").append(why);
    log::error("ui", text);
    return nullptr;
  };
  if (!control) {
    // The most specific reason comes first: an inactive control also sets `named`, so testing that
    // first would wrongly report the control as absent.
    if (inactive) return fail("is inactive");
    if (named) return fail("has no " + std::string(kind));
    return fail("does not exist");
  }
  // Activity is not tested here because find_control returns only controls on active objects.
  if (!control->enabled() || !control->interactable) return fail("is not interactable");
  const Canvas* c = canvas_of(control->object());
  if (!c || !c->visible()) return fail("is not on a drawing canvas");
  return control;
}

}  // namespace

bool UiSystem::click(std::string_view object_name) {
  Button* button = usable_control<Button>(world(), "click", object_name, "button");
  if (!button) return false;
  Ref<Button> live = button;
  SceneObject& o = button->object();
  const UiRect* r = o.get_component<UiRect>();
  Vec2 at = r ? r->screen_rect().center() : Vec2{};
  // A click is a tap at the button's centre: what a player would hit there must be the button.
  if (SceneObject* top = handler_under(at); top != &o) {
    std::string text = "click: button " + log::quoted(object_name) + " ";
    text += top ? "is covered by " + log::quoted(top->name()) : "takes no tap at its centre";
    log::error("ui", text);
    return false;
  }
  // The id -1 keeps this tap apart from the mouse, which is 0. No pointer state is stored, so the
  // button is never marked pressed and no enter is sent.
  PointerEvent e{.pointer_id = -1, .position = at, .press_position = at, .pressed_object = &o};
  Ref<SceneObject> target = o;
  notify(o, PointerHook::down, e);
  if (target) notify(*target, PointerHook::up, e);
  // The hooks may have destroyed the button, in which case its bindings are not called; the result
  // is still true, because the tap was delivered.
  if (live) live->click();
  return true;
}

bool UiSystem::set_slider(std::string_view object_name, float value) {
  // Checked here because Slider::set_value refuses such a value without telling its caller, and
  // the command has to report failure.
  if (!std::isfinite(value)) {
    log::error("ui", "slider: value for " + log::quoted(object_name) + " is not a number");
    return false;
  }
  Slider* slider = usable_control<Slider>(world(), "slider", object_name, "slider");
  if (!slider) return false;
  // The value is clamped into the range and the bindings run only on a change; the command
  // succeeds either way. Unlike click, it does not ask whether something covers the slider.
  slider->set_value(value);
  return true;
}

UiSystem& ui() { return world().ensure_service<UiSystem>(); }

}  // namespace pa
