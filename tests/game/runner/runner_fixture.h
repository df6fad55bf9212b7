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
  /// Builds the runner scene and starts a ride, as the play control would.
  void StartRide() {
    LoadRunner();
    Frames(2);
    world_->send_message(Find("Playermain"), "LetsPlay");
    Frames(1);
  }
  PreferenceStore& Prefs() { return prefs(); }
};

}  // namespace pa::testing
