// A bare world with helpers to build small physics scenes and a script that records the
// collision and trigger events its object receives.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"

namespace pa::testing {

/// Appends "<own object> trigger <other object>" / "<own> collision <other>" to a shared list.
class EventRecorder : public Script {
 public:
  explicit EventRecorder(std::vector<std::string>& log) : log_(log) {}
  void on_trigger_entry(Collider& other) override {
    log_.push_back(object().name() + " trigger " + other.object().name());
    if (on_trigger) on_trigger(other);
  }
  void on_collision_begin(const Collision& c) override {
    log_.push_back(object().name() + " collision " + c.object->name());
    last = c;
  }
  std::function<void(Collider&)> on_trigger;
  Collision last;

 private:
  std::vector<std::string>& log_;
};

class PhysicsTest : public ::testing::Test {
 protected:
  /// An object with a box collider and an event recorder.
  SceneObject& box(const std::string& name, Vec3 position, Vec3 size, bool trigger = false,
                   Placement* parent = nullptr) {
    SceneObject& o = world.create_object(name, parent);
    o.placement().set_position(position);
    auto& c = o.add_component<BoxCollider>();
    c.set_size(size);
    c.set_trigger(trigger);
    o.add_component<EventRecorder>(events);
    return o;
  }
  /// An object with a body, a sphere collider and an event recorder.
  SceneObject& ball(const std::string& name, Vec3 position, float radius = 0.5f,
                    bool kinematic = false) {
    SceneObject& o = world.create_object(name);
    o.placement().set_position(position);
    o.add_component<Body>().set_kinematic(kinematic);
    o.add_component<SphereCollider>().set_radius(radius);
    o.add_component<EventRecorder>(events);
    return o;
  }
  /// Runs `n` frames of one physics step each.
  void steps(int n) {
    for (int i = 0; i < n; ++i) world.frame(GameTime::kStep);
  }
  /// Events recorded since the last call.
  std::vector<std::string> take_events() { return std::exchange(events, {}); }

  World world;
  std::vector<std::string> events;
};

}  // namespace pa::testing
