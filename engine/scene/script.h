// Scripts: behaviours on scene objects, called by the engine's hooks in frame order.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/operations.h"
#include "engine/scene/routine.h"

namespace pa {

struct Collision;
class Collider;
struct PointerEvent;

class Script : public Component {
 public:
  /// The operations of this class reachable by name (messages, delayed calls, UI bindings).
  virtual const OperationList& operations() const;
  const OperationEntry* find_operation(std::string_view name) const;
  Script* as_script() override { return this; }

  /// Runs the own operation `name` after `delay` seconds of game time; dropped if destroyed.
  void call_later(std::string_view name, float delay);
  /// Cancels pending delayed calls of `name` (all of them when empty).
  void cancel_calls(std::string_view name = {});
  bool is_call_pending(std::string_view name) const;
  /// Ends every waiting routine of this script.
  void stop_routines() { ++routine_epoch_; }
  uint32_t routine_epoch() const { return routine_epoch_; }

  bool started() const { return started_; }

  // Hooks: override what the script needs; only overridden hooks are scheduled.
  virtual void on_create();
  virtual void on_enable();
  virtual void on_disable();
  virtual void before_first_frame();
  virtual void every_frame();
  virtual void every_step();
  virtual void after_every_frame();
  virtual void on_collision_begin(const Collision& collision);
  virtual void on_trigger_entry(Collider& other);
  virtual void on_app_pause(bool paused);
  virtual void on_destroy();
  virtual void on_pointer_down(const PointerEvent& event);
  virtual void on_pointer_up(const PointerEvent& event);
  virtual void on_pointer_enter(const PointerEvent& event);

  enum Hook : uint32_t {
    kCreate = 1u << 0,
    kEnable = 1u << 1,
    kDisable = 1u << 2,
    kFirstFrame = 1u << 3,
    kFrame = 1u << 4,
    kStep = 1u << 5,
    kAfterFrame = 1u << 6,
    kCollision = 1u << 7,
    kTrigger = 1u << 8,
    kAppPause = 1u << 9,
    kDestroy = 1u << 10,
    kPointerDown = 1u << 11,
    kPointerUp = 1u << 12,
    kPointerEnter = 1u << 13,
  };
  /// False once the base (empty) version of the hook has run: the world then skips it.
  bool may_have(Hook hook) const { return (maybe_overridden_ & hook) != 0; }

 protected:
  void on_activation_changed(bool now_active) override;
  void on_attach() override;
  void on_detach() override;

 private:
  friend class World;
  uint32_t maybe_overridden_ = ~0u;
  uint32_t routine_epoch_ = 0;
  uint64_t order_ = 0;  ///< registration order: the order the walks run scripts in
  uint8_t walked_ = 0;  ///< which of the world's hook walks list it (a bit per walk)
  bool created_ = false;
  bool started_ = false;
  bool start_pending_ = false;
};

}  // namespace pa
