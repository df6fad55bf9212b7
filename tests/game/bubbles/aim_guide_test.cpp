// The aim guide follows the shot: mirrored at the first wall it meets, ending before a second
// rebound, below the ceiling, or short of the first bubble it would touch.
#include "game/bubbles/AimGuide.h"
#include "shooter_fixture.h"

namespace pa::testing {
namespace {

class AimGuideTest : public ShooterTest {
 protected:
  AimGuide& guide() { return *world->find("AimGuide")->get_component<AimGuide>(); }
  int rebounds(const std::vector<Vec3>& path) {
    int turns = 0;
    for (size_t i = 2; i < path.size(); ++i) {
      const float before = path[i - 1].x - path[i - 2].x, after = path[i].x - path[i - 1].x;
      if ((before < 0) != (after < 0)) ++turns;
    }
    return turns;
  }
};

TEST_F(AimGuideTest, ShowsTheFirstReboundAndStaysBetweenTheWalls) {
  start(level({"0"}));  // one bubble in the top left corner, far from these paths
  const LBRect& board = manager->boundRect();
  for (float degrees : {20.0f, 45.0f, 160.0f}) {
    const std::vector<Vec3> path = guide().Path(degrees, 200);
    ASSERT_FALSE(path.empty()) << degrees;
    EXPECT_EQ(rebounds(path), 1) << degrees;
    for (const Vec3& p : path) {
      EXPECT_GE(p.x, board.left() + G::radius - 1e-3f) << degrees;
      EXPECT_LE(p.x, board.right() - G::radius + 1e-3f) << degrees;
      EXPECT_LE(p.y, board.top() - G::radius) << degrees;
    }
  }
}

TEST_F(AimGuideTest, EndsShortOfTheBubbleTheShotWouldTouch) {
  start(level({"--------", "--------", "---0----"}));
  const std::vector<Vec3> path = guide().Path(90, 200);
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(rebounds(path), 0);
  const Vec3 last = path.back();
  EXPECT_FALSE(manager->IsCollidingOthers(last, manager->collisionEpsilon));
  EXPECT_TRUE(
      manager->IsCollidingOthers(last + Vec3{0, guide().spacing, 0}, manager->collisionEpsilon));
}

TEST_F(AimGuideTest, DotsShowOnlyWhileAFingerAims) {
  start(level({"0"}));
  auto shown = [&] {
    int n = 0;
    for (const auto& d : guide().dots) n += d && d->object().active_self();
    return n;
  };
  EXPECT_EQ(shown(), 0);
  const Vec2 at = screen_of(BubbleManager::GetShooterPosition() + Vec3{-100, 300, 0});
  world->input().stage_touch(0, TouchPhase::began, at);
  frame();
  EXPECT_GT(shown(), 10);
  world->input().stage_touch(0, TouchPhase::ended, at);
  frame();
  EXPECT_TRUE(manager->fired());
  EXPECT_EQ(shown(), 0);
}

}  // namespace
}  // namespace pa::testing
