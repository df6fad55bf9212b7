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

// With the app's own house advertisements, the card the finish asks for waits until the finish
// card's animation has come to rest; leaving first brings it as the next screen starts.
class HouseAdsAtTheFinish : public TiltTest {};

TEST_F(HouseAdsAtTheFinish, TheCardComesOnceTheAnimationRests) {
  for (bool leave_early : {false, true}) {
    SetUp();
    ASSERT_TRUE(world().load_scene_now("hub"));
    Frames(70);  // the first card loads
    Open("1-1");
    Frames(2);
    world().send_message(Find("gameman"), "OnFinish");
    AdsService& ads = world().ensure_service<AdsService>();
    if (leave_early) {
      Frames(120);
      EXPECT_FALSE(ads.ad_on_screen());
      Manager().Menubut();
      Frames(2);
      EXPECT_TRUE(ads.ad_on_screen()) << "between the level and the next screen";
      continue;
    }
    Frames(5 * 60);  // the finish shown, its texts and stars moved, spun and faded
    EXPECT_FALSE(ads.ad_on_screen());
    EXPECT_TRUE(Shown("finishrootui"));
    Frames(40);
    EXPECT_TRUE(ads.ad_on_screen());
  }
}

}  // namespace
}  // namespace pa::testing
