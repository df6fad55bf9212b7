// Colliders: the solid or trigger shapes of scene objects. A collider belongs to the body on
// its own object or, failing that, to the nearest ancestor's body; without one it is static.
#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace pa {

class Body;
class PhysicsWorld;
struct ColliderRecord;

/// A collider's shape in its object's own units, before the object's world scale applies.
struct ColliderShape {
  enum class Kind { box, sphere };
  Kind kind = Kind::box;
  Vec3 size{1, 1, 1};   ///< Box edge lengths.
  float radius = 0.5f;  ///< Sphere radius.
};

class Collider : public Component {
 public:
  /// Triggers report overlaps and are not pushed apart; ray casts pass through them.
  bool is_trigger() const { return trigger_; }
  void set_trigger(bool trigger);
  /// Shape centre in the object's own coordinates (scaled and rotated with the object).
  Vec3 center() const { return center_; }
  void set_center(Vec3 center);
  /// The body this collider moves with: its own object's, else the nearest ancestor's; or null.
  Body* attached_body() const;
  /// The shape before world scale; always valid (bad sizes are corrected when set).
  virtual ColliderShape shape() const = 0;
  /// Bumped by every setting change, so the physics world knows to rebuild the shape.
  uint32_t revision() const { return revision_; }

  void inspect(Inspector& in) const override;

 protected:
  void changed();
  void on_attach() override;
  void on_detach() override;
  void on_activation_changed(bool now_active) override;

 private:
  friend class PhysicsWorld;
  ColliderRecord* record_ = nullptr;  // the physics world's state for this collider
  bool trigger_ = false;
  Vec3 center_{};
  uint32_t revision_ = 0;
};

class BoxCollider : public Collider {
 public:
  /// Edge lengths in the object's own units; negative or zero edges are logged and corrected.
  Vec3 size() const { return size_; }
  void set_size(Vec3 size);
  ColliderShape shape() const override;

 private:
  Vec3 size_{1, 1, 1};
};

class SphereCollider : public Collider {
 public:
  /// Radius in the object's own units (the largest world scale axis applies); must be > 0.
  float radius() const { return radius_; }
  void set_radius(float radius);
  ColliderShape shape() const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace pa
