// World and local placement through parents.
#include <gtest/gtest.h>

#include "support/vec3_near.h"

#include <functional>
#include <string_view>
#include <utility>

#include "engine/scene/world.h"

namespace pa {
namespace {

using testing::expect_near;

// Members initialise in declaration order: the world first, then the objects made in it, then the
// references to their placements.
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
  // Traced through: (0, 0, 1) doubles to (0, 0, 2), turns to (2, 0, 0), and the parent's (1, 2, 3)
  // makes it (3, 2, 3).
  c.set_local_position({0, 0, 1});
  // Yaw 90 turns the parent's forward to world right; the parent's scale doubles the offset.
  expect_near(c.position(), {3, 2, 3});
  c.set_position({-4, 5, 6});
  expect_near(c.position(), {-4, 5, 6});
  expect_near(p.transform_point(c.local_position()), {-4, 5, 6});
  c.set_rotation(Quat::euler(10, 20, 30));
  EXPECT_LT(Quat::angle(c.rotation(), Quat::euler(10, 20, 30)), 0.01f);
  // The parent's yaw comes off the child's: 20 - 90 = -70, read back as 290. Pitch and roll are
  // unaffected.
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
  // The world scale stays 1 under a parent scaled by 2, so the local scale has to absorb the
  // difference.
  expect_near(o.lossy_scale(), {1, 1, 1});

  o.set_parent(nullptr, true);
  expect_near(o.local_position(), {5, 0, 0});

  // With false the local values stay and the world position moves: (5, 0, 0) doubles, turns to (0,
  // 0, -10) and lands at (1, 2, -7).
  o.set_parent(&p, false);
  expect_near(o.local_position(), {5, 0, 0});
  expect_near(o.position(), p.transform_point({5, 0, 0}));
  EXPECT_EQ(p.child_count(), 2);
  // The fixture's child holds index 0, so the newcomer was added at the end.
  EXPECT_EQ(p.child(1), &o);
}

// World values are kept between reads; every kind of change up the chain must reach them, and
// what is read must equal the composition through the parents bit for bit.
TEST_F(Family, KeptWorldValuesFollowEveryChangeUpTheChain) {
  SceneObject& grandchild = world.create_object("grandchild", &c);
  Placement& g = grandchild.placement();
  SceneObject& other = world.create_object("other");
  other.placement().set_local_position({0, 5, 0});
  g.set_local_position({0.3f, -1.7f, 2.9f});
  c.set_local_position({1, 0, 0});
  // The order matters, as each change builds on the ones before: moving the new grandparent only
  // counts once the parent hangs under it.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"parent moves",
       [&] {
         p.set_local_position({7, -2, 0.5f});
       }},
      {"parent turns",
       [&] {
         p.rotate({13, 0, 7});
       }},
      {"parent scales",
       [&] {
         p.set_local_scale({0.5f, 3, 1});
       }},
      {"child turns in world space", [&] { c.set_rotation(Quat::euler(0, 33, 0)); }},
      {"child moves in world space",
       [&] {
         c.set_position({-1, 4, 2});
       }},
      {"parent changes parent", [&] { p.set_parent(&other.placement(), false); }},
      {"new grandparent moves",
       [&] {
         other.placement().translate({0, 9, 0});
       }},
      {"child leaves its parent", [&] { c.set_parent(nullptr, true); }},
  };
  uint32_t version = g.world_version();
  for (const auto& [what, change] : changes) {
    // This read also makes the grandchild work out its world values before the change, so a stale
    // kept value would show up afterwards.
    Vec3 before = g.position();
    change();
    const Placement& up = *g.parent();
    // Composes the expected values from local ones one level up; the last change leaves the child
    // without a parent, hence the two branches.
    Vec3 composed =
        up.parent() ? up.parent()->transform_point(up.local_position()) : up.local_position();
    Quat up_rotation =
        up.parent() ? up.parent()->rotation() * up.local_rotation() : up.local_rotation();
    Vec3 up_scale =
        up.parent() ? Vec3::scale(up.parent()->lossy_scale(), up.local_scale()) : up.local_scale();
    Vec3 expected = composed + up_rotation * Vec3::scale(up_scale, g.local_position());
    EXPECT_EQ(g.position(), expected) << what;
    EXPECT_EQ(g.rotation(), up_rotation * g.local_rotation()) << what;
    EXPECT_NE(g.world_version(), version) << what;
    // Each change must move the grandchild, except leaving the parent, which keeps the world
    // placement.
    EXPECT_FALSE(g.position() == before && std::string_view(what) != "child leaves its parent")
        << what;
    version = g.world_version();
  }
  EXPECT_EQ(g.world_version(), version) << "reading changes nothing";
}

TEST_F(Family, ACycleIsRefused) {
  // The parent would become its own grandchild; the call leaves both existing links as they were.
  p.set_parent(&c);
  EXPECT_EQ(p.parent(), nullptr);
  EXPECT_EQ(c.parent(), &p);
}

TEST_F(Family, AChildFollowsTheActiveFlagOfItsParent) {
  parent.set_active(false);
  // Hiding the parent does not touch the child's own flag, so detaching the child is enough to
  // make it active again.
  EXPECT_TRUE(child.active_self());
  EXPECT_FALSE(child.active_in_hierarchy());
  c.set_parent(nullptr);
  EXPECT_TRUE(child.active_in_hierarchy());
}

}  // namespace
}  // namespace pa
