// The river on the bridge tile: the bridge carries the hero over; anywhere else he falls in
// and the ride ends in the game-over panel.
#include "engine/physics/collider.h"
#include "engine/ui/graphics.h"
#include "game/runner/hero/Playercntl.h"
#include "game/runner/world/Rivergap.h"
#include "game/runner/world/Riverlook.h"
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
  /// An object by name, shown or not.
  SceneObject* Named(std::string_view name) {
    for (const auto& o : world().objects()) {
      if (!o->destroyed() && o->name() == name) return o.get();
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

// Missing the bridge, as the chase camera follows the fall: foam covers the whole screen while
// the camera comes down to the road's end and through the surface, so the asphalt is never seen
// from up close or from inside; under the water the channel's walls stay about the camera
// however deep the fall goes. The depths are not drawn while the ride goes on.
TEST_F(Bridge, TheCameraFollowsAFallIntoTheDepths) {
  ShowHome();
  LetsPlay();
  ASSERT_TRUE(RunUntil([&] { return BridgeCopy() != nullptr; }, 60 * 60));
  const SceneObject* depths = Named("riverdepths");
  ASSERT_NE(depths, nullptr);
  EXPECT_FALSE(depths->active_in_hierarchy());
  const Vec3 bridge = BridgeCopy()->placement().position();
  Placement& hero = Find("Playermain").placement();
  hero.set_position({bridge.x + (bridge.x > 0 ? -3.5f : 3.5f), 0, bridge.z + 12});
  ASSERT_TRUE(RunUntil([] { return Playercntl::death; }, 120));

  const Placement& camera = Find("mcam").placement();
  const Riverlook& look = *Find("mcam").get_component<Riverlook>();
  const Image& veil = *Find("veil").get_component<Image>();
  ASSERT_NE(Named("channel"), nullptr);
  const Placement& channel = Named("channel")->placement();
  const auto lengths = static_cast<float>(channel.child_count());
  bool veiled = false;
  for (int frame = 0; frame < 900 && camera.position().y > -300; ++frame) {
    Frames(1);
    const float y = camera.position().y;
    SCOPED_TRACE("camera at " + std::to_string(y));
    if (y < 1.5f && y > look.surface - 0.2f) {
      ASSERT_TRUE(veil.enabled());
      ASSERT_GT(veil.color.a, 0.99f);
      veiled = true;
    }
    if (y < look.surface - 1) {
      ASSERT_TRUE(depths->active_in_hierarchy());
      const float top = channel.position().y, bottom = top - lengths * look.channel_length;
      ASSERT_GT(top, std::min(y + 5, look.channel_top - 1)) << "walls above the camera";
      ASSERT_LT(bottom, y - 50) << "and far below it";
    }
  }
  EXPECT_TRUE(veiled);
  EXPECT_LT(camera.position().y, -300) << "followed far down";
}

}  // namespace
}  // namespace pa::testing
