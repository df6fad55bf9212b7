// The level elements with rules of their own, each on a small world of its own: a ball that
// floats (no gravity), held where the test puts it, and one element.
#include <gtest/gtest.h>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/common/vocabulary.h"
#include "game/tiltball/Bumper.h"
#include "game/tiltball/Conveyor.h"
#include "game/tiltball/Crumbler.h"
#include "game/tiltball/Icestrip.h"
#include "game/tiltball/Windzone.h"
#include "support/world_test.h"

namespace pa::testing {
namespace {

class ElementTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    SceneObject& ball = world().create_object("Ball");
    ball.set_tag(std::string(tag::Player));
    body_ = &ball.add_component<Body>();
    body_->set_use_gravity(false);
    body_->set_drag(0.8f);
    ball_ = &ball;
  }
  /// The element's object at the origin (its top face 0.3 above, as the level builder has it).
  template <class T>
  T& Element() {
    return world().create_object("element").add_component<T>();
  }
  void Put(float x, float z) { ball_->placement().set_position({x, 0, z}); }
  Vec3 Velocity() { return body_->velocity(); }

  SceneObject* ball_ = nullptr;
  Body* body_ = nullptr;
};

TEST_F(ElementTest, AConveyorDrawsTheBallRestingOnItTowardsItsSpeed) {
  Conveyor& belt = Element<Conveyor>();
  belt.speed = -2;
  belt.length = 4;
  body_->set_drag(0);  // drag would hold the ball below the belt's speed
  for (int i = 0; i < 120; ++i) {
    Put(1, 0.8f);
    Frames(1);
  }
  EXPECT_NEAR(Velocity().x, -2, 0.15f) << "two seconds on the belt";
  EXPECT_LT(Velocity().x, 0);
  // Past its end or above it the belt does nothing.
  body_->set_velocity({0, 0, 0});
  for (Vec2 at : {Vec2{2.2f, 0.8f}, Vec2{0, 2}}) {
    Put(at.x, at.y);
    Frames(10);
    EXPECT_EQ(Velocity().x, 0) << at.x << ", " << at.y;
  }
}

TEST_F(ElementTest, OnIceTheBallHasTheIcesDragAndGetsItsOwnBackOnceItLeaves) {
  Icestrip& ice = Element<Icestrip>();
  ice.length = 4;
  ice.drag = 0.05f;
  body_->set_drag(2);  // a ball slowed by a fall keeps that drag after the ice
  Put(0, 0.8f);
  Frames(2);
  EXPECT_FLOAT_EQ(body_->drag(), 0.05f);
  Put(1.5f, 1.5f);  // a bounce over the strip is still on it
  Frames(2);
  EXPECT_FLOAT_EQ(body_->drag(), 0.05f);
  Put(2.5f, 0.8f);  // past its end
  Frames(2);
  EXPECT_FLOAT_EQ(body_->drag(), 2);
}

TEST_F(ElementTest, ABumperThrowsTheBallAwayFromItsCentreOncePerTouch) {
  Bumper& bumper = Element<Bumper>();
  bumper.speed = 8;
  Put(-3, 0);
  Frames(1);
  Put(-0.9f, 0);  // touching on its left
  body_->set_velocity({3, 0, 0});
  Frames(1);
  EXPECT_NEAR(Velocity().x, -8, 0.3f);
  EXPECT_NEAR(Velocity().z, 0, 0.05f);
  // Held against it, it throws again only once it has re-armed.
  int throws = 0;
  Vec3 thrown{};
  for (int i = 0; i < 30; ++i) {
    body_->set_velocity({0, 0, 0});
    Put(-0.6f, 0.6f);
    Frames(1);
    if (Velocity().x != 0) ++throws, thrown = Velocity();
  }
  EXPECT_EQ(throws, 2) << "at 0.2 and 0.4 seconds";
  EXPECT_LT(thrown.x, 0);
  EXPECT_NEAR(thrown.z, -thrown.x, 0.05f) << "up and to the left, away from the centre";
  body_->set_velocity({0, 0, 0});
  Put(-2, 0);  // out of reach
  Frames(20);
  EXPECT_EQ(Velocity().x, 0);
}

TEST_F(ElementTest, AWindZonePushesTheBallOnlyWhileItIsInside) {
  Windzone& wind = Element<Windzone>();
  wind.size = {2, 6};
  wind.push = {0, 20};
  body_->set_drag(0);
  Put(0, -2);
  Frames(30);  // half a second inside
  EXPECT_NEAR(Velocity().z, 10, 0.5f);
  EXPECT_EQ(Velocity().x, 0);
  body_->set_velocity({0, 0, 0});
  Put(1.2f, 0);
  Frames(30);
  EXPECT_EQ(Velocity().z, 0) << "beside the box";
}

TEST_F(ElementTest, ACrumblingPlatformFallsAfterItsDelayAndComesBackWhenClear) {
  Crumbler& crumbler = Element<Crumbler>();
  crumbler.delay = 0.5f;
  crumbler.back = 3;
  crumbler.length = 2;
  SceneObject& slab = crumbler.object();
  Put(5, 5);
  Frames(30);
  EXPECT_EQ(crumbler.state(), Crumbler::State::whole) << "nothing on it";
  Put(0.5f, 0.8f);
  Frames(2);
  EXPECT_EQ(crumbler.state(), Crumbler::State::shaking);
  Frames(25);
  EXPECT_EQ(slab.placement().position().z, 0) << "it holds for its delay";
  Frames(10);
  EXPECT_EQ(crumbler.state(), Crumbler::State::falling);
  EXPECT_LT(slab.placement().position().z, 0);
  // The ball stays where the platform was: it waits until the ball is out of the way.
  Put(0.5f, 0.8f);
  Frames(60 * 4);
  EXPECT_EQ(crumbler.state(), Crumbler::State::falling);
  Put(5, 5);
  Frames(2);
  EXPECT_EQ(crumbler.state(), Crumbler::State::whole);
  EXPECT_EQ(slab.placement().position().z, 0);
}

}  // namespace
}  // namespace pa::testing
