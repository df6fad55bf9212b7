#include "engine/scene/world.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/recycled_blocks.h"
#include "engine/scene/scene_registry.h"

namespace pa {

size_t next_service_slot() {
  static std::atomic<size_t> next{0};
  return next++;
}

namespace {

World* g_current = nullptr;

}  // namespace

World::World() {
  if (g_current) log::warning("world", "a second world replaces the current one");
  g_current = this;
  objects_.reserve(1024);
  scripts_.reserve(512);
  for (auto& list : hooked_) list.reserve(512);
  walk_.reserve(512);
  start_queue_.reserve(256);
  pending_destroys_.reserve(64);
}

World::~World() {
  // Services shut down while the objects still exist. The objects then go before the services, and
  // g_current is reset last, so hooks can still reach the world.
  for_each_service([&](Service& s) { s.on_shutdown(); });
  scheduler_.clear();
  for (size_t i = 0; i < objects_.size(); ++i) {
    SceneObject& o = *objects_[i];
    if (!o.destroyed() && !o.placement().parent()) destroy_tree(o);
  }
  objects_.clear();
  services_.clear();
  // A world that has been replaced leaves the newer one current.
  if (g_current == this) g_current = nullptr;
}

// The caller must make sure that a world exists; exists() tells.
World& World::current() {
  assert(g_current && "World::current: no world exists");
  return *g_current;
}

void World::insert_service(std::unique_ptr<Service> service) {
  // Inserting now could move the vector's storage under the loop in for_each_service(), so the
  // service waits until the outermost walk ends.
  if (service_walks_ > 0) {
    services_arriving_.push_back(std::move(service));
    return;
  }
  // upper_bound finds the place behind services of equal order, so those keep their order of
  // arrival.
  auto after = std::upper_bound(
      services_.begin(), services_.end(), service->order(),
      [](ServiceOrder order, const std::unique_ptr<Service>& s) { return order < s->order(); });
  services_.insert(after, std::move(service));
}

void World::place_arrived_services() {
  std::vector<std::unique_ptr<Service>> arrived;
  arrived.swap(services_arriving_);
  for (auto& s : arrived) insert_service(std::move(s));
}
bool World::exists() { return g_current != nullptr; }

SceneObject& World::create_object(std::string_view name, Placement* parent) {
  if (retired_.empty()) {
    objects_.push_back(std::make_unique<SceneObject>(*this, std::string(name)));
  } else {
    objects_.push_back(std::move(retired_.back()));
    retired_.pop_back();
    objects_.back()->reuse(name);
  }
  SceneObject& o = *objects_.back();
  o.creation_order_ = next_creation_++;
  if (parent) {
    o.placement_.set_parent(parent, false);
  } else {
    o.refresh_active(true);
  }
  return o;
}

// Only the outermost build records where it starts. If it begins with 40 objects, end_build()
// refreshes those from index 40 on, including the ones made by nested builds.
void World::begin_build() {
  if (build_depth_++ > 0) return;
  build_start_ = objects_.size();
  build_first_creation_ = next_creation_;
}

// With build_first_creation_ at 100, a component of object 42 is recorded here, while one of
// object 105 is left to the final pass.
void World::defer_activation(SceneObject& owner, Component& c) {
  // Objects made by the build are all refreshed at its end; older ones only when touched.
  if (owner.creation_order_ < build_first_creation_) build_deferred_.push_back(c);
}

void World::end_build() {
  // The depth is zero before any hook runs, so a hook that instantiates something opens and
  // finishes a build of its own.
  if (--build_depth_ > 0) return;
  for (size_t i = 0; i < build_deferred_.size(); ++i) {
    if (Component* c = build_deferred_[i].get()) c->refresh_activation();
  }
  build_deferred_.clear();
  // Objects built meanwhile get their activation hooks now, parents first (creation order).
  for (size_t i = build_start_; i < objects_.size(); ++i) {
    SceneObject& o = *objects_[i];
    if (o.destroyed()) continue;
    for (size_t c = 0; c < o.components_.size(); ++c) o.components_[c]->refresh_activation();
  }
}

SceneObject& World::instantiate(const ObjectTemplate& t, Vec3 position, Quat rotation,
                                Placement* parent) {
  // The surrounding build makes the hooks wait until parent, position and rotation are set, so
  // on_create sees the final placement.
  begin_build();
  SceneObject& o = t(*this);
  if (parent) o.placement().set_parent(parent, false);
  o.placement().set_position(position);
  o.placement().set_rotation(rotation);
  end_build();
  return o;
}

SceneObject& World::instantiate(const ObjectTemplate& t) {
  begin_build();
  SceneObject& o = t(*this);
  end_build();
  return o;
}

void World::destroy(SceneObject& object, float delay) {
  // A due time of -1 means the end of this frame. For an object already waiting the minimum wins:
  // if it is due at 13, a new request without delay turns that into -1.
  double due = delay > 0 ? time_.time() + delay : -1.0;
  for (auto& p : pending_destroys_) {
    if (p.object.get() == &object) {
      p.due = std::min(p.due, due);
      return;
    }
  }
  pending_destroys_.push_back({Ref<SceneObject>(object), {}, due});
}

void World::destroy(Component& component) {
  pending_destroys_.push_back({{}, Ref<Component>(component), -1.0});
}

void World::destroy_now(SceneObject& object) {
  if (object.destroyed()) return;
  destroy_tree(object);
}

// Works from the leaves up: children first, then the object's own components, and only then the
// object leaves its parent and is marked destroyed. Its memory stays until collect_garbage().
void World::destroy_tree(SceneObject& o) {
  // Hooks may re-parent: walk a snapshot, on the reusable stack the activation walk uses.
  ScratchStack<Placement*>::Frame children(activation_walk_, o.placement_.children());
  for (size_t i = 0; i < children.size(); ++i) destroy_tree(children[i]->object());
  // By index: the hooks may add components to this object, which are destroyed too.
  for (size_t i = 0; i < o.components_.size(); ++i) destroy_component(*o.components_[i]);
  o.placement_.detach_from_parent();
  o.destroyed_ = true;
  o.active_in_hierarchy_ = false;
  o.release_handle();
  garbage_ = true;
}

// Runs on_disable, on_destroy and on_detach in that order, with the component marked destroyed
// only afterwards. A script that was never created gets no on_destroy.
void World::destroy_component(Component& c) {
  if (c.destroyed_) return;
  if (c.was_active_) {
    c.was_active_ = false;
    c.on_activation_changed(false);
  }
  if (auto* s = dynamic_cast<Script*>(&c); s && s->created_ && s->may_have(Script::kDestroy))
    guarded(*s, "on_destroy", [s] { s->on_destroy(); });
  c.on_detach();
  c.destroyed_ = true;
  ++structure_version_;
  c.release_handle();
  garbage_ = true;
}

void World::collect_garbage() {
  if (!garbage_) return;
  garbage_ = false;
  std::erase_if(scripts_, [](Script* s) { return s->destroyed(); });
  for (auto& list : hooked_) std::erase_if(list, [](Script* s) { return s->destroyed(); });
  std::erase_if(start_queue_, [](Script* s) { return s->destroyed(); });
  // Components destroyed on their own (object still alive) are freed with their objects'
  // lists compacted here as well.
  for (auto& o : objects_) {
    if (o->destroyed()) continue;
    std::erase_if(o->components_, [](const auto& c) { return c->destroyed(); });
  }
  if constexpr (RecycledBlocks::kKeeps) {
    for (auto& o : objects_) {
      if (!o->destroyed()) continue;
      o->components_.clear();
      retired_.push_back(std::move(o));
    }
  }
  std::erase_if(objects_, [](const auto& o) { return o == nullptr || o->destroyed(); });
}

// Destroyed objects can remain in the list until the next collection, so they are left out of the
// count.
size_t World::object_count() const {
  return static_cast<size_t>(std::count_if(objects_.begin(), objects_.end(),
                                           [](const auto& o) { return !o->destroyed(); }));
}

SceneObject* World::find(std::string_view name) const {
  for (auto& o : objects_) {
    // destroy_tree() clears the active flag, so destroyed objects need no test of their own.
    if (o->active_in_hierarchy() && o->name() == name) return o.get();
  }
  return nullptr;
}

SceneObject* World::find_with_tag(std::string_view tag) const {
  for (auto& o : objects_) {
    if (o->active_in_hierarchy() && o->tag() == tag) return o.get();
  }
  return nullptr;
}

void World::find_all_with_tag(std::string_view tag, std::vector<SceneObject*>& out) const {
  for (auto& o : objects_) {
    if (o->active_in_hierarchy() && o->tag() == tag) out.push_back(o.get());
  }
}

void World::send_message(SceneObject& target, std::string_view name, const Value& arg) {
  auto& comps = target.components_;
  for (size_t i = 0; i < comps.size(); ++i) {
    Script* s = comps[i]->as_script();
    if (!s || s->destroyed()) continue;
    const OperationEntry* op = s->find_operation(name);
    if (!op) continue;
    if (!accepts(op->kind, arg)) {
      log::error(s->type_name(), std::string("message \"") + std::string(name) + "\" takes " +
                                     arg_kind_name(op->kind) + ", not " +
                                     arg_kind_name(kind_of(arg)));
      continue;
    }
    guarded(*s, name, [&] { op->invoke(*s, arg); });
  }
}

void World::report_error(const Script& script, std::string_view operation, std::string_view what) {
  log::error(script.type_name(), std::string(operation) + ": " + std::string(what));
}

namespace {

constexpr Script::Hook kWalkedHooks[] = {Script::kStep, Script::kFrame, Script::kAfterFrame};

size_t walk_of(uint32_t hook) { return hook == Script::kStep ? 0 : hook == Script::kFrame ? 1 : 2; }

}  // namespace

void World::register_script(Script& s) {
  scripts_.push_back(&s);
  s.order_ = next_script_order_++;
}

void World::script_activation_changed(Script& s, bool active) {
  if (!active) return;
  if (!s.started_ && !s.start_pending_) {
    s.start_pending_ = true;
    start_queue_.push_back(&s);
  }
  for (size_t w = 0; w < std::size(kWalkedHooks); ++w) {
    const uint8_t bit = static_cast<uint8_t>(1u << w);
    if ((s.walked_ & bit) || !s.may_have(kWalkedHooks[w])) continue;
    s.walked_ |= bit;
    std::vector<Script*>& list = hooked_[w];
    auto at = std::upper_bound(list.begin(), list.end(), s.order_,
                               [](uint64_t order, const Script* x) { return order < x->order_; });
    const auto index = static_cast<size_t>(at - list.begin());
    list.insert(at, &s);
    // Joining behind a walk under way: it has passed this place already.
    if (walking_[w] && index <= walk_at_[w]) ++walk_at_[w];
  }
}

// Only the name is kept, so a later request before the next frame replaces this one.
void World::load_scene(std::string_view name) { pending_scene_ = std::string(name); }

bool World::load_scene_now(std::string_view name) {
  // Looked up before anything is unloaded, so an unknown name leaves the current scene as it was.
  const SceneBuilder* builder = scenes::find(name);
  if (!builder) {
    log::error("world", "no scene named " + log::quoted(name));
    return false;
  }
  unload_scene();
  scene_name_ = std::string(name);
  begin_build();
  try {
    (*builder)(*this);
  } catch (const std::exception& e) {
    // A failed build still reaches end_build(), which balances the depth and activates the objects
    // made so far; the result is true all the same.
    log::error("world", "building scene \"" + scene_name_ + "\" failed: " + e.what());
  }
  end_build();
  return true;
}

void World::unload_scene() {
  for_each_service([&](Service& s) { s.on_scene_unload(); });
  for (size_t i = 0; i < objects_.size(); ++i) {
    SceneObject& o = *objects_[i];
    // Children are passed over because their root decides for the whole tree, whether it is
    // destroyed or kept.
    if (o.destroyed() || o.placement().parent() || o.keep_across_loads()) continue;
    destroy_tree(o);
  }
  // Timed destroys of kept objects still stand.
  std::erase_if(pending_destroys_,
                [](const PendingDestroy& p) { return !p.object && !p.component; });
  collect_garbage();
}

void World::run_pending_loads() {
  if (pending_scene_.empty()) return;
  // Taken out before loading, so a scene requested by a hook during this load is kept for the next
  // frame.
  std::string name = std::move(pending_scene_);
  pending_scene_.clear();
  load_scene_now(name);
}

void World::snapshot_scripts() { walk_.assign(scripts_.begin(), scripts_.end()); }

void World::run_first_frames() {
  PhaseClock clock(phases_ ? &phases_->scripts : nullptr);
  // Start hooks may enable more scripts; those wait for the next frame.
  walk_.assign(start_queue_.begin(), start_queue_.end());
  start_queue_.clear();
  for (Script* s : walk_) {
    if (s->destroyed()) continue;
    // Cleared even if the script is skipped below, so that enabling it later queues it again.
    s->start_pending_ = false;
    if (!s->active_and_enabled() || s->started_) continue;
    // Set before the hook, so before_first_frame is not repeated after an exception and the step
    // and frame hooks can follow in this same frame.
    s->started_ = true;
    if (s->may_have(Script::kFirstFrame))
      guarded(*s, "before_first_frame", [s] { s->before_first_frame(); });
  }
}

void World::run_frame_hooks(uint32_t hook) {
  PhaseClock clock(phases_ ? &phases_->scripts : nullptr);
  const size_t w = walk_of(hook);
  const auto h = static_cast<Script::Hook>(hook);
  std::vector<Script*>& list = hooked_[w];
  bool shed = false;  // some script went inactive or ran its base hook: it leaves the list
  // By place, not over a copy: a script switched on by an earlier one in this walk runs in it
  // when it comes later, as a script switched off does not (script_activation_changed keeps
  // the place right when one joins).
  walking_[w] = true;
  for (size_t& i = walk_at_[w]; i < list.size(); ++i) {
    Script* s = list[i];
    if (s->destroyed() || !s->may_have(h) || !s->active_and_enabled()) {
      shed = true;
      continue;
    }
    if (!s->started_) continue;
    switch (hook) {
      case Script::kStep:
        guarded(*s, "every_step", [s] { s->every_step(); });
        break;
      case Script::kFrame:
        guarded(*s, "every_frame", [s] { s->every_frame(); });
        break;
      case Script::kAfterFrame:
        guarded(*s, "after_every_frame", [s] { s->after_every_frame(); });
        break;
      default:
        break;
    }
    shed = shed || !s->may_have(h);
  }
  walking_[w] = false;
  walk_at_[w] = 0;
  if (shed) {
    const auto bit = static_cast<uint8_t>(1u << w);
    std::erase_if(list, [h, bit](Script* s) {
      const bool gone = s->destroyed() || !s->may_have(h) || !s->active_and_enabled();
      if (gone) s->walked_ &= static_cast<uint8_t>(~bit);
      return gone;
    });
  }
}

// Carries unused time over to the next frame. If a step were 0.02 s, 0.05 s in the accumulator
// would give two steps and leave 0.01 s. At a time scale of zero no time is added.
void World::run_steps() {
  time_.accumulator_ += time_.frame_delta_;
  constexpr double kStep = GameTime::kStep;
  // The small tolerance lets a sum that rounding left just short of a full step still count.
  while (time_.accumulator_ >= kStep - 1e-9) {
    time_.accumulator_ -= kStep;
    time_.in_step_ = true;
    run_frame_hooks(Script::kStep);
    collect_garbage();
    for_each_service([&](Service& s) { s.on_step(GameTime::kStep); });
    time_.in_step_ = false;
    collect_garbage();
  }
}

void World::run_deferred_destroys() {
  double now = time_.time();
  for (size_t i = 0; i < pending_destroys_.size();) {
    // A copy, because the hooks run below may add requests and move the vector's storage.
    PendingDestroy p = pending_destroys_[i];
    if (p.due > now) {
      ++i;
      continue;
    }
    // The last entry fills the gap and i stays put, so that entry is examined next. Requests added
    // by hooks land at the end and are reached in this same loop if already due.
    pending_destroys_[i] = pending_destroys_.back();
    pending_destroys_.pop_back();
    if (SceneObject* o = p.object.get()) destroy_now(*o);
    if (Component* c = p.component.get()) destroy_component(*c);
  }
}

void World::frame(float real_dt, const std::function<void()>& draw) {
  PhaseClock whole(phases_ ? &phases_->whole : nullptr);
  if (phases_) ++phases_->frames;
  run_pending_loads();
  input_.sample();
  for_each_service([&](Service& s) { s.on_input(); });
  // A negative time becomes zero and a long stall is cut to kMaxFrame, which also limits how many
  // steps one frame must catch up on.
  float dt = std::clamp(real_dt, 0.0f, GameTime::kMaxFrame);
  time_.unscaled_delta_ = dt;
  time_.real_time_ += dt;
  // With a dt of 0.02 and a scale of 0.5, game time advances by 0.01 while unscaled_delta_ stays
  // 0.02.
  time_.frame_delta_ = dt * time_.time_scale_;
  time_.time_ += time_.frame_delta_;

  run_first_frames();
  collect_garbage();
  run_steps();
  run_frame_hooks(Script::kFrame);
  collect_garbage();
  for_each_service([&](Service& s) { s.on_frame(time_.frame_delta_, dt); });
  {
    PhaseClock clock(phases_ ? &phases_->scripts : nullptr);
    // Delayed calls run after the services' frame phase and before the after-frame hooks, which
    // therefore see their effects.
    scheduler_.run_due(time_.time_, time_.frame_);
  }
  collect_garbage();
  run_frame_hooks(Script::kAfterFrame);
  collect_garbage();
  if (draw) draw();
  // After drawing, so an object passed to destroy() during this frame is still drawn in it.
  run_deferred_destroys();
  collect_garbage();
  for_each_service([&](Service& s) { s.on_end_frame(); });
  // Advanced last, so every phase of one frame sees the same number.
  ++time_.frame_;
}

void World::send_app_pause(bool paused) {
  // Fills the same walk_ that the frame walks use, so this must not be called from inside one of
  // them.
  snapshot_scripts();
  for (Script* s : walk_) {
    if (s->destroyed() || !s->active_and_enabled() || !s->may_have(Script::kAppPause)) continue;
    guarded(*s, "on_app_pause", [s, paused] { s->on_app_pause(paused); });
  }
  for_each_service([&](Service& s) { s.on_app_pause(paused); });
}

}  // namespace pa
