// The level game reaches the app's one ads object, which keeps the name it was born with in the
// hub: a finish shows an advertisement through "adman", a fall through "admobman".
#include <gtest/gtest.h>

#include "engine/ads/ads_service.h"
#include "engine/ads/scripted_ads.h"
#include "tilt_fixture.h"

namespace pa::testing {
namespace {

class AdsTest : public TiltTest {
 protected:
  void SetUp() override {
    TiltTest::SetUp();
    auto provider = std::make_unique<ScriptedAdsProvider>();
    ads_ = provider.get();
    world().ensure_service<AdsService>().set_provider(std::move(provider));
    ASSERT_TRUE(world().load_scene_now("hub"));
    Frames(1);
    ads_->finish_load(true);
  }
  ScriptedAdsProvider* ads_ = nullptr;
};

TEST_F(AdsTest, AFinishAndAFallShowAdvertisementsThroughTheForwarders) {
  Open("1-1");
  Frames(2);
  ASSERT_NE(world().find("Admobman"), nullptr);  // the hub's, under its own name
  world().send_message(Find("gameman"), "OnFinish");
  EXPECT_EQ(ads_->latest()->shows, 1);
  ads_->close();
  ads_->finish_load(true);
  world().send_message(Find("gameman"), "Gameover_effect");
  EXPECT_EQ(ads_->latest()->shows, 1);
}

// The player who presses back to be rid of the advertisement over the failed panel still has
// the panel, and its continue from the checkpoint, once the advertisement is gone.
TEST_F(AdsTest, TheBackKeyIsTheAdvertisementsWhileItCoversTheScreen) {
  Open("1-1");
  Frames(2);
  Game_man::checkpointcrossed = true;
  world().send_message(Find("gameman"), "Gameover_effect");
  ASSERT_TRUE(world().ensure_service<AdsService>().ad_on_screen());
  auto back = [&] {
    world().input().stage_key(Key::Escape, true);
    Frames(1);
    world().input().stage_key(Key::Escape, false);
    Frames(1);
  };
  back();
  EXPECT_EQ(world().scene_name(), "tiltlevels");
  EXPECT_TRUE(Shown("gamefailedui"));
  EXPECT_TRUE(Game_man::checkpointcrossed);
  ads_->close();
  back();
  EXPECT_EQ(world().scene_name(), "levelselecter");
}

}  // namespace
}  // namespace pa::testing
