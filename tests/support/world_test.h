// The steps game and scene tests take in a fresh app world: run frames, run until something
// holds, find objects and scripts, ask whether a panel is up.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "engine/scene/world.h"
#include "support/app_world.h"

namespace pa::testing {

class WorldTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  explicit WorldTest(uint64_t seed = 1) : seed_(seed) {}
  void SetUp() override { world_ = app_world(seed_); }

  World& world() { return *world_; }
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

  std::unique_ptr<World> world_;

 private:
  uint64_t seed_;
};

}  // namespace pa::testing
