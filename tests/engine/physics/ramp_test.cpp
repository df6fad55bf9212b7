// The rolling ball: it rolls down a ramp, a ray finds the ramp under it, a fast ball does not
// pass through a thin platform, and a run repeats bit for bit.
#include <cstring>

#include "physics_fixture.h"

namespace pa {
namespace {

using testing::PhysicsTest;
using Events = std::vector<std::string>;

// A 20 degree ramp falling towards +x, its top face through the origin.
SceneObject& ramp(World& world) {
  SceneObject& o = world.create_object("ramp");
  o.placement().set_euler_angles({0, 0, -20});
  o.placement().set_position(o.placement().up() * -0.5f);
  o.add_component<BoxCollider>().set_size({20, 1, 4});
  return o;
}

TEST_F(PhysicsTest, ABallRollsDownARampAndARayFindsTheRampUnderIt) {
  SceneObject& r = ramp(world);
  Vec3 normal = r.placement().up();
  SceneObject& b = ball("ball", normal * 0.5f);
  Body& body = *b.get_component<Body>();
  steps(50);

  Vec3 v = body.velocity();
  EXPECT_GT(v.x, 1.0f);  // downhill
  EXPECT_LT(v.y, 0.0f);
  // Rolling, not sliding: the spin matches the speed (ω = v / r) about the ramp's z axis.
  EXPECT_NEAR(-body.angular_velocity().z * 0.5f, v.length(), 0.1f * v.length());
  // Still on the surface.
  Vec3 p = b.placement().position();
  EXPECT_NEAR(Vec3::dot(p, normal), 0.5f, 0.02f);

  RaycastHit hit;
  ASSERT_TRUE(physics().raycast(p, -normal, 1.0f, hit));
  EXPECT_EQ(hit.collider, r.get_component<BoxCollider>());
  EXPECT_EQ(hit.body, nullptr);
  EXPECT_EQ(&hit.placement(), &r.placement());
  EXPECT_NEAR(hit.distance, 0.5f, 0.02f);
  EXPECT_NEAR(Vec3::dot(hit.normal, normal), 1.0f, 1e-4f);
  EXPECT_NEAR(Vec3::dot(hit.point, normal), 0.0f, 1e-3f);
}

class FastBall : public PhysicsTest, public ::testing::WithParamInterface<float> {};

TEST_P(FastBall, StaysOnAThinPlatform) {
  box("platform", {0, -0.1f, 0}, {4, 0.2f, 4});
  // Starts high enough to reach the speed before the platform; moves well over the
  // platform's thickness in one step.
  SceneObject& b = ball("ball", {0, 3, 0}, 0.25f);
  b.get_component<Body>()->set_velocity({0, -GetParam(), 0});
  steps(100);
  EXPECT_NEAR(b.placement().position().y, 0.25f, 0.02f);
  EXPECT_EQ(take_events(), (Events{"platform collision ball", "ball collision platform"}));
}

INSTANTIATE_TEST_SUITE_P(Physics, FastBall, ::testing::Values(30.0f, 60.0f, 150.0f));

// A busy little scene: balls and boxes tumbling down the ramp into each other.
std::vector<Vec3> tumble() {
  World world;
  std::vector<SceneObject*> movers;
  SceneObject& r = world.create_object("ramp");
  r.placement().set_euler_angles({0, 0, -20});
  r.add_component<BoxCollider>().set_size({20, 1, 4});
  for (int i = 0; i < 6; ++i) {
    SceneObject& o = world.create_object("mover" + std::to_string(i));
    o.placement().set_position({-4.0f + i * 0.9f, 2.0f + 0.7f * i, 0.3f * (i % 3) - 0.3f});
    o.placement().set_euler_angles({10.0f * i, 20.0f * i, 0});
    o.add_component<Body>().set_mass(0.5f + i);
    if (i % 2) {
      o.add_component<BoxCollider>().set_size({0.6f, 0.4f, 0.5f});
    } else {
      o.add_component<SphereCollider>().set_radius(0.3f);
    }
    movers.push_back(&o);
  }
  for (int i = 0; i < 150; ++i) world.frame(GameTime::kStep);
  std::vector<Vec3> out;
  for (SceneObject* o : movers) out.push_back(o->placement().position());
  return out;
}

TEST(PhysicsDeterminism, TheSameRunGivesTheSamePositionsBitForBit) {
  std::vector<Vec3> first = tumble();
  std::vector<Vec3> second = tumble();
  ASSERT_EQ(first.size(), second.size());
  EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(Vec3)), 0);
  // Pinned as well, so a change that alters the simulation shows up here.
  const std::vector<Vec3> golden = {
      {0x1.85ee1cp+1, -0x1.079bfap-2, -0x1.7bce6ep-1},
      {0x1.a7189ep+1, -0x1.d5285cp-2, 0x1.4f8e5cp-2},
      {0x1.7b0294p+2, -0x1.4dd998p+0, 0x1.bd7078p-1},
      {0x1.bcc802p+1, -0x1.0d0772p-1, -0x1.e92028p-2},
      {0x1.c5aceep+2, -0x1.ba8dd4p+0, -0x1.9872p-2},
      {0x1.946662p+2, -0x1.8ee5e8p+0, 0x1.6b25fap-2},
  };
  EXPECT_EQ(first, golden);
}

}  // namespace
}  // namespace pa
