// The back key in the level game: in a level it pauses and resumes, on the failed and finish
// screens it leads to the level select screen, and there it steps back through the panels and
// from the home panel to the hub. Also the menu's sound slider and its stored volume.
#include <gtest/gtest.h>

#include "engine/audio/master_volume.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/slider.h"
#include "game/common/vocabulary.h"
#include "tilt_fixture.h"

namespace pa::testing {
namespace {

class BackKeyTest : public TiltTest {
 protected:
  void Back() {
    world().input().stage_key(Key::Escape, true);
    Frames(1);
    world().input().stage_key(Key::Escape, false);
    Frames(1);
  }
  void Press(std::string_view target, std::string_view operation) {
    world().send_message(Find(target), operation);
    Frames(1);
  }
};

TEST_F(BackKeyTest, InALevelItPausesAndResumes) {
  Open("1-1");
  Frames(5);
  Back();
  EXPECT_TRUE(Shown("pausemenu"));
  EXPECT_EQ(world().time().time_scale(), 0);
  EXPECT_EQ(master_volume(), 0);
  Back();
  EXPECT_FALSE(Shown("pausemenu"));
  EXPECT_TRUE(Shown("gameui"));
  EXPECT_EQ(world().time().time_scale(), 1);
}

TEST_F(BackKeyTest, GoingToTheBackgroundMidPlayPauses) {
  Open("1-1");
  Frames(5);
  world().send_app_pause(true);
  Frames(1);
  EXPECT_TRUE(Shown("pausemenu"));
  EXPECT_EQ(world().time().time_scale(), 0);
}

TEST_F(BackKeyTest, OnTheFailedAndFinishScreensItLeadsToTheLevelSelectScreen) {
  for (const char* screen : {"Gameover_effect", "OnFinish"}) {
    Open("1-1");
    Frames(5);
    Press("gameman", screen);
    Frames(70);
    Back();
    EXPECT_EQ(world().scene_name(), "levelselecter") << screen;
  }
}

TEST_F(BackKeyTest, TheLevelSelectScreenStepsBackThenReturnsToTheHub) {
  Open("levelselecter");
  Frames(70);
  for (const char* open : {"OnHelpbut", "OnSoundbut", "OnExitbut", "Onplay_but"}) {
    Press("MenuUImy", open);
    EXPECT_FALSE(Shown("homeui")) << open;
    Back();
    EXPECT_TRUE(Shown("homeui")) << open;
    EXPECT_TRUE(Shown("name_label_ui")) << open;
  }
  EXPECT_FALSE(Shown("gridlayout"));
  Back();
  EXPECT_EQ(world().scene_name(), "hub");
}

TEST_F(BackKeyTest, TheMenuSeedsTheVolumeAndItsSliderStoresIt) {
  Open("levelselecter");
  EXPECT_FLOAT_EQ(prefs().get_float(key::sound_volume), 1);
  Press("MenuUImy", "OnSoundbut");
  Find("soundslider").get_component<Slider>()->set_value(0.25f);
  EXPECT_FLOAT_EQ(prefs().get_float(key::sound_volume), 0.25f);
  EXPECT_FLOAT_EQ(master_volume(), 0.25f);
  // The next level start and every resume take it.
  Open("1-1");
  Frames(2);
  EXPECT_FLOAT_EQ(master_volume(), 0.25f);
}

}  // namespace
}  // namespace pa::testing
