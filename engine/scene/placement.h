// A scene object's position, rotation, scale and parent link.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace pa {

class SceneObject;
class Placement;

enum class Space { self, world };

/// Hears when a placement's world values go stale: at its (or a parent's) first move, new
/// parent or new scale since they were last read. A watcher follows one placement at a time;
/// several may follow one placement.
class PlacementWatcher {
 public:
  PlacementWatcher() = default;
  PlacementWatcher(const PlacementWatcher&) = delete;
  PlacementWatcher& operator=(const PlacementWatcher&) = delete;
  virtual ~PlacementWatcher() { unwatch(); }
  void watch(Placement& placement);
  void unwatch();

 protected:
  virtual void placement_moved() = 0;

 private:
  friend class Placement;
  Placement* watched_ = nullptr;
  PlacementWatcher* next_ = nullptr;
};

class Placement {
 public:
  explicit Placement(SceneObject& owner) : owner_(owner) {}
  ~Placement();
  Placement(const Placement&) = delete;
  Placement& operator=(const Placement&) = delete;

  SceneObject& object() const { return owner_; }

  Vec3 local_position() const { return local_position_; }
  void set_local_position(Vec3 p) {
    local_position_ = p;
    moved();
  }
  Quat local_rotation() const { return local_rotation_; }
  void set_local_rotation(Quat r) {
    local_rotation_ = r.normalized();
    moved();
  }
  /// Local Euler angles in degrees, each in [0, 360).
  Vec3 local_euler_angles() const { return local_rotation_.euler_angles(); }
  void set_local_euler_angles(Vec3 e) {
    local_rotation_ = Quat::euler(e);
    moved();
  }
  Vec3 local_scale() const { return local_scale_; }
  void set_local_scale(Vec3 s) {
    local_scale_ = s;
    moved();
  }

  /// World placement, composed through the parents (kept until this or a parent moves).
  Vec3 position() const {
    refresh_world();
    return world_position_;
  }
  void set_position(Vec3 p);
  Quat rotation() const {
    refresh_world();
    return world_rotation_;
  }
  void set_rotation(Quat r);
  Vec3 euler_angles() const { return rotation().euler_angles(); }
  void set_euler_angles(Vec3 e) { set_rotation(Quat::euler(e)); }
  /// World scale as the product of the local scales (exact without skewing rotations).
  Vec3 lossy_scale() const {
    refresh_world();
    return world_scale_;
  }
  /// Changes whenever the world placement may have changed since it was last read here: a
  /// move of this placement or of a parent, or a new parent.
  uint32_t world_version() const {
    refresh_world();
    return world_version_;
  }

  Vec3 forward() const { return rotation() * Vec3::forward(); }
  Vec3 right() const { return rotation() * Vec3::right(); }
  Vec3 up() const { return rotation() * Vec3::up(); }

  /// Moves by `delta`, measured along the own axes (self) or the world axes.
  void translate(Vec3 delta, Space space = Space::self);
  /// Rotates by Euler angles about the own axes (self) or the world axes.
  void rotate(Vec3 euler_degrees, Space space = Space::self);
  /// Rotates by `turn` about the own axes (self) or the world axes.
  void rotate_by(Quat turn, Space space = Space::self);
  /// Rotates about `axis` through world point `point`.
  void rotate_around(Vec3 point, Vec3 axis, float degrees);
  /// Turns the forward axis at `target`, the up axis as near `up` as possible.
  void look_at(Vec3 target, Vec3 up = Vec3::up());

  Vec3 transform_point(Vec3 local) const {
    refresh_world();
    return world_position_ + world_rotation_ * Vec3::scale(world_scale_, local);
  }
  Vec3 inverse_transform_point(Vec3 world) const;
  Vec3 transform_direction(Vec3 local) const { return rotation() * local; }

  Placement* parent() const { return parent_; }
  /// Re-parents; keeps the world placement when asked, else keeps the local values.
  void set_parent(Placement* parent, bool keep_world = true);
  int child_count() const { return static_cast<int>(children_.size()); }
  Placement* child(int index) const;
  /// First direct child of that name, active or not; nullptr when none.
  Placement* find_child(std::string_view name) const;
  const std::vector<Placement*>& children() const { return children_; }
  /// Room for `count` children, so that adding up to that many takes nothing from the heap.
  void reserve_children(size_t count) { children_.reserve(count); }
  Placement& root();
  bool is_child_of(const Placement& ancestor) const;
  int sibling_index() const;

 private:
  friend class World;
  friend class SceneObject;
  friend class PlacementWatcher;
  void detach_from_parent();
  /// Leaves every watcher watching nothing.
  void drop_watchers();
  /// As a new placement: no parent, at the origin, unturned, unscaled (its version goes on).
  void reset();
  /// Marks the world values of this placement and of its children stale. A stale placement's
  /// children are all stale too, so the walk stops at one already marked.
  void moved() {
    if (!world_stale_) mark_moved();
  }
  void mark_moved();
  void tell_watchers() const;
  // The check inline, as every read of the world placement makes it.
  void refresh_world() const {
    if (world_stale_) compose_world();
  }
  void compose_world() const;

  SceneObject& owner_;
  Vec3 local_position_{};
  Quat local_rotation_{};
  Vec3 local_scale_{1, 1, 1};
  Placement* parent_ = nullptr;
  std::vector<Placement*> children_;
  mutable Vec3 world_position_{};
  mutable Quat world_rotation_{};
  mutable Vec3 world_scale_{1, 1, 1};
  mutable bool world_stale_ = false;
  uint32_t world_version_ = 0;
  PlacementWatcher* watchers_ = nullptr;  ///< a chain through PlacementWatcher::next_
};

}  // namespace pa
