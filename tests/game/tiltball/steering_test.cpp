// How the ball is steered: the push per second does not depend on the frame rate, the phone's
// tilt steers beyond its dead zone, and the desktop's arrow keys (which also lean its simulated
// phone) push once, not twice.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/body.h"
#include "engine/ui/graphics.h"
#include "tilt_fixture.h"

namespace pa::testing {
namespace {

class SteeringTest : public TiltTest {
 protected:
  void SetUp() override {
    TiltTest::SetUp();
    Open("1-1");
    Frames(30);  // the ball settles on the floor
    ASSERT_TRUE(Control().canjump);
  }
  float Speed() { return Ball().get_component<Body>()->velocity().x; }
  /// Runs `seconds` of frames at `fps`.
  void Run(float seconds, int fps) {
    const int n = static_cast<int>(seconds * static_cast<float>(fps) + 0.5f);
    for (int i = 0; i < n; ++i) world().frame(1.0f / static_cast<float>(fps));
  }
  static Vec3 Lean(float x) { return {x, -std::sqrt(1 - x * x), 0}; }
};

class FrameRates : public SteeringTest, public ::testing::WithParamInterface<int> {};

TEST_P(FrameRates, AHeldKeyGivesTheSamePushPerSecond) {
  world().input().stage_key(Key::Right, true);
  Run(0.5f, GetParam());
  // 0.5 s of the key at 60 fps, measured once.
  EXPECT_NEAR(Speed(), 1.39f, 0.04f) << GetParam() << " fps";
}

INSTANTIATE_TEST_SUITE_P(Rates, FrameRates, ::testing::Values(30, 60, 120));

TEST_F(SteeringTest, TiltBeyondTheDeadZoneSteersAndMoreTiltSteersHarder) {
  world().input().stage_acceleration(Lean(0.05f));
  Run(0.5f, 60);
  EXPECT_NEAR(Speed(), 0, 1e-3f);
  world().input().stage_acceleration(Lean(0.2f));
  Run(0.5f, 60);
  const float gentle = Speed();
  EXPECT_GT(gentle, 0.1f);
  world().input().stage_acceleration(Lean(-0.5f));
  Run(1, 60);
  EXPECT_LT(Speed(), -gentle);
}

TEST_F(SteeringTest, AnArrowKeyThatAlsoLeansThePhonePushesOnce) {
  world().input().stage_key(Key::Right, true);
  world().input().stage_acceleration(Lean(0.5f));
  Run(0.5f, 60);
  EXPECT_NEAR(Speed(), 1.39f, 0.04f);  // as the key alone
  // Let go: the lean it left behind fades without pushing.
  world().input().stage_key(Key::Right, false);
  Run(1.0f / 60, 60);  // the last push still on its way lands in the next step
  const float before = Speed();
  Run(0.1f, 60);
  EXPECT_LT(Speed(), before);
  // Level again, the phone steers once more.
  world().input().stage_acceleration(Lean(0));
  Run(0.1f, 60);
  world().input().stage_acceleration(Lean(0.5f));
  const float level = Speed();
  Run(0.3f, 60);
  EXPECT_GT(Speed(), level);
}

TEST(SteeringButtons, APressInTheFrameTheControlsAppearKeepsTheButtonsColours) {
  std::unique_ptr<World> world = app_world();
  levels().load_level("1-1");
  world->frame(1.0f / 60);  // builds the level; the controls show, their start is still to come
  SceneObject& left = *world->find("Leftbutton");
  const Color own = left.get_component<Image>()->color;
  world->send_message(left, "Leftbuttondown");
  EXPECT_FLOAT_EQ(left.get_component<Image>()->color.a, 0.5f);
  world->send_message(left, "Leftbuttonup");
  world->frame(1.0f / 60);
  EXPECT_EQ(left.get_component<Image>()->color, own);
}

}  // namespace
}  // namespace pa::testing
