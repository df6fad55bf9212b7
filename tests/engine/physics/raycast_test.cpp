// Ray casts, and objects that are inactive taking part in nothing.
#include <cmath>

#include "engine/core/log.h"
#include "physics_fixture.h"

namespace pa {
namespace {

using testing::PhysicsTest;
using Events = std::vector<std::string>;

// The wall's near face lies at z = 5 - 0.5 = 4.5. The trigger in front of it, whose face is at
// 1.5, must be skipped rather than end the search, and the far wall at 8.5 must lose to the nearer
// one.
TEST_F(PhysicsTest, ARayHitsTheNearestSolidColliderAndPassesThroughTriggers) {
  box("near_trigger", {0, 0, 2}, {1, 1, 1}, true);
  SceneObject& wall = box("wall", {0, 0, 5}, {4, 4, 1});
  box("far_wall", {0, 0, 9}, {4, 4, 1});
  RaycastHit hit;
  // The direction has length 3 on purpose: the distance must still come back as 4.5 in world
  // units, not 1.5 in multiples of the direction.
  ASSERT_TRUE(physics().raycast({0, 0, 0}, {0, 0, 3}, 100, hit));
  EXPECT_EQ(hit.collider, wall.get_component<BoxCollider>());
  EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
  EXPECT_NEAR(hit.point.z, 4.5f, 1e-4f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);

  EXPECT_FALSE(physics().raycast({0, 0, 0}, {0, 0, 1}, 4.4f, hit));  // too short
  EXPECT_FALSE(physics().raycast({0, 0, 0}, {0, 0, -1}, 100, hit));  // nothing behind
}

// Boxes and spheres are met exactly: where the ray enters a face or the sphere, with its normal;
// one that starts inside a shape passes out of it to what lies beyond.
TEST_F(PhysicsTest, ARayMeetsTurnedBoxesAndSpheresWhereTheirSurfaceIs) {
  SceneObject& turned = box("turned", {0, 0, 5}, {2, 2, 2});
  turned.placement().set_euler_angles({0, 0, 30});  // about the ray: the near face stays
  SceneObject& tilted = box("tilted", {10, 0, 5}, {2, 2, 2});
  tilted.placement().set_euler_angles({0, 45, 0});  // an edge towards the ray
  SceneObject& ball = world.create_object("ball");
  ball.placement().set_position({20, 0.6f, 5});
  ball.add_component<SphereCollider>().set_radius(1);
  box("behind", {0, 0, 12}, {4, 4, 1});
  RaycastHit hit;
  ASSERT_TRUE(physics().raycast({0, 0, 0}, {0, 0, 1}, 100, hit));
  EXPECT_NEAR(hit.distance, 4, 1e-5f);
  EXPECT_NEAR(hit.normal.z, -1, 1e-5f);
  ASSERT_TRUE(physics().raycast({10, 0, 0}, {0, 0, 1}, 100, hit));
  EXPECT_NEAR(hit.distance, 5 - std::sqrt(2.0f), 1e-5f);
  EXPECT_NEAR(hit.normal.z, -std::sqrt(0.5f), 1e-5f);
  ASSERT_TRUE(physics().raycast({20, 0, 0}, {0, 0, 1}, 100, hit));
  EXPECT_NEAR(hit.distance, 5 - 0.8f, 1e-5f);  // 1 - 0.6² = 0.8²
  EXPECT_EQ(hit.collider, ball.get_component<SphereCollider>());
  // From inside the turned box: out through it to the wall behind.
  ASSERT_TRUE(physics().raycast({0, 0, 5}, {0, 0, 1}, 100, hit));
  EXPECT_EQ(hit.collider->object().name(), "behind");
  EXPECT_NEAR(hit.distance, 6.5f, 1e-5f);
}

// There is no call to steps() in this test, so the cast itself has to pick up new colliders and
// moved placements.
TEST_F(PhysicsTest, ARaySeesPlacementsAsTheyAreNow) {
  // Moved or created since the last step, and never stepped at all.
  SceneObject& wall = box("wall", {0, 0, 5}, {4, 4, 1});
  RaycastHit hit;
  ASSERT_TRUE(physics().raycast({0, 0, 0}, {0, 0, 1}, 100, hit));
  wall.placement().set_position({0, 0, 3});
  ASSERT_TRUE(physics().raycast({0, 0, 0}, {0, 0, 1}, 100, hit));
  // 3 - 0.5 = 2.5; a pose kept from the first cast would give 4.5.
  EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
}

// The hit keeps both ends of the relation: the collider is the child that was struck, while the
// body and placement() are those of the ancestor that carries the body.
TEST_F(PhysicsTest, ARayOnAChildColliderNamesTheAncestorBody) {
  SceneObject& cart = world.create_object("cart");
  cart.add_component<Body>().set_kinematic(true);
  SceneObject& side = box("side", {0, 0, 5}, {4, 4, 1}, false, &cart.placement());
  // This box spans x from 2.5 to 3.5, off the ray at x = 0, so the side is the part that must be
  // named.
  box("side2", {3, 0, 5}, {1, 1, 1}, false, &cart.placement());  // a compound of two boxes
  RaycastHit hit;
  ASSERT_TRUE(physics().raycast({0, 0, 0}, {0, 0, 1}, 100, hit));
  EXPECT_EQ(hit.collider, side.get_component<BoxCollider>());
  EXPECT_EQ(hit.body, cart.get_component<Body>());
  EXPECT_EQ(&hit.placement(), &cart.placement());
}

// The body a collider belongs to and its pose are kept between steps; a re-parenting, a body
// switched off and an ancestor's move must each be seen.
TEST_F(PhysicsTest, AColliderFollowsChangesOfItsParentChain) {
  SceneObject& truck = world.create_object("truck");
  SceneObject& cart = world.create_object("cart", &truck.placement());
  cart.placement().set_position({10, 0, 0});
  Body& body = cart.add_component<Body>();
  body.set_kinematic(true);
  SceneObject& crate = box("crate", {0, 0, 5}, {2, 2, 2});
  RaycastHit hit;
  ASSERT_TRUE(physics().raycast({0, 0, 0}, {0, 0, 1}, 100, hit));
  EXPECT_EQ(hit.body, nullptr);

  // The crate keeps its world position here. Were its position taken as local to the cart, it
  // would land at x = 10 and the ray would miss.
  crate.placement().set_parent(&cart.placement(), true);
  ASSERT_TRUE(physics().raycast({0, 0, 0}, {0, 0, 1}, 100, hit));
  EXPECT_EQ(hit.body, &body) << "joined the cart's body";

  body.set_enabled(false);
  ASSERT_TRUE(physics().raycast({0, 0, 0}, {0, 0, 1}, 100, hit));
  EXPECT_EQ(hit.body, nullptr) << "static again without the body";

  // The truck is two levels above the crate and has no collider itself. The crate's near face
  // moves from 5 - 1 = 4 to 7.
  truck.placement().set_position({0, 0, 3});
  ASSERT_TRUE(physics().raycast({0, 0, 0}, {0, 0, 1}, 100, hit));
  EXPECT_NEAR(hit.distance, 7.0f, 1e-4f) << "moved with the truck";
  body.set_enabled(true);
  ASSERT_TRUE(physics().raycast({0, 0, 0}, {0, 0, 1}, 100, hit));
  EXPECT_EQ(hit.body, &body);
  EXPECT_NEAR(hit.distance, 7.0f, 1e-4f);
}

// The sync hands over only colliders whose placement was heard to move (or whose settings or
// activation changed): every way of moving one must still reach Bullet.
TEST_F(PhysicsTest, MovesReachTheSimulationHoweverTheyCome) {
  SceneObject& rig = world.create_object("rig");
  SceneObject& crate = box("crate", {0, 0, 5}, {2, 2, 2}, false, &rig.placement());
  SceneObject& spare = box("spare", {0, 0, 5}, {2, 2, 2}, false, &rig.placement());
  spare.set_active(false);
  RaycastHit hit;
  auto distance = [&](Vec3 from) {
    return physics().raycast(from, {0, 0, 1}, 100, hit) ? hit.distance : -1.0f;
  };
  ASSERT_NEAR(distance({0, 0, 0}), 4, 1e-4f);
  // Twice by the parent with nothing read between.
  rig.placement().set_position({0, 0, 2});
  rig.placement().set_position({0, 0, 3});
  EXPECT_NEAR(distance({0, 0, 0}), 7, 1e-4f);
  // Read by someone (fresh again), then moved once more.
  EXPECT_EQ(crate.placement().position(), (Vec3{0, 0, 8}));
  crate.placement().set_local_position({0, 0, 6});
  EXPECT_NEAR(distance({0, 0, 0}), 8, 1e-4f);
  // Moved while switched off: where it is now once it is on.
  crate.set_active(false);
  rig.placement().set_position({10, 0, 0});
  steps(1);
  spare.set_active(true);
  EXPECT_NEAR(distance({10, 0, 0}), 4, 1e-4f) << "the spare, at the rig's new place";
  spare.set_active(false);
  crate.set_active(true);
  EXPECT_NEAR(distance({10, 0, 0}), 5, 1e-4f);
  // Turned in place step after step, then carried off: the ray meets its faces as they are.
  for (int i = 0; i < 5; ++i) {
    crate.placement().rotate_by(Quat::euler({0, 9, 0}));
    steps(1);
  }
  EXPECT_NEAR(distance({10, 0, 0}), 6 - std::sqrt(2.0f), 1e-3f) << "a corner first, at 45 degrees";
  rig.placement().set_position({20, 0, 0});
  EXPECT_EQ(distance({10, 0, 0}), -1.0f);
  EXPECT_GT(distance({20, 0, 0}), 0);
}

// Box scales multiply down the parent chain, while a sphere takes the largest absolute axis of its
// scale. The slab is 2 × 2 = 4 wide, so x = 1.9 is just inside its half width of 2, and its lower
// face at -0.25 is 4.75 from the ray's start.
TEST_F(PhysicsTest, CollidersTakeTheirObjectsWorldScale) {
  SceneObject& parent = world.create_object("parent");
  parent.placement().set_local_scale({2, 1, 1});
  SceneObject& slab = box("slab", {0, 0, 0}, {1, 1, 1}, false, &parent.placement());
  slab.placement().set_local_scale({2, 0.5f, 1});  // 4 × 0.5 × 1 in the world
  SceneObject& orb = world.create_object("orb");
  orb.placement().set_position({0, 5, 0});
  orb.placement().set_local_scale({1, 3, -2});  // the largest axis, sign aside
  orb.add_component<SphereCollider>().set_radius(0.5f);

  RaycastHit hit;
  ASSERT_TRUE(physics().raycast({1.9f, -5, 0}, {0, 1, 0}, 100, hit));
  EXPECT_EQ(hit.collider, slab.get_component<BoxCollider>());
  EXPECT_NEAR(hit.distance, 4.75f, 1e-4f);
  ASSERT_TRUE(physics().raycast({0, 5, -5}, {0, 0, 1}, 100, hit));
  // The radius becomes 0.5 × 3 = 1.5, so the surface facing the ray is at z = -1.5, 3.5 away from
  // z = -5.
  EXPECT_NEAR(hit.distance, 3.5f, 1e-4f);

  // Scale changed later: the shape follows at the next sync.
  slab.placement().set_local_scale({1, 0.5f, 1});
  // The slab is now 2 wide and ends at x = 1. The orb above reaches only x = 1.5, so the ray meets
  // nothing.
  EXPECT_FALSE(physics().raycast({1.9f, -5, 0}, {0, 1, 0}, 100, hit));
}

// The wall stands straight ahead, so only the bad direction can explain the first two misses. The
// warnings are counted before the zero length cast, which leaves open whether that one logs.
TEST_F(PhysicsTest, ARayWithoutADirectionIsLoggedAndMisses) {
  LogCapture log;
  box("wall", {0, 0, 0}, {4, 4, 4});
  RaycastHit hit;
  EXPECT_FALSE(physics().raycast({0, 0, -5}, {0, 0, 0}, 100, hit));
  EXPECT_FALSE(physics().raycast({0, 0, -5}, {0, NAN, 1}, 100, hit));
  EXPECT_EQ(log.count(LogLevel::warning, "raycast"), 2);
  EXPECT_FALSE(physics().raycast({0, 0, -5}, {0, 0, 1}, 0, hit));  // zero length: no hit
}

TEST_F(PhysicsTest, InactiveObjectsTakePartInNothing) {
  SceneObject& ground = box("ground", {0, -0.5f, 0}, {10, 1, 10});
  SceneObject& gate = box("gate", {0, 1, 0}, {2, 0.5f, 2}, true);
  SceneObject& sleeper = ball("sleeper", {5, 3, 0});
  ground.set_active(false);
  gate.set_active(false);
  sleeper.set_active(false);
  SceneObject& faller = ball("faller", {0, 2, 0});

  RaycastHit hit;
  // At x = 2 the ray passes beside the gate, which ends at x = 1, but it would hit the ground if
  // that were active.
  EXPECT_FALSE(physics().raycast({2, 5, 0}, {0, -1, 0}, 100, hit));
  steps(50);
  EXPECT_EQ(take_events(), Events{});  // fell through the gate and the ground
  EXPECT_LT(faller.placement().position().y, -0.5f);
  EXPECT_EQ(sleeper.placement().position(), (Vec3{5, 3, 0}));  // no gravity while inactive

  // Active again, all of it counts.
  sleeper.set_active(true);
  ground.set_active(true);
  gate.set_active(true);
  faller.placement().set_position({0, 2, 0});
  // The long fall left the body with speed, so moving it back is not enough; it has to start again
  // from rest. Its lowest point at y = 1.5 is above the gate's top at 1.25, so it enters the gate
  // on the way down.
  faller.get_component<Body>()->set_velocity({});
  steps(60);
  Events got = take_events();
  // Sorted, so the check does not depend on the order in which the pairs are reported.
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, (Events{"faller collision ground", "faller trigger gate", "gate trigger faller",
                         "ground collision faller", "ground collision sleeper",
                         "sleeper collision ground"}));
}

}  // namespace
}  // namespace pa
