// The world: every scene object, the frame loop in its fixed order, scene loading, services.
// One world is current per process; scripts reach it through `world()`.
#pragma once

#include <array>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/app_services.h"
#include "engine/core/scratch_stack.h"
#include "engine/input/input.h"
#include "engine/scene/frame_phases.h"
#include "engine/scene/operations.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/script.h"
#include "engine/scene/service.h"
#include "engine/time/game_time.h"
#include "engine/time/scheduler.h"

namespace pa {

/// The drawing surface in pixels; touches and camera conversions use it.
struct Screen {
  int width = 720;
  int height = 1280;
  float dpi = 320;
};

/// A stored object tree, copied into the scene on demand by building it afresh.
using ObjectTemplate = std::function<SceneObject&(World&)>;

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  /// The world scripts run in; there is exactly one while any exists.
  static World& current();
  static bool exists();

  // Objects.
  /// Creates an active root object; its scripts' hooks run as the frame order says.
  SceneObject& create_object(std::string_view name, Placement* parent = nullptr);
  /// Copies a template into the scene at a world position and rotation.
  SceneObject& instantiate(const ObjectTemplate& t, Vec3 position, Quat rotation,
                           Placement* parent = nullptr);
  SceneObject& instantiate(const ObjectTemplate& t);
  /// Destroys at the end of this frame, or after `delay` seconds of game time; the earliest
  /// requested time wins.
  void destroy(SceneObject& object, float delay = 0);
  void destroy(Component& component);
  /// Destroys at once (hooks run now; memory is freed at the next phase boundary).
  void destroy_now(SceneObject& object);

  /// First active object with that name, in creation order.
  SceneObject* find(std::string_view name) const;
  SceneObject* find_with_tag(std::string_view tag) const;
  void find_all_with_tag(std::string_view tag, std::vector<SceneObject*>& out) const;
  /// Every enabled script of type T on an active object.
  template <class T>
  std::vector<T*> find_all() const {
    std::vector<T*> out;
    for (Script* s : scripts_) {
      if (s->destroyed() || !s->active_and_enabled()) continue;
      if (auto* t = dynamic_cast<T*>(s)) out.push_back(t);
    }
    return out;
  }
  template <class T>
  T* find_first() const {
    for (Script* s : scripts_) {
      if (s->destroyed() || !s->active_and_enabled()) continue;
      if (auto* t = dynamic_cast<T*>(s)) return t;
    }
    return nullptr;
  }
  /// Every live object (roots and children), in creation order.
  const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }
  size_t object_count() const;

  /// While building (a scene or a template copy), activation hooks wait until the outermost
  /// build ends, so builders can set fields before on_create / on_enable run.
  void begin_build();
  void end_build();
  bool building() const { return build_depth_ > 0; }

  // Named messages.
  /// Calls the operation on every script of `target` that has it, now; no receiver, no effect.
  void send_message(SceneObject& target, std::string_view name, const Value& arg = {});

  // Scenes.
  /// Loads a registered scene at the start of the next frame.
  void load_scene(std::string_view name);
  const std::string& scene_name() const { return scene_name_; }
  /// Loads at once (used to start a run before its first frame).
  bool load_scene_now(std::string_view name);

  // Time and frames.
  GameTime& time() { return time_; }
  const GameTime& time() const { return time_; }
  Scheduler& scheduler() { return scheduler_; }
  Input& input() { return input_; }
  AppServices& app() { return app_; }
  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }
  /// Runs one frame of `real_dt` seconds; `draw` (if any) runs at the drawing phase.
  void frame(float real_dt, const std::function<void()>& draw = {});
  /// Times the phases of every frame into `phases` from now on (null stops); for benchmarks.
  void time_phases(FramePhases* phases) { phases_ = phases; }
  /// Sends the app pause (true) or resume (false) event to every script and service.
  void send_app_pause(bool paused);
  bool quit_requested() const { return app_.quit_requested(); }
  /// Changes with every re-parenting, so what is cached about an object's parent chain can
  /// tell when to look again.
  uint64_t hierarchy_version() const { return hierarchy_version_; }
  /// Changes whenever a component is added, switched on or off (itself or through its object)
  /// or destroyed, and with every re-parenting: what is cached about which parts of the scene
  /// take part can tell when to look again.
  uint64_t structure_version() const { return structure_version_; }

  // Services.
  /// Adds a service at its place in the service order (see ServiceOrder). One added while the
  /// services are walked joins from the next phase on.
  template <class T, class... Args>
  T& add_service(Args&&... args) {
    auto s = std::make_unique<T>(std::forward<Args>(args)...);
    if constexpr (requires { T::kOrder; }) s->Service::service_order_ = T::kOrder;
    T& ref = *s;
    const size_t slot = service_slot<T>();
    if (slot >= services_by_slot_.size()) services_by_slot_.resize(slot + 1, nullptr);
    services_by_slot_[slot] = s.get();
    insert_service(std::move(s));
    return ref;
  }
  /// The service of type T, added (default-constructed) if the world has none yet.
  template <class T>
  T& ensure_service() {
    if (T* s = service<T>()) return *s;
    return add_service<T>();
  }
  template <class T>
  T* service() const {
    const size_t slot = service_slot<T>();
    return slot < services_by_slot_.size() ? static_cast<T*>(services_by_slot_[slot]) : nullptr;
  }

  /// Runs a script hook with errors caught and logged (script and operation named).
  template <class F>
  void guarded(Script& script, std::string_view operation, F&& f) {
    try {
      f();
    } catch (const std::exception& e) {
      report_error(script, operation, e.what());
    } catch (...) {
      report_error(script, operation, "unknown exception");
    }
  }

 private:
  friend class SceneObject;
  friend class Script;
  friend class Component;
  void report_error(const Script& script, std::string_view operation, std::string_view what);
  void register_script(Script& s);
  void script_activation_changed(Script& s, bool active);
  void object_became_active(SceneObject& o);
  void defer_activation(SceneObject& owner, Component& c);
  void release_object(SceneObject& o);
  void run_pending_loads();
  void run_first_frames();
  void run_steps();
  void run_frame_hooks(uint32_t hook);
  void run_deferred_destroys();
  void collect_garbage();
  void destroy_tree(SceneObject& o);
  void destroy_component(Component& c);
  void unload_scene();
  void snapshot_scripts();
  void insert_service(std::unique_ptr<Service> service);
  void place_arrived_services();
  /// Calls every service in order. A hook may add a service (ensure_service) meanwhile: it waits
  /// in `services_arriving_` so the walk never sees the list change.
  template <class F>
  void for_each_service(F&& f) {
    ++service_walks_;
    for (const auto& s : services_) {
      PhaseClock clock(phases_ ? &phases_->services[static_cast<size_t>(s->order())] : nullptr);
      f(*s);
    }
    if (--service_walks_ == 0 && !services_arriving_.empty()) place_arrived_services();
  }

  GameTime time_;
  Scheduler scheduler_;
  Input input_;
  AppServices app_;
  Screen screen_;
  std::vector<std::unique_ptr<SceneObject>> objects_;
  /// Destroyed objects, emptied, whose storage (and that of their lists and names) the next
  /// objects made take over: copies from templates then cost the heap nothing.
  std::vector<std::unique_ptr<SceneObject>> retired_;
  std::vector<Script*> scripts_;
  /// For the step, frame and after-frame walks: the active scripts that may still have that
  /// hook, in registration order. A script joins when it turns active and leaves, at the end of
  /// a walk that finds it so, once it is inactive or its base (empty) hook has run.
  std::array<std::vector<Script*>, 3> hooked_;
  /// Where each walk is while it runs, so that a script joining before that point moves it.
  std::array<size_t, 3> walk_at_{};
  std::array<bool, 3> walking_{};
  uint64_t next_script_order_ = 0;
  std::vector<Script*> walk_;
  std::vector<Script*> start_queue_;
  struct PendingDestroy {
    Ref<SceneObject> object;
    Ref<Component> component;
    double due;
  };
  std::vector<PendingDestroy> pending_destroys_;
  bool garbage_ = false;
  int build_depth_ = 0;
  size_t build_start_ = 0;
  uint64_t build_first_creation_ = 0;
  std::vector<Ref<Component>> build_deferred_;  // older objects switched during a build
  ScratchStack<Placement*> activation_walk_;    // children snapshots of SceneObject::refresh_active
  std::string pending_scene_;
  std::string scene_name_;
  uint64_t next_creation_ = 0;
  uint64_t hierarchy_version_ = 0;
  uint64_t structure_version_ = 0;
  std::vector<std::unique_ptr<Service>> services_;  // in ServiceOrder, then arrival
  std::vector<std::unique_ptr<Service>> services_arriving_;
  int service_walks_ = 0;
  FramePhases* phases_ = nullptr;
  std::vector<Service*> services_by_slot_;  // by service_slot<T>(); scripts ask every step
};

/// The current world.
inline World& world() { return World::current(); }

}  // namespace pa
