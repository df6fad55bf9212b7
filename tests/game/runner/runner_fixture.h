// Shared set-up of the runner's tests: a fresh headless world (statics reset, random seeded,
// preferences in memory) with the runner scene or a small fixture built in code.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "support/app_world.h"

#include "engine/prefs/preference_store.h"
#include "engine/scene/world.h"

namespace pa::testing {

class RunnerTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  void SetUp() override { world_ = app_world(7); }

  World& world() { return *world_; }
  /// Builds the runner scene now (as the first frame would).
  void LoadRunner() { ASSERT_TRUE(world_->load_scene_now("varnak1")); }
  /// Builds the runner scene and starts a ride, as the play control would.
  void StartRide() {
    LoadRunner();
    Frames(2);
    world_->send_message(Find("Playermain"), "LetsPlay");
    Frames(1);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world_->frame(kFrame);
  }
  /// Runs frames until `done` holds or `limit` frames have passed; true when it held.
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
  template <class T>
  T& Script() {
    T* s = world_->find_first<T>();
    EXPECT_NE(s, nullptr);
    return *s;
  }
  /// Whether an object of that name exists and is active in the hierarchy.
  bool Shown(std::string_view name) {
    for (const auto& o : world_->objects()) {
      if (!o->destroyed() && o->name() == name) return o->active_in_hierarchy();
    }
    return false;
  }
  PreferenceStore& Prefs() { return prefs(); }

  std::unique_ptr<World> world_;
};

}  // namespace pa::testing
