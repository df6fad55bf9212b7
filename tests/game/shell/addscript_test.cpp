/*
 * Checks when an interstitial is requested, shown and requested again, and that a single ads
 * object lives on across scene loads. A scripted provider stands in for the ad network, so each
 * test decides when a load succeeds or fails and when an ad closes. Show requests travel as
 * messages to the ads object, which compares a counter in the preferences with a static threshold.
 * The tests then read the outcome from the provider's list of created ads, the stored counter and
 * the log. Loading the scene and running its first frame must come before the counter can be
 * relied on.
 */
#include "support/app_world.h"

#include "game/shell/Addscript.h"

#include <gtest/gtest.h>

#include "engine/ads/ads_service.h"
#include "engine/ads/scripted_ads.h"
#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/scene_registry.h"
#include "engine/scene/static_state.h"
#include "engine/scene/world.h"
#include "game/common/vocabulary.h"

namespace pa {
namespace {

// Two scenes that each bring their own ads object, under different names.
const SceneRegistration first{
    "ads_test_first", [](World& w) { w.create_object("Admobman").add_component<Addscript>(); }};
// The extra object proves that this scene really was loaded, even though its ads object is gone
// again after the first frame.
const SceneRegistration second{"ads_test_second", [](World& w) {
                                 w.create_object("adman").add_component<Addscript>();
                                 w.create_object("Other");
                               }};

class AddscriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The threshold is a static that one test changes, so it is reset here to keep that value from
    // leaking into the next test.
    static_state::reset_all();
    auto provider = std::make_unique<ScriptedAdsProvider>();
    // The plain pointer is taken before ownership moves to the service. It is only for scripting
    // and reading the provider, and is valid as long as the service keeps it.
    ads_ = provider.get();
    world_.ensure_service<AdsService>().set_provider(std::move(provider));
  }
  // The frame after the load is what seeds the counter; a test that needs the unseeded state loads
  // the scene itself.
  void start(std::string_view scene = "ads_test_first") {
    world_.load_scene_now(scene);
    world_.frame(1.0f / 60);
  }
  // Finds the object by the name it has in the first scene, so that scene must have been loaded.
  void showads() { world_.send_message(*world_.find("Admobman"), msg::Showads); }
  int playednum() { return prefs().get_int(key::playednum); }

  LogCapture log_;
  // Declared before world_, which refers into it; members are built in the order they are
  // declared.
  std::unique_ptr<World> app_ = app_world();
  World& world_ = *app_;
  ScriptedAdsProvider* ads_ = nullptr;
};

TEST_F(AddscriptTest, StartRequestsAnInterstitialAndSeedsTheCounter) {
  start();
  ASSERT_EQ(ads_->created.size(), 1u);
  EXPECT_EQ(ads_->latest()->unit_id, ads().ad_unit_id());
  EXPECT_EQ(ads_->latest()->loads, 1);
  EXPECT_EQ(playednum(), 1);
}

// The threshold is left at its default of 1. The seeded counter of 1 has already reached it, so
// the first request shows the ad and puts the counter back to 1.
TEST_F(AddscriptTest, ThresholdOneShowsAtEveryRequestWhenLoaded) {
  start();
  ads_->finish_load(true);
  showads();
  EXPECT_EQ(ads_->latest()->shows, 1);
  EXPECT_EQ(log_.count(LogLevel::info, "interstitial ad shown"), 1);
  EXPECT_EQ(playednum(), 1);
}

TEST_F(AddscriptTest, NothingLoadedIsNotReportedAsShownAndAFailedLoadIsRetried) {
  start();
  ads_->finish_load(false, "no fill");
  EXPECT_TRUE(log_.contains("HandleInterstitialFailedToLoad event received with message: no fill"));
  showads();
  EXPECT_TRUE(log_.contains("Interstitial is not ready yet."));
  EXPECT_EQ(log_.count(LogLevel::info, "interstitial ad shown"), 0);
  ASSERT_EQ(ads_->created.size(), 2u);  // a fresh request after the failure
  ads_->finish_load(true);
  showads();
  EXPECT_EQ(ads_->latest()->shows, 1);
}

TEST_F(AddscriptTest, ShowWhileLoadingDoesNotRestartTheLoad) {
  start();
  showads();
  // A counter of 1 normally asks for a fresh ad, but the one from the start is still loading, so
  // it is kept.
  EXPECT_EQ(ads_->created.size(), 1u);
}

TEST_F(AddscriptTest, CountsUpToAThresholdAboveOne) {
  // Set after SetUp has reset the statics and before the scene starts.
  Addscript::intershownum = 3;
  start();
  ads_->finish_load(true);
  showads();  // 1: a fresh request, counter 2
  EXPECT_EQ(ads_->created.size(), 2u);
  EXPECT_EQ(playednum(), 2);
  // The request at counter 1 replaced the loaded ad with a new one, which has to finish loading
  // before it can be shown at 3.
  ads_->finish_load(true);
  showads();  // 2 -> 3
  EXPECT_EQ(playednum(), 3);
  EXPECT_EQ(ads_->latest()->shows, 0);
  showads();  // 3: shown, back to 1
  EXPECT_EQ(ads_->latest()->shows, 1);
  EXPECT_EQ(playednum(), 1);
}

TEST_F(AddscriptTest, RequestBeforeSeedingReadsZeroAndStoresOne) {
  world_.load_scene_now("ads_test_first");  // no frame yet: not seeded
  // Empties the list so that any entry found below can only come from the show request.
  ads_->created.clear();
  showads();
  EXPECT_EQ(playednum(), 1);
  EXPECT_TRUE(ads_->created.empty());  // the counter was 0, not 1: no request
}

TEST_F(AddscriptTest, ShowadsnowNeverTouchesTheCounter) {
  start();
  // 2 is neither the seed nor the value after a show, so both a reset to 1 and a step to 3 would
  // be noticed.
  prefs().set_int(key::playednum, 2);
  ads_->finish_load(true);
  world_.send_message(*world_.find("Admobman"), msg::Showadsnow);
  EXPECT_EQ(ads_->latest()->shows, 1);
  EXPECT_EQ(playednum(), 2);
  EXPECT_EQ(log_.count(LogLevel::info, "interstitial ad shown"), 1);
}

TEST_F(AddscriptTest, ClosedAdvertisementStartsTheNextLoad) {
  start();
  ads_->finish_load(true);
  showads();
  ads_->close();
  EXPECT_TRUE(log_.contains("HandleInterstitialClosed event received"));
  ASSERT_EQ(ads_->created.size(), 2u);
  // Counts the loads of the new ad, not of the closed one: creating it is not enough, it must also
  // be loading.
  EXPECT_EQ(ads_->latest()->loads, 1);
}

TEST_F(AddscriptTest, FirstAdsObjectSurvivesLoadsAndDuplicatesRemoveThemselves) {
  start();
  // Unlike the immediate load in start(), this only asks for the scene; the frame below carries
  // out the change and lets the duplicate remove itself.
  world_.load_scene("ads_test_second");
  world_.frame(1.0f / 60);
  EXPECT_NE(world_.find("Admobman"), nullptr);  // keeps its first name
  EXPECT_EQ(world_.find("adman"), nullptr);
  EXPECT_NE(world_.find("Other"), nullptr);
  EXPECT_EQ(world_.find_all<Addscript>().size(), 1u);
  EXPECT_EQ(ads_->created.size(), 1u);  // the duplicate never requested
}

}  // namespace
}  // namespace pa
