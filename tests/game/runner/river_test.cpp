// The river on the bridge tile: the bridge carries the hero over; anywhere else he falls in
// and the ride ends in the game-over panel.
#include "engine/physics/collider.h"
#include "game/runner/hero/Playercntl.h"
#include "game/runner/world/Rivergap.h"
#include "runner_fixture.h"

namespace pa::testing {
namespace {

class River : public RunnerTest {
 protected:
  void SetUp() override {
    RunnerTest::SetUp();
    StartRide();
    float z = Find("Playermain").placement().position().z + 8;
    SceneObject& gap = world().create_object("gap");
    gap.placement().set_position({0, 0, z + 6});
    auto& water = gap.add_component<BoxCollider>();
    water.set_trigger(true);
    water.set_size({12, 2, 12});
    gap.add_component<Rivergap>();
    SceneObject& deck = world().create_object("deck");
    deck.placement().set_position({3.5f, 0, z + 6});
    deck.add_component<BoxCollider>().set_size({3.2f, 0.2f, 15});
  }
  void RideAcross(float x) {
    Placement& hero = Find("Playermain").placement();
    hero.set_position({x, 0, hero.position().z});
    Frames(60);
  }
};

TEST_F(River, TheBridgeCarriesTheHeroOver) {
  RideAcross(3.5f);
  EXPECT_FALSE(Playercntl::death);
}

TEST_F(River, MissingTheBridgeIsAFallAndTheEndOfTheRide) {
  RideAcross(-3.5f);
  EXPECT_TRUE(Playercntl::death);
  EXPECT_LT(Find("Playermain").placement().position().y, -1.0f);
  Frames(200);
  EXPECT_TRUE(Shown("goverui"));
}

// The scene's own river tile and bridge: wherever across the deck the hero rides, and whichever
// point of a frame's travel he meets the water at, the deck carries him over.
class Bridge : public RunnerTest {
 protected:
  SceneObject* BridgeCopy() {
    for (const auto& o : world().objects()) {
      if (!o->destroyed() && o->name() == "bridge" && o->placement().parent()) return o.get();
    }
    return nullptr;
  }
};

TEST_F(Bridge, AHeroOnTheDeckNeverFallsIn) {
  ShowHome();
  LetsPlay();
  Placement& hero = Find("Playermain").placement();
  ASSERT_TRUE(RunUntil([&] { return BridgeCopy() != nullptr; }, 60 * 60));
  Vec3 bridge = BridgeCopy()->placement().position();
  const float frame_travel = Playercntl::kRideSpeed * kFrame;
  for (float across : {0.0f, 0.3f, -0.45f, 1.2f}) {
    for (float phase = 0; phase < frame_travel; phase += frame_travel / 12) {
      hero.set_position({bridge.x + across, 0, bridge.z + 12 + phase});
      ASSERT_TRUE(
          RunUntil([&] { return Playercntl::death || hero.position().z > bridge.z + 34; }, 120));
      ASSERT_FALSE(Playercntl::death)
          << "fell in " << across << " off the deck's middle, " << phase << " into a frame";
    }
  }
}

}  // namespace
}  // namespace pa::testing
