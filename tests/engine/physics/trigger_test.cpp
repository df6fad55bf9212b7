// Trigger entries: once per overlap, to the right scripts, and only for real overlaps of
// colliders that take part.
#include <algorithm>

#include "physics_fixture.h"

namespace pa {
namespace {

using testing::PhysicsTest;
using Events = std::vector<std::string>;

TEST_F(PhysicsTest, KinematicBodyMovedByItsPlacementEntersATriggerOncePerOverlap) {
  box("gate", {0, 0, 0}, {1, 1, 1}, true);
  SceneObject& mover = ball("mover", {-3, 0, 0}, 0.25f, true);

  steps(2);
  EXPECT_EQ(take_events(), Events{});

  mover.placement().set_position({0, 0, 0});
  steps(5);  // stays inside: one entry only, to both sides
  EXPECT_EQ(take_events(), (Events{"gate trigger mover", "mover trigger gate"}));

  mover.placement().set_position({3, 0, 0});
  steps(2);
  mover.placement().set_position({0.2f, 0, 0});
  steps(2);  // left and came back: a new overlap
  EXPECT_EQ(take_events(), (Events{"gate trigger mover", "mover trigger gate"}));
}

TEST_F(PhysicsTest, BoundingBoxesTouchingIsNoOverlap) {
  // The sphere's bounding box overlaps the box's corner region; the sphere itself does not.
  box("gate", {0, 0, 0}, {1, 1, 1}, true);
  ball("mover", {0.8f, 0.8f, 0}, 0.35f, true);
  steps(3);
  EXPECT_EQ(take_events(), Events{});
}

TEST_F(PhysicsTest, NoEventsBetweenCollidersWithoutABody) {
  box("trigger", {0, 0, 0}, {1, 1, 1}, true);
  box("wall", {0.2f, 0, 0}, {1, 1, 1});
  box("floor", {0, 0.3f, 0}, {1, 1, 1});
  steps(3);
  EXPECT_EQ(take_events(), Events{});
}

// Each way of taking a collider out: it ends the overlap, and coming back is a new entry,
// also when it comes back before the next step.
enum class SwitchOff { collider, object, parent };

class TriggerReentry : public PhysicsTest, public ::testing::WithParamInterface<SwitchOff> {};

TEST_P(TriggerReentry, ComesBackAsANewOverlap) {
  SceneObject& holder = world.create_object("holder");
  SceneObject& gate = box("gate", {0, 0, 0}, {1, 1, 1}, true, &holder.placement());
  ball("mover", {0, 0, 0}, 0.25f, true);
  auto& gate_collider = *gate.get_component<BoxCollider>();
  auto set = [&](bool on) {
    switch (GetParam()) {
      case SwitchOff::collider:
        gate_collider.set_enabled(on);
        break;
      case SwitchOff::object:
        gate.set_active(on);
        break;
      case SwitchOff::parent:
        holder.set_active(on);
        break;
    }
  };
  const Events entry{"gate trigger mover", "mover trigger gate"};

  steps(1);
  EXPECT_EQ(take_events(), entry);

  set(false);
  steps(3);
  EXPECT_EQ(take_events(), Events{});  // switched off: takes part in nothing

  set(true);
  steps(2);
  EXPECT_EQ(take_events(), entry);

  set(false);
  set(true);  // off and on between two steps still ends the overlap
  steps(1);
  EXPECT_EQ(take_events(), entry);
}

INSTANTIATE_TEST_SUITE_P(Physics, TriggerReentry,
                         ::testing::Values(SwitchOff::collider, SwitchOff::object,
                                           SwitchOff::parent));

// A collider whose placement stays put is still looked at again when a setting changes, and
// settings changed while it is switched off hold when it is back.
TEST_F(PhysicsTest, ASettingChangedInPlaceOrWhileSwitchedOffTakesEffect) {
  SceneObject& gate = box("gate", {0, 0, 0}, {1, 1, 1}, true);
  ball("mover", {2, 0, 0}, 0.25f, true);
  steps(2);
  EXPECT_EQ(take_events(), Events{});
  gate.get_component<BoxCollider>()->set_size({5, 1, 1});
  steps(1);
  EXPECT_EQ(take_events(), (Events{"gate trigger mover", "mover trigger gate"}));

  // Far from the first two.
  box("floor", {30, -0.5f, 0}, {10, 1, 10});
  SceneObject& shelf = box("shelf", {30, 1, 0}, {1, 0.2f, 1});
  shelf.set_active(false);
  steps(1);
  auto& shelf_collider = *shelf.get_component<BoxCollider>();
  shelf_collider.set_trigger(true);
  shelf_collider.set_size({4, 0.2f, 4});
  SceneObject& faller = ball("faller", {31.5f, 3, 0});
  shelf.set_active(true);
  steps(60);
  Events got = take_events();
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, (Events{"faller collision floor", "faller trigger shelf", "floor collision faller",
                         "shelf trigger faller"}));
  EXPECT_NEAR(faller.placement().position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsTest, EntryReachesTheBodyObjectOfAChildTrigger) {
  // A body whose trigger sits on a child: the child and the body's object both hear of it.
  SceneObject& rider = ball("rider", {-3, 0, 0}, 0.25f, true);
  box("sensor", {-3, 0, 0}, {0.5f, 0.5f, 0.5f}, true, &rider.placement());
  box("coin", {0, 0, 0}, {0.5f, 0.5f, 0.5f}, true);
  steps(1);
  take_events();

  rider.placement().set_position({0, 0, 0});
  steps(1);
  Events got = take_events();
  std::sort(got.begin(), got.end());
  // The rider's sphere and its sensor each overlap the coin; the sensor never pairs with its
  // own body's sphere.
  EXPECT_EQ(got, (Events{"coin trigger rider", "coin trigger sensor", "rider trigger coin",
                         "rider trigger coin", "sensor trigger coin"}));
}

// A handler takes b out of the world in one of two ways; later events naming b are dropped.
class HandlerRemoves : public PhysicsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(HandlerRemoves, LaterEventsNamingTheRemovedObjectAreDropped) {
  bool destroy = GetParam();
  box("gate", {0, 0, 0}, {2, 2, 2}, true);
  ball("a", {0, 0, 0}, 0.25f, true);
  SceneObject& b = ball("b", {0.5f, 0, 0}, 0.25f, true);
  // The gate hears of a first (creation order) and removes b.
  world.find("gate")->get_component<testing::EventRecorder>()->on_trigger = [&](Collider& other) {
    if (other.object().name() != "a") return;
    if (destroy) {
      world.destroy_now(b);
    } else {
      b.set_active(false);
    }
  };
  steps(2);
  // The gate and a touch b too; those events are dropped with b.
  EXPECT_EQ(take_events(), (Events{"gate trigger a", "a trigger gate"}));
}

INSTANTIATE_TEST_SUITE_P(Physics, HandlerRemoves, ::testing::Bool());

}  // namespace
}  // namespace pa
