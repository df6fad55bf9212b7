/*
 * Runs a script's operations by name after a delay and turns activation changes into hook calls. A
 * delayed call is resolved to its operation at once, then waits in the world's scheduler.
 * Activation runs on_create once, then on_enable, and then tells the world, which queues the
 * first-frame hook. Each base hook clears its own bit in maybe_overridden_, which may_have() reads
 * before the hook is called again.
 */
#include "engine/scene/script.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace pa {

const OperationList& Script::operations() const {
  static const OperationList none;
  return none;
}

const OperationEntry* Script::find_operation(std::string_view name) const {
  return pa::find_operation(operations(), name);
}

void Script::call_later(std::string_view name, float delay) {
  const OperationEntry* op = find_operation(name);
  if (!op) {
    log::error(type_name(), "no operation \"" + std::string(name) + "\" for a delayed call");
    return;
  }
  // A scheduled call carries no argument value, so only operations that take none are accepted.
  if (op->kind != ArgKind::none) {
    log::error(type_name(), "delayed call \"" + std::string(name) + "\" needs an argument");
    return;
  }
  World& w = world();
  // The due time is in game time, and a negative delay counts as zero: at time 12, a delay of 3
  // gives 15 and a delay of -1 gives 12.
  w.scheduler().add_call(*this, *op, w.time().time() + (delay > 0 ? delay : 0));
}

void Script::cancel_calls(std::string_view name) { world().scheduler().cancel_calls(*this, name); }

bool Script::is_call_pending(std::string_view name) const {
  return world().scheduler().has_call(*this, name);
}

void Script::on_attach() {}
void Script::on_detach() {}

void Script::on_activation_changed(bool now_active) {
  World& w = world();
  if (now_active) {
    if (!created_) {
      // Set before the hook runs, so on_create is not repeated if it throws or switches the script
      // off and on.
      created_ = true;
      if (may_have(kCreate)) w.guarded(*this, "on_create", [this] { on_create(); });
    }
    if (destroyed() || !active_and_enabled()) return;  // on_create may have switched it off
    if (may_have(kEnable)) w.guarded(*this, "on_enable", [this] { on_enable(); });
    w.script_activation_changed(*this, true);
  } else {
    if (!object().active_in_hierarchy()) stop_routines();  // routines end with their object
    if (created_ && may_have(kDisable)) w.guarded(*this, "on_disable", [this] { on_disable(); });
  }
}

// The base hooks do nothing; running one marks the hook as not overridden, so the world
// skips it from then on.
void Script::on_create() { maybe_overridden_ &= ~kCreate; }
// An override must not call its base version: that clears the bit too, and the override is then
// skipped.
void Script::on_enable() { maybe_overridden_ &= ~kEnable; }
void Script::on_disable() { maybe_overridden_ &= ~kDisable; }
void Script::before_first_frame() { maybe_overridden_ &= ~kFirstFrame; }
void Script::every_frame() { maybe_overridden_ &= ~kFrame; }
void Script::every_step() { maybe_overridden_ &= ~kStep; }
void Script::after_every_frame() { maybe_overridden_ &= ~kAfterFrame; }
void Script::on_collision_begin(const Collision&) { maybe_overridden_ &= ~kCollision; }
void Script::on_trigger_entry(Collider&) { maybe_overridden_ &= ~kTrigger; }
void Script::on_app_pause(bool) { maybe_overridden_ &= ~kAppPause; }
void Script::on_destroy() { maybe_overridden_ &= ~kDestroy; }
void Script::on_pointer_down(const PointerEvent&) { maybe_overridden_ &= ~kPointerDown; }
void Script::on_pointer_up(const PointerEvent&) { maybe_overridden_ &= ~kPointerUp; }
void Script::on_pointer_enter(const PointerEvent&) { maybe_overridden_ &= ~kPointerEnter; }

}  // namespace pa
