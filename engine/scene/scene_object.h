// Scene objects: name, tag, active flag, placement and components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/placement.h"

namespace pa {

class World;

class SceneObject : public Handled {
 public:
  /// Room every object's name keeps, so that a kept object given a longer name later (a sound
  /// holder's "Audio: " and its clip) takes nothing from the heap.
  static constexpr size_t kNameRoom = 32;

  /// Created through World::create_object; owned by the world.
  SceneObject(World& world, std::string name);
  ~SceneObject() override;

  World& world() const { return world_; }
  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag) { tag_ = std::move(tag); }
  bool compare_tag(std::string_view tag) const { return tag_ == tag; }

  /// The own active flag.
  bool active_self() const { return active_self_; }
  /// Active and every ancestor active: only then do its scripts run.
  bool active_in_hierarchy() const { return active_in_hierarchy_; }
  void set_active(bool active);

  Placement& placement() { return placement_; }
  const Placement& placement() const { return placement_; }

  /// Adds a component constructed from `args`; the object owns it.
  template <class T, class... Args>
  T& add_component(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    attach(std::move(owned));
    return ref;
  }
  /// First component of type T (or derived), or nullptr.
  template <class T>
  T* get_component() const {
    for (auto& c : components_) {
      if (c->destroyed()) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  /// First component of type T on this object or its descendants (depth first).
  template <class T>
  T* get_component_in_children(bool include_inactive = false) const {
    if (!include_inactive && !active_in_hierarchy_) return nullptr;
    if (auto* t = get_component<T>()) return t;
    for (Placement* c : placement_.children()) {
      if (auto* t = c->object().template get_component_in_children<T>(include_inactive)) return t;
    }
    return nullptr;
  }
  /// Appends every component of type T on this object and its descendants.
  template <class T>
  void get_components_in_children(std::vector<T*>& out, bool include_inactive = false) const {
    if (!include_inactive && !active_in_hierarchy_) return;
    for (auto& c : components_) {
      if (c->destroyed()) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    for (Placement* c : placement_.children()) {
      c->object().get_components_in_children(out, include_inactive);
    }
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  /// Objects marked so (with their children) survive scene loads.
  void set_keep_across_loads(bool keep) { keep_across_loads_ = keep; }
  bool keep_across_loads() const;
  bool destroyed() const { return destroyed_; }
  /// Slash-separated names from the root, e.g. "Playermain/varnak".
  std::string path() const;
  uint64_t creation_order() const { return creation_order_; }

 private:
  friend class World;
  friend class Placement;
  void attach(std::unique_ptr<Component> component);
  /// Makes a destroyed, emptied object a fresh one named `name`, keeping its storage.
  void reuse(std::string_view name);
  void hierarchy_changed();
  void parent_changed();
  void refresh_active(bool parent_active);

  World& world_;
  std::string name_;
  std::string tag_ = "Untagged";
  bool active_self_ = true;
  bool active_in_hierarchy_ = false;
  bool keep_across_loads_ = false;
  bool destroyed_ = false;
  uint64_t creation_order_ = 0;
  Placement placement_{*this};
  std::vector<std::unique_ptr<Component>> components_;
};

inline Placement& Component::placement() const { return owner_->placement(); }
inline World& Component::world() const { return owner_->world(); }
inline bool Component::active_and_enabled() const {
  return enabled_ && !destroyed_ && owner_ && owner_->active_in_hierarchy();
}

}  // namespace pa
