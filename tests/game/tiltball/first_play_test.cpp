// A first-time player: the first level picked opens with the level's help (the game waits for
// it), then the hint over the play; the hint goes for good once skipped or once the ball has
// rolled a little, and neither comes back.
#include <gtest/gtest.h>

#include "engine/prefs/preference_store.h"
#include "engine/ui/ui_system.h"
#include "game/common/vocabulary.h"
#include "game/tiltball/Levelbutton.h"
#include "tilt_fixture.h"

namespace pa::testing {
namespace {

class FirstPlayTest : public TiltTest {
 protected:
  /// Picks a level on the select screen, as a player does.
  void Pick(std::string_view level) {
    Open("levelselecter");
    world().send_message(Find("MenuUImy"), "Onplay_but");
    Frames(1);
    ASSERT_TRUE(ui().click("level" + std::string(level)));
    Frames(2);
    ASSERT_EQ(levels().current_level_name(), level);
  }
};

TEST_F(FirstPlayTest, TheFirstLevelPickedOpensWithTheHelpAndThenTheHint) {
  Pick("1-1");
  EXPECT_TRUE(Shown("gamehelpui"));
  EXPECT_FLOAT_EQ(world().time().time_scale(), 0);
  EXPECT_FALSE(Shown("gameui"));
  EXPECT_FALSE(Find("gamecntlui").get_component<Canvas>()->drawing());
  ASSERT_TRUE(ui().click("Taptocontinuebut"));
  Frames(1);
  EXPECT_TRUE(Shown("tilthint"));
  EXPECT_TRUE(Shown("hinthalo")) << "the steering buttons are circled";
  // The hint neither stops the game nor takes the arrows' touches.
  EXPECT_FLOAT_EQ(world().time().time_scale(), 1);
  int steering = 0;
  for (const ReachableControl& c : ui().reachable_controls()) {
    steering += c.object->name() == "Leftbutton" || c.object->name() == "Rightbutton";
  }
  EXPECT_EQ(steering, 2);
  ASSERT_TRUE(ui().click("Skiphint"));
  Frames(1);
  EXPECT_FALSE(Shown("tilthint"));
  EXPECT_FALSE(Shown("hinthalo"));
  EXPECT_EQ(prefs().get_int(key::hinttiltball), 1);

  levels().profile().set_completed("1-1", true);
  Pick("1-2");
  EXPECT_FALSE(Shown("gamehelpui")) << "the help opens only the first level played";
  EXPECT_FLOAT_EQ(world().time().time_scale(), 1);
  EXPECT_FALSE(Shown("tilthint"));
}

TEST_F(FirstPlayTest, TheHintGoesByItselfOnceTheBallHasRolledALittle) {
  Open("1-1");
  Frames(120);  // the ball drops onto the floor and rests there: the hint stays
  ASSERT_TRUE(Shown("tilthint"));
  SceneObject& right = Find("Rightbutton");
  world().send_message(right, "Rightbuttondown");
  ASSERT_TRUE(RunUntil([&] { return !Shown("tilthint"); }, 240));
  world().send_message(right, "Rightbuttonup");
  EXPECT_EQ(prefs().get_int(key::hinttiltball), 1);
  EXPECT_FALSE(Shown("hinthalo"));
  Manager().Restartbut();
  Frames(2);
  EXPECT_FALSE(Shown("tilthint"));
}

TEST_F(FirstPlayTest, AHintLeftUnskippedComesBackUntilSkipped) {
  Pick("1-1");
  ASSERT_TRUE(ui().click("Taptocontinuebut"));
  Frames(1);
  ASSERT_TRUE(Shown("tilthint"));
  Manager().Restartbut();
  Frames(2);
  EXPECT_FALSE(Shown("gamehelpui"));
  EXPECT_TRUE(Shown("tilthint"));
}

}  // namespace
}  // namespace pa::testing
