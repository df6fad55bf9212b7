// Shared set-up of the runner's tests: a fresh headless world (statics reset, random seeded,
// preferences in memory) with the runner scene or a small fixture built in code.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "support/world_test.h"

#include "engine/prefs/preference_store.h"
#include "engine/scene/world.h"

namespace pa::testing {

class RunnerTest : public WorldTest {
 protected:
  RunnerTest() : WorldTest(7) {}

  /// Builds the runner scene now (as the first frame would).
  void LoadRunner() { ASSERT_TRUE(world_->load_scene_now("varnak1")); }
  /// Builds the runner scene and runs to its home panel.
  void ShowHome() {
    LoadRunner();
    Frames(2);
  }
  /// Starts the ride at once, as the play control would after the camera roll.
  void LetsPlay() {
    world_->send_message(Find("Playermain"), "LetsPlay");
    Frames(1);
  }
  /// Builds the runner scene and starts a ride.
  void StartRide() {
    ShowHome();
    LetsPlay();
  }
  PreferenceStore& Prefs() { return prefs(); }
};

}  // namespace pa::testing
