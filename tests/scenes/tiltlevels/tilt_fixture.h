// Shared set-up of the level game's tests: a fresh headless world (statics reset, preferences
// in memory) that opens levels through the level package, as a player would.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "engine/levels/level_manager.h"
#include "engine/scene/world.h"
#include "game/levelgame/Game_man.h"
#include "game/levelgame/Tiltballcntl.h"
#include "platform/app/runtime.h"

namespace pa::testing {

class TiltTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  void SetUp() override {
    RunOptions options;
    options.headless = true;
    world_ = create_world(options);
  }

  World& world() { return *world_; }
  /// Opens a level through the package and runs the frame that builds its scene.
  void Open(std::string_view level) {
    ASSERT_TRUE(levels().load_level(level)) << level;
    Frames(1);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world_->frame(kFrame);
  }
  template <class F>
  bool RunUntil(F done, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      world_->frame(kFrame);
    }
    return done();
  }
  SceneObject& Find(std::string_view name) {
    SceneObject* o = world_->find(name);
    EXPECT_NE(o, nullptr) << name;
    return *o;
  }
  bool Shown(std::string_view name) {
    for (const auto& o : world_->objects()) {
      if (!o->destroyed() && o->name() == name) return o->active_in_hierarchy();
    }
    return false;
  }
  Game_man& Manager() { return *Find("gameman").get_component<Game_man>(); }
  SceneObject& Ball() { return Find("Ball"); }
  Tiltballcntl& Control() { return *Ball().get_component<Tiltballcntl>(); }

  std::unique_ptr<World> world_;
};

}  // namespace pa::testing
