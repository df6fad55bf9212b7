// Services run in one fixed order within each phase, however and whenever they arrive; a hook
// may bring in another service (a component attached in the hook ensures its own).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/world.h"

namespace pa {
namespace {

std::vector<std::string> g_calls;

template <ServiceOrder Order>
struct Placed : Service {
  static constexpr ServiceOrder kOrder = Order;
  explicit Placed(std::string name = {}) : name(std::move(name)) {}
  void on_input() override { g_calls.push_back("input " + name); }
  void on_frame(float, float) override { g_calls.push_back("frame " + name); }
  std::string name;
};

struct Unlisted : Service {
  void on_frame(float, float) override { g_calls.push_back("frame unlisted"); }
};

TEST(ServiceOrder, EveryPhaseWalksTheServicesInTheirOrderNotTheirArrival) {
  g_calls.clear();
  World world;
  world.add_service<Unlisted>();
  world.add_service<Placed<ServiceOrder::audio>>("audio");
  world.add_service<Placed<ServiceOrder::ui>>("ui");
  world.add_service<Placed<ServiceOrder::physics>>("physics");
  world.frame(1.0f / 60);
  EXPECT_EQ(g_calls,
            (std::vector<std::string>{"input ui", "input physics", "input audio", "frame ui",
                                      "frame physics", "frame audio", "frame unlisted"}));
}

struct Late : Service {
  static constexpr ServiceOrder kOrder = ServiceOrder::prefs;
  int frames = 0;
  void on_frame(float, float) override { ++frames; }
};

struct Spawner : Service {
  void on_frame(float, float) override {
    // Enough services to make the list reallocate if the walk saw them arrive.
    World& w = World::current();
    w.ensure_service<Late>();
    for (int i = 0; i < 64; ++i) w.add_service<Service>();
  }
};

TEST(ServiceOrder, AServiceAddedDuringAHookJoinsAtItsPlaceFromTheNextPhase) {
  World world;
  world.add_service<Spawner>();
  world.frame(1.0f / 60);
  ASSERT_NE(world.service<Late>(), nullptr);
  EXPECT_EQ(world.service<Late>()->frames, 0);
  world.frame(1.0f / 60);
  EXPECT_EQ(world.service<Late>()->frames, 1);
}

}  // namespace
}  // namespace pa
