// A service hook may bring in another service (a component attached in the hook ensures its
// own): the walk over the services must survive the list growing.
#include <gtest/gtest.h>

#include "engine/scene/world.h"

namespace pa {
namespace {

struct Late : Service {
  int frames = 0;
  void on_frame(float, float) override { ++frames; }
};

struct Spawner : Service {
  void on_frame(float, float) override {
    // Enough services to make the list reallocate while it is walked.
    World& w = World::current();
    w.ensure_service<Late>();
    for (int i = 0; i < 64; ++i) w.add_service<Service>();
  }
};

TEST(ServiceGrowth, AServiceAddedDuringAHookIsSafeAndRunsFromThenOn) {
  World world;
  world.add_service<Spawner>();
  world.frame(1.0f / 60);
  world.frame(1.0f / 60);
  ASSERT_NE(world.service<Late>(), nullptr);
  EXPECT_GE(world.service<Late>()->frames, 1);
}

}  // namespace
}  // namespace pa
