// The headless click and slider commands: what a player could press works (a click is a tap at
// the button's centre), anything else is a logged error and false.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/ui/ui_system.h"
#include "ui_fixture.h"

namespace pa {
namespace {

using Calls = std::vector<std::string>;
using test::Recorder;
using test::UiTest;

// The fixture's `button` already binds the click to "Pressed" on `receiver`, so `calls()` shows
// the binding ran, while `own` sits on the button itself and hears only its pointer hooks.
TEST_F(UiTest, ClickPressesTheNamedButton) {
  Button& b = button("OnBuybut", {0, 0, 100, 100});
  Recorder& own = b.object().add_component<Recorder>();
  EXPECT_TRUE(ui().click("OnBuybut"));
  EXPECT_EQ(calls(), Calls{"Pressed"});
  // A command click carries pointer id -1 and sends no enter, whereas a real touch records an
  // enter first and its own touch id.
  EXPECT_EQ(own.calls, (Calls{"down OnBuybut #-1", "up OnBuybut #-1"}));
}

TEST_F(UiTest, ClickOnWhatAPlayerCouldNotPressFails) {
  LogCapture log;
  button("Hidden", {0, 0, 100, 100}).object().set_active(false);
  button("Locked", {0, 0, 100, 100}).interactable = false;
  panel("JustAPanel", {0, 0, 10, 10});
  SceneObject& other = w.create_object("other");
  // A second canvas, so that switching its drawing off leaves the buttons on the fixture's canvas
  // clickable.
  Canvas& off = other.add_component<Canvas>();
  off.set_drawing(false);
  button("OffCanvas", {0, 0, 100, 100}, &other);
  // Its centre is (250, 250), inside Sheet, which spans 150 to 450 on both axes.
  button("Covered", {200, 200, 100, 100});
  panel("Sheet", {150, 150, 300, 300});  // added later: on top of it
  // The centre (550, 550) lies clear of Sheet, so the error is about taking no tap rather than
  // being covered.
  button("Ghost", {500, 500, 100, 100}).object().get_component<Image>()->raycast_target = false;
  struct Case {
    const char* name;
    const char* line;
  };
  for (Case c : {Case{"Hidden", "click: button \"Hidden\" is inactive"},
                 Case{"Missing", "click: button \"Missing\" does not exist"},
                 Case{"Locked", "click: button \"Locked\" is not interactable"},
                 Case{"JustAPanel", "click: button \"JustAPanel\" has no button"},
                 Case{"OffCanvas", "click: button \"OffCanvas\" is not on a drawing canvas"},
                 Case{"Covered", "click: button \"Covered\" is covered by \"Sheet\""},
                 Case{"Ghost", "click: button \"Ghost\" takes no tap at its centre"}}) {
    // Emptied for each case, so the count of one below covers this click alone.
    log.clear();
    EXPECT_FALSE(ui().click(c.name)) << c.name;
    ASSERT_EQ(log.records().size(), 1u) << c.name;
    EXPECT_EQ(log.records()[0].level, LogLevel::error) << c.name;
    EXPECT_EQ(log.records()[0].text, c.line);
  }
  EXPECT_TRUE(calls().empty());
}

// The inactive button is made first and keeps the "Pressed" binding; the live one gets "Plain", so
// the recorded call tells which was pressed.
TEST_F(UiTest, ClickPrefersTheActiveOfSameNamedButtons) {
  button("Backbut", {0, 0, 10, 10}).object().set_active(false);
  Button& live = button("Backbut", {0, 0, 10, 10});
  live.clear_on_click();
  live.add_on_click(receiver, "Plain");
  EXPECT_TRUE(ui().click("Backbut"));
  EXPECT_EQ(calls(), Calls{"Plain"});
}

TEST_F(UiTest, SetSliderClampsAndCallsTheBinding) {
  LogCapture log;
  Slider& s = panel("soundvol", {0, 0, 100, 10}).add_component<Slider>();
  s.add_on_value_changed(receiver, "Volume");
  EXPECT_TRUE(ui().set_slider("soundvol", 0.3f));
  // Out of range is no error: 7 is clamped to the maximum of 1 and the binding gets 1.00.
  EXPECT_TRUE(ui().set_slider("soundvol", 7));
  EXPECT_FLOAT_EQ(s.value(), 1);
  EXPECT_FALSE(ui().set_slider("soundvol", std::nanf("")));
  EXPECT_FALSE(ui().set_slider("nothere", 0.5f));
  s.interactable = false;
  EXPECT_FALSE(ui().set_slider("soundvol", 0.5f));
  EXPECT_EQ(calls(), (Calls{"Volume 0.30", "Volume 1.00"}));
  // One error each for the NaN, the unknown name and the slider that is not interactable.
  EXPECT_EQ(log.count(LogLevel::error), 3);
}

TEST_F(UiTest, BindingToADestroyedTargetIsLoggedAndSkipped) {
  LogCapture log;
  SceneObject& gone = w.create_object("gone");
  Button& b = button("Playbut", {0, 0, 100, 100});
  // This is the second binding, after the fixture's own to `receiver`, which must still run and
  // supplies the single "Pressed" below.
  b.add_on_click(gone, "Pressed");
  w.destroy_now(gone);
  EXPECT_TRUE(ui().click("Playbut"));
  EXPECT_EQ(calls(), Calls{"Pressed"});
  EXPECT_EQ(log.count(LogLevel::warning, "gone"), 1);
}

}  // namespace
}  // namespace pa
