// Collision begins: once per new contact of two solid colliders, with the contact seen from
// each side; colliders on descendants belong to the ancestor's body.
#include "engine/core/log.h"
#include "physics_fixture.h"

namespace pa {
namespace {

using testing::EventRecorder;
using testing::PhysicsTest;
using Events = std::vector<std::string>;

TEST_F(PhysicsTest, AFallingBallBeginsOneCollisionAndComesToRest) {
  box("ground", {0, -0.5f, 0}, {10, 1, 10});
  SceneObject& b = ball("ball", {0, 2, 0});
  steps(150);  // lands, settles, rests for over a second
  EXPECT_EQ(take_events(), (Events{"ground collision ball", "ball collision ground"}));
  EXPECT_NEAR(b.placement().position().y, 0.5f, 0.02f);
  EXPECT_NEAR(b.get_component<Body>()->velocity().length(), 0.0f, 0.05f);
}

TEST_F(PhysicsTest, CollisionNamesTheOtherSideAndItsBody) {
  box("ground", {0, -0.5f, 0}, {10, 1, 10});
  SceneObject& b = ball("ball", {0, 1, 0});
  b.get_component<Body>()->set_velocity({0, -5, 0});
  steps(20);
  const Collision& seen_by_ball = b.get_component<EventRecorder>()->last;
  const Collision& seen_by_ground = world.find("ground")->get_component<EventRecorder>()->last;

  EXPECT_EQ(seen_by_ball.object, world.find("ground"));
  EXPECT_EQ(seen_by_ball.body, nullptr);
  EXPECT_EQ(seen_by_ball.body_placement, nullptr);
  EXPECT_EQ(&seen_by_ball.placement(), &world.find("ground")->placement());
  EXPECT_NEAR(seen_by_ball.normal.y, 1.0f, 1e-3f);     // pushes the ball up, out of the ground
  EXPECT_LT(seen_by_ball.relative_velocity.y, -4.0f);  // the ball was falling onto it
  EXPECT_NEAR(seen_by_ball.point.y, 0.0f, 0.1f);       // within one step's travel

  EXPECT_EQ(seen_by_ground.object, &b);
  EXPECT_EQ(seen_by_ground.body, b.get_component<Body>());
  EXPECT_EQ(seen_by_ground.body_placement, &b.placement());
  EXPECT_NEAR(seen_by_ground.normal.y, -1.0f, 1e-3f);
  EXPECT_GT(seen_by_ground.relative_velocity.y, 4.0f);
}

TEST_F(PhysicsTest, ChildCollidersBelongToTheAncestorBody) {
  box("ground", {0, -0.5f, 0}, {10, 1, 10});
  // A body with no collider of its own; a child two levels down carries the box, offset to
  // the side. The whole thing falls as one and lands on that box.
  SceneObject& cart = world.create_object("cart");
  cart.placement().set_position({0, 3, 0});
  cart.add_component<Body>();
  cart.add_component<EventRecorder>(events);
  SceneObject& frame = world.create_object("frame", &cart.placement());
  SceneObject& wheel = box("wheel", {2, 3, 0}, {1, 1, 1}, false, &frame.placement());

  steps(120);
  Events got = take_events();
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got,
            (Events{"cart collision ground", "ground collision wheel", "wheel collision ground"}));
  EXPECT_EQ(world.find("ground")->get_component<EventRecorder>()->last.body,
            cart.get_component<Body>());
  EXPECT_EQ(&world.find("ground")->get_component<EventRecorder>()->last.placement(),
            &cart.placement());
  EXPECT_EQ(wheel.get_component<BoxCollider>()->attached_body(), cart.get_component<Body>());
  // The child moved with the body: the wheel rests on the ground, its offset kept.
  EXPECT_NEAR(wheel.placement().position().y, 0.5f, 0.05f);
  EXPECT_NEAR(wheel.placement().position().x - cart.placement().position().x, 2.0f, 1e-4f);
}

TEST_F(PhysicsTest, ABodyAddedToStaticCollidersTakesThemOver) {
  box("ground", {0, -0.5f, 0}, {10, 1, 10});
  SceneObject& crate = box("crate", {0, 2, 0}, {1, 1, 1});
  steps(5);
  EXPECT_NEAR(crate.placement().position().y, 2.0f, 1e-6f);  // static: hangs in the air

  crate.add_component<Body>();
  steps(100);
  EXPECT_NEAR(crate.placement().position().y, 0.5f, 0.05f);
  EXPECT_EQ(take_events(), (Events{"ground collision crate", "crate collision ground"}));

  // Its body destroyed, the crate is static again: it stays where it came to rest.
  world.destroy(*crate.get_component<Body>());
  steps(1);
  float rest = crate.placement().position().y;
  steps(20);
  EXPECT_EQ(crate.placement().position().y, rest);
}

}  // namespace
}  // namespace pa
