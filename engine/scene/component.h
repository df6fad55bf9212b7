// Components: the parts of a scene object (scripts, bodies, colliders, renderers, sounds...).
#pragma once

#include <cstddef>
#include <string_view>

#include "engine/scene/handle.h"
#include "engine/scene/recycled_blocks.h"

namespace pa {

class SceneObject;
class Placement;
class Inspector;
class World;
class Script;

class Component : public Handled {
 public:
  Component() = default;
  ~Component() override;
  // Components' memory is kept for the next ones (see RecycledBlocks).
  static void* operator new(std::size_t size) { return RecycledBlocks::take(size); }
  static void operator delete(void* block, std::size_t size) noexcept {
    RecycledBlocks::give_back(block, size);
  }

  SceneObject& object() const { return *owner_; }
  // These three are defined in scene_object.h, inline: scripts ask for them on every hook.
  inline Placement& placement() const;
  inline World& world() const;
  /// Own enabled flag.
  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  /// Enabled and on an object active in the hierarchy.
  inline bool active_and_enabled() const;
  bool destroyed() const { return destroyed_; }
  /// The class name (without namespaces), e.g. "Playercntl".
  std::string_view type_name() const;

  /// Shows the component's fields, named as in the code, to dumps and the debug overlay.
  virtual void inspect(Inspector&) const {}
  /// This component as a script, or null. Messages and collision events ask it of every
  /// component of their target, where a dynamic_cast compares type names.
  virtual Script* as_script() { return nullptr; }

 protected:
  /// After the component is attached to its object.
  virtual void on_attach() {}
  /// Before the component is destroyed (also when its object is).
  virtual void on_detach() {}
  /// When active_and_enabled() changes.
  virtual void on_activation_changed(bool /*now_active*/) {}

 private:
  friend class SceneObject;
  friend class World;
  SceneObject* owner_ = nullptr;
  bool enabled_ = true;
  bool destroyed_ = false;
  bool was_active_ = false;
  void refresh_activation();
};

}  // namespace pa
