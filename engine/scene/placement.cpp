#include "engine/scene/placement.h"

#include <algorithm>

#include "engine/scene/scene_object.h"

namespace pa {
namespace {

Vec3 safe_divide(Vec3 a, Vec3 b) {
  // An axis with zero scale yields 0 instead of infinity or NaN: 6 / 2 gives 3, 5 / 0 gives 0.
  auto d = [](float x, float y) { return y != 0.0f ? x / y : 0.0f; };
  return {d(a.x, b.x), d(a.y, b.y), d(a.z, b.z)};
}

}  // namespace

void PlacementWatcher::watch(Placement& placement) {
  unwatch();
  watched_ = &placement;
  next_ = placement.watchers_;
  placement.watchers_ = this;
}

void PlacementWatcher::unwatch() {
  if (watched_ == nullptr) return;
  for (PlacementWatcher** w = &watched_->watchers_; *w != nullptr; w = &(*w)->next_) {
    if (*w == this) {
      *w = next_;
      break;
    }
  }
  watched_ = nullptr;
  next_ = nullptr;
}

Placement::~Placement() { drop_watchers(); }

void Placement::drop_watchers() {
  for (PlacementWatcher* w = watchers_; w != nullptr;) {
    PlacementWatcher* next = w->next_;
    w->watched_ = nullptr;
    w->next_ = nullptr;
    w = next;
  }
  watchers_ = nullptr;
}

void Placement::reset() {
  drop_watchers();
  detach_from_parent();
  children_.clear();
  local_position_ = {};
  local_rotation_ = {};
  local_scale_ = {1, 1, 1};
  world_position_ = {};
  world_rotation_ = {};
  world_scale_ = {1, 1, 1};
  world_stale_ = false;
  ++world_version_;
}

void Placement::mark_moved() {
  world_stale_ = true;
  ++world_version_;
  if (watchers_ != nullptr) [[unlikely]]
    tell_watchers();
  for (Placement* c : children_) c->moved();
}

void Placement::tell_watchers() const {
  for (PlacementWatcher* w = watchers_; w != nullptr; w = w->next_) w->placement_moved();
}

// Composes as transform_point does, so a cached value equals a freshly composed one bit for bit.
void Placement::compose_world() const {
  if (parent_) {
    // Must come first: a fresh child under a stale parent would break the rule that lets moved()
    // stop early.
    parent_->refresh_world();
    world_position_ =
        parent_->world_position_ +
        parent_->world_rotation_ * Vec3::scale(parent_->world_scale_, local_position_);
    world_rotation_ = parent_->world_rotation_ * local_rotation_;
    world_scale_ = Vec3::scale(parent_->world_scale_, local_scale_);
  } else {
    world_position_ = local_position_;
    world_rotation_ = local_rotation_;
    world_scale_ = local_scale_;
  }
  world_stale_ = false;
}

void Placement::set_position(Vec3 p) {
  local_position_ = parent_ ? parent_->inverse_transform_point(p) : p;
  moved();
}

void Placement::set_rotation(Quat r) {
  local_rotation_ = (parent_ ? parent_->rotation().inverse() * r : r).normalized();
  moved();
}

Vec3 Placement::inverse_transform_point(Vec3 world) const {
  // Undoes transform_point in reverse order. With position 10, no rotation and scale 2, world 16
  // gives local 3.
  return safe_divide(rotation().inverse() * (world - position()), lossy_scale());
}

void Placement::translate(Vec3 delta, Space space) {
  Vec3 world_delta = space == Space::self ? rotation() * delta : delta;
  set_position(position() + world_delta);
}

void Placement::rotate(Vec3 euler_degrees, Space space) {
  rotate_by(Quat::euler(euler_degrees), space);
}

void Placement::rotate_by(Quat q, Space space) {
  if (space == Space::self) {
    set_local_rotation(local_rotation_ * q);
  } else {
    Quat world = rotation();
    // Multiplies out to q * world, which applies the turn about the world axes after the present
    // rotation.
    set_rotation(world * (world.inverse() * q * world));
  }
}

void Placement::rotate_around(Vec3 point, Vec3 axis, float degrees) {
  Quat q = Quat::angle_axis(degrees, axis);
  set_position(point + q * (position() - point));
  set_rotation(q * rotation());
}

void Placement::look_at(Vec3 target, Vec3 up) {
  Vec3 dir = target - position();
  // A target within about 1e-6 units gives no usable direction, so the rotation stays as it is.
  if (dir.length_squared() < 1e-12f) return;
  set_rotation(Quat::look_rotation(dir, up));
}

void Placement::set_parent(Placement* parent, bool keep_world) {
  if (parent == parent_ || parent == this) return;
  if (parent && parent->is_child_of(*this)) return;  // would make a cycle
  // Read before detaching, since the same local values compose to another world placement under a
  // new parent.
  Vec3 p = position();
  Quat r = rotation();
  Vec3 s = lossy_scale();
  detach_from_parent();
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  // Needed when there was no former parent, as detach_from_parent then returns without marking
  // anything.
  moved();
  if (keep_world) {
    set_position(p);
    set_rotation(r);
    // Needs no moved() of its own: nothing since the marking above has refreshed this placement,
    // so it is still stale.
    local_scale_ = parent_ ? safe_divide(s, parent_->lossy_scale()) : s;
  }
  // Comes last because it can run activation hooks, which then see the finished link and
  // placement.
  owner_.parent_changed();
}

void Placement::detach_from_parent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  // Keeps the order of the remaining siblings, so later ones move down by one index.
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
  moved();
}

Placement* Placement::child(int index) const {
  if (index < 0 || index >= child_count()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

Placement* Placement::find_child(std::string_view name) const {
  for (Placement* c : children_) {
    if (c->object().name() == name) return c;
  }
  return nullptr;
}

Placement& Placement::root() { return parent_ ? parent_->root() : *this; }

bool Placement::is_child_of(const Placement& ancestor) const {
  // Starts at the parent, so a placement is not its own child; set_parent tests that case
  // separately.
  for (const Placement* p = parent_; p; p = p->parent_) {
    if (p == &ancestor) return true;
  }
  return false;
}

int Placement::sibling_index() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

}  // namespace pa
