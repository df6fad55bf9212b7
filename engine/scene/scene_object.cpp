#include "engine/scene/scene_object.h"

#include "engine/scene/world.h"

namespace pa {

SceneObject::SceneObject(World& world, std::string name) : world_(world), name_(std::move(name)) {
  name_.reserve(kNameRoom);
}

SceneObject::~SceneObject() = default;

void SceneObject::reuse(std::string_view name) {
  name_.assign(name);
  tag_.assign("Untagged");
  active_self_ = true;
  active_in_hierarchy_ = false;
  keep_across_loads_ = false;
  destroyed_ = false;
  placement_.reset();
  renew_handle();
}

void SceneObject::set_active(bool active) {
  active_self_ = active;
  hierarchy_changed();
}

void SceneObject::hierarchy_changed() {
  Placement* p = placement_.parent();
  refresh_active(p ? p->object().active_in_hierarchy() : true);
}

void SceneObject::parent_changed() {
  ++world_.hierarchy_version_;
  ++world_.structure_version_;
  hierarchy_changed();
}

void SceneObject::refresh_active(bool parent_active) {
  if (destroyed_) return;
  bool now = active_self_ && parent_active;
  if (now == active_in_hierarchy_) return;
  active_in_hierarchy_ = now;
  // Components may be added by the hooks that run here; index so growth is safe.
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->refresh_activation();
  // Hooks may re-parent or switch objects: walk a snapshot (on the world's reusable stack),
  // skip children that have moved away and hand on this object's state as it is now.
  ScratchStack<Placement*>::Frame children(world_.activation_walk_, placement_.children());
  for (size_t i = 0; i < children.size(); ++i) {
    Placement* c = children[i];
    if (c->parent() == &placement_) c->object().refresh_active(active_in_hierarchy_);
  }
}

bool SceneObject::keep_across_loads() const {
  for (const Placement* p = &placement_; p; p = p->parent()) {
    if (p->object().keep_across_loads_) return true;
  }
  return false;
}

std::string SceneObject::path() const {
  if (const Placement* p = placement_.parent()) return p->object().path() + "/" + name_;
  return name_;
}

void SceneObject::attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.owner_ = this;
  components_.push_back(std::move(component));
  ++world_.structure_version_;
  c.on_attach();
  if (auto* s = dynamic_cast<Script*>(&c)) world_.register_script(*s);
  c.refresh_activation();
}

}  // namespace pa
