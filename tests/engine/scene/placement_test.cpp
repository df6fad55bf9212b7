// World and local placement through parents.
#include <gtest/gtest.h>

#include "engine/scene/world.h"

namespace pa {
namespace {

void expect_near(Vec3 a, Vec3 b, float tolerance = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

struct Family : ::testing::Test {
  World world;
  SceneObject& parent = world.create_object("parent");
  SceneObject& child = world.create_object("child", &parent.placement());
  Placement& p = parent.placement();
  Placement& c = child.placement();
  void SetUp() override {
    p.set_position({1, 2, 3});
    p.set_euler_angles({0, 90, 0});
    p.set_local_scale({2, 2, 2});
  }
};

TEST_F(Family, WorldAndLocalValuesConvertBothWays) {
  c.set_local_position({0, 0, 1});
  // Yaw 90 turns the parent's forward to world right; the parent's scale doubles the offset.
  expect_near(c.position(), {3, 2, 3});
  c.set_position({-4, 5, 6});
  expect_near(c.position(), {-4, 5, 6});
  expect_near(p.transform_point(c.local_position()), {-4, 5, 6});
  c.set_rotation(Quat::euler(10, 20, 30));
  EXPECT_LT(Quat::angle(c.rotation(), Quat::euler(10, 20, 30)), 0.01f);
  expect_near(c.local_euler_angles(), {10, 290, 30}, 1e-2f);
  expect_near(c.forward(), c.rotation() * Vec3::forward());
}

TEST_F(Family, SetParentKeepsTheWorldPlacementOrTheLocalValues) {
  SceneObject& other = world.create_object("other");
  other.placement().set_local_position({5, 0, 0});
  other.placement().set_local_rotation(Quat::euler(0, 0, 45));
  Placement& o = other.placement();

  o.set_parent(&p, true);
  expect_near(o.position(), {5, 0, 0});
  EXPECT_LT(Quat::angle(o.rotation(), Quat::euler(0, 0, 45)), 0.01f);
  expect_near(o.lossy_scale(), {1, 1, 1});

  o.set_parent(nullptr, true);
  expect_near(o.local_position(), {5, 0, 0});

  o.set_parent(&p, false);
  expect_near(o.local_position(), {5, 0, 0});
  expect_near(o.position(), p.transform_point({5, 0, 0}));
  EXPECT_EQ(p.child_count(), 2);
  EXPECT_EQ(p.child(1), &o);
}

TEST_F(Family, ACycleIsRefused) {
  p.set_parent(&c);
  EXPECT_EQ(p.parent(), nullptr);
  EXPECT_EQ(c.parent(), &p);
}

TEST_F(Family, AChildFollowsTheActiveFlagOfItsParent) {
  parent.set_active(false);
  EXPECT_TRUE(child.active_self());
  EXPECT_FALSE(child.active_in_hierarchy());
  c.set_parent(nullptr);
  EXPECT_TRUE(child.active_in_hierarchy());
}

}  // namespace
}  // namespace pa
