// Physics bodies: a scene object moved by the simulation (dynamic) or by its placement
// (kinematic), together with the colliders on it and on its body-less descendants.
#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace pa {

struct BodyRecord;

/// How add_force reads its vector.
enum class ForceMode {
  force,            ///< Newtons, spread over the next step (scaled by 1 / mass).
  acceleration,     ///< Units/s², spread over the next step (mass ignored).
  impulse,          ///< Newton-seconds, applied at once (scaled by 1 / mass).
  velocity_change,  ///< Units/s, applied at once (mass ignored).
};

/// World axes about which a body may not turn (combine with |).
enum class FreezeRotation : uint8_t { none = 0, x = 1, y = 2, z = 4, all = 7 };
constexpr FreezeRotation operator|(FreezeRotation a, FreezeRotation b) {
  return static_cast<FreezeRotation>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}

/// A disabled body, or one on an inactive object, is out of the simulation; its colliders then
/// join the next ancestor's body or count as static.
class Body : public Component {
 public:
  /// Mass in kilograms, > 0 (other values are logged and ignored).
  float mass() const { return mass_; }
  void set_mass(float mass);
  /// Linear drag, >= 0: each step the velocity is divided by (1 + drag × step).
  float drag() const { return drag_; }
  void set_drag(float drag);
  /// Angular drag, >= 0, applied to the angular velocity like drag.
  float angular_drag() const { return angular_drag_; }
  void set_angular_drag(float drag);
  /// Whether the world's gravity pulls this body.
  bool use_gravity() const { return use_gravity_; }
  void set_use_gravity(bool use) { use_gravity_ = use; }
  /// Kinematic bodies follow their placement and push dynamic bodies; forces do nothing.
  bool is_kinematic() const { return kinematic_; }
  void set_kinematic(bool kinematic) { kinematic_ = kinematic; }

  /// Units per second, world axes, as of the last step (kinematic: from the last move).
  Vec3 velocity() const { return velocity_; }
  /// Replaces the velocity from the next step on; ignored by kinematic bodies.
  void set_velocity(Vec3 velocity);
  /// Radians per second about each world axis.
  Vec3 angular_velocity() const { return angular_velocity_; }
  void set_angular_velocity(Vec3 velocity);
  /// Pushes the body as `mode` says; ignored by kinematic bodies.
  void add_force(Vec3 force, ForceMode mode = ForceMode::force);
  FreezeRotation freeze_rotation() const { return freeze_rotation_; }
  void set_freeze_rotation(FreezeRotation axes) { freeze_rotation_ = axes; }

  void inspect(Inspector& in) const override;

 protected:
  void on_attach() override;
  void on_detach() override;
  void on_activation_changed(bool now_active) override;

 private:
  friend class PhysicsWorld;
  BodyRecord* record_ = nullptr;  // the physics world's state for this body
  float mass_ = 1;
  float drag_ = 0;
  float angular_drag_ = 0.05f;
  bool use_gravity_ = true;
  bool kinematic_ = false;
  FreezeRotation freeze_rotation_ = FreezeRotation::none;
  Vec3 velocity_{};
  Vec3 angular_velocity_{};
  // Set by scripts, taken by the next step.
  Vec3 pending_acceleration_{};
  bool velocity_set_ = false;
  bool angular_velocity_set_ = false;
};

}  // namespace pa
