// Shared set-up of the level game's tests: a fresh app world that opens levels through the
// level package, as a player would.
#pragma once

#include <string_view>

#include "engine/levels/level_manager.h"
#include "game/tiltball/Game_man.h"
#include "game/tiltball/Tiltballcntl.h"
#include "support/world_test.h"

namespace pa::testing {

class TiltTest : public WorldTest {
 protected:
  /// Opens a level through the package and runs the frame that builds its scene.
  void Open(std::string_view level) {
    ASSERT_TRUE(levels().load_level(level)) << level;
    Frames(1);
  }
  Game_man& Manager() { return *Find("gameman").get_component<Game_man>(); }
  SceneObject& Ball() { return Find("Ball"); }
  Tiltballcntl& Control() { return *Ball().get_component<Tiltballcntl>(); }
};

}  // namespace pa::testing
