#include "engine/ads/house_ads.h"

#include <gtest/gtest.h>

#include "engine/app/settings.h"
#include "engine/input/input.h"
#include "engine/scene/scene_registry.h"
#include "engine/scene/static_state.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/graphics.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"

namespace pa {
namespace {

class HouseAdsTest : public ::testing::Test {
 protected:
  // Clears static state left by an earlier test, so the order of the tests doesn't matter.
  void SetUp() override { static_state::reset_all(); }
  void TearDown() override { settings::clear("ads.force_load_failure"); }

  // Subscribes before loading so that no event is missed, then runs 1.1 s, enough for the load to
  // finish. The advertisement returned may have failed, as in the forced-failure test, so callers
  // check the counters or is_loaded().
  std::shared_ptr<Interstitial> loaded_ad() {
    auto ad = provider_.create_interstitial("unit");
    ad->loaded.subscribe([this] { ++loaded_; });
    ad->failed_to_load.subscribe([this](std::string_view) { ++failed_; });
    ad->opening.subscribe([this] { ++opened_; });
    ad->closed.subscribe([this] { ++closed_; });
    ad->load(AdRequest{});
    run(1.1f);
    return ad;
  }
  // Advances in whole steps of 0.1 s, rounding up: 0.25 would take three. The provider goes first,
  // so a change it makes is followed by a world frame in the same step.
  void run(float seconds) {
    for (float t = 0; t < seconds; t += 0.1f) {
      provider_.update(0.1f);
      world_.frame(0.1f);
    }
  }
  SceneObject* panel() { return world_.find("HouseAd"); }

  World world_;
  // Declared before the provider, whose initialiser takes this pointer. The list is shared, so a
  // test can empty it afterwards and the provider notices.
  std::shared_ptr<HouseCards> cards_ = std::make_shared<HouseCards>(
      HouseCards{{"alpha", "Alpha", "The first game.", Color::rgb8(200, 60, 60)},
                 {"beta", "Beta", "The second game.", Color::rgb8(60, 200, 60)},
                 {"gamma", "Gamma", "The third game.", Color::rgb8(60, 60, 200)}});
  HouseAdsProvider provider_{HouseAdTiming{}, cards_};
  int loaded_ = 0, failed_ = 0, opened_ = 0, closed_ = 0;
};

TEST_F(HouseAdsTest, LoadsShowsACardThatClosesAtOnce) {
  auto ad = loaded_ad();
  ASSERT_EQ(loaded_, 1);
  ASSERT_TRUE(ad->is_loaded());
  ad->show();
  run(0.2f);
  EXPECT_EQ(opened_, 1);
  ASSERT_NE(panel(), nullptr);
  EXPECT_TRUE(provider_.covering_screen());
  EXPECT_TRUE(ui().click("Close"));
  run(0.2f);
  EXPECT_EQ(closed_, 1);
  EXPECT_EQ(panel(), nullptr);
  EXPECT_FALSE(ad->is_loaded());
}

// A tap beside the card closes it and goes no further; a tap on the card does nothing.
TEST_F(HouseAdsTest, ATapBesideTheCardClosesItAndReachesNothingBelow) {
  auto ad = loaded_ad();
  ad->show();
  run(0.2f);
  const Rect card = world_.find("Card")->get_component<UiRect>()->screen_rect();
  auto tap = [&](Vec2 at) {
    world_.input().stage_touch(0, TouchPhase::began, at);
    run(0.1f);
    world_.input().stage_touch(0, TouchPhase::ended, at);
    run(0.2f);
  };
  tap(card.center());
  EXPECT_EQ(closed_, 0);
  const Vec2 beside{card.x / 2, card.center().y};
  EXPECT_STREQ(ui().hit_test(beside)->object().name().c_str(), "Shade");
  tap(beside);
  EXPECT_EQ(closed_, 1);
  EXPECT_EQ(panel(), nullptr);
}

TEST_F(HouseAdsTest, BackKeyClosesTheCard) {
  auto ad = loaded_ad();
  ad->show();
  run(0.2f);
  world_.input().stage_key(Key::Escape, true);
  run(0.2f);
  EXPECT_EQ(closed_, 1);
}

// The network fills the next card only a while after the last one closed; a card due while
// the game holds cards back waits, and shows once the hold ends or is released.
TEST_F(HouseAdsTest, CardsComeNoOftenerThanTheIntervalAndWaitOutAHold) {
  HouseAdsProvider paced{HouseAdTiming{.load_seconds = 1, .fill_interval = 60}, cards_};
  auto first = paced.create_interstitial("unit");
  first->load(AdRequest{});
  auto step = [&](float seconds) {
    for (float t = 0; t < seconds; t += 0.1f) {
      paced.update(0.1f);
      world_.frame(0.1f);
    }
  };
  step(1.1f);
  ASSERT_TRUE(first->is_loaded()) << "the first card comes at once";
  paced.hold_cards(3);
  first->show();
  step(2.5f);
  EXPECT_EQ(panel(), nullptr) << "held back";
  EXPECT_FALSE(paced.covering_screen());
  step(0.7f);
  ASSERT_NE(panel(), nullptr);
  ASSERT_TRUE(ui().click("Close"));
  step(0.2f);
  auto second = paced.create_interstitial("unit");
  second->load(AdRequest{});
  step(50);
  EXPECT_FALSE(second->is_loaded());
  step(11);
  EXPECT_TRUE(second->is_loaded());
  paced.hold_cards(100);
  second->show();
  step(1);
  EXPECT_EQ(panel(), nullptr);
  paced.release_cards();
  step(0.2f);
  EXPECT_NE(panel(), nullptr);
}

TEST_F(HouseAdsTest, OneAdvertisementOnScreenAtATime) {
  auto first = loaded_ad();
  auto second = loaded_ad();
  first->show();
  run(0.2f);
  EXPECT_FALSE(second->is_loaded());  // the screen is taken
  second->show();
  run(0.2f);
  std::vector<SceneObject*> panels;
  for (auto& o : world_.objects())
    if (!o->destroyed() && o->name() == "HouseAd") panels.push_back(o.get());
  EXPECT_EQ(panels.size(), 1u);
  ui().click("Close");
  run(0.2f);
  EXPECT_TRUE(second->is_loaded());  // free again
}

// Registered under the same id as the first card, which is how the provider can tell that this
// game is being played.
const SceneRegistration alpha_scene{"alpha", [](World&) {}};

TEST_F(HouseAdsTest, TheCardsTakeTurnsAndSkipTheGameBeingPlayed) {
  ASSERT_TRUE(world_.load_scene_now("alpha"));
  std::vector<std::string> titles;
  for (int i = 0; i < 4; ++i) {
    auto ad = loaded_ad();
    ad->show();
    run(0.2f);
    titles.push_back(world_.find("Title")->get_component<Text>()->text);
    ASSERT_TRUE(ui().click("Close"));
    run(0.2f);
  }
  EXPECT_EQ(titles, (std::vector<std::string>{"Beta", "Gamma", "Beta", "Gamma"}));
}

TEST_F(HouseAdsTest, WithoutCardsEveryLoadFailsAndSaysWhy) {
  cards_->clear();
  std::string reason;
  auto ad = provider_.create_interstitial("unit");
  // Subscribes its own handler because the fixture's counts failures but drops the reason.
  ad->failed_to_load.subscribe([&](std::string_view why) { reason = why; });
  ad->load(AdRequest{});
  run(1.1f);
  EXPECT_EQ(reason, "no house ads: the app handed in no games to advertise");
  EXPECT_FALSE(ad->is_loaded());
}

// Cards are read again as a loaded advertisement shows: taken away meanwhile, it closes unseen.
TEST_F(HouseAdsTest, ALoadedAdvertisementWhoseCardsWereTakenAwayClosesUnseen) {
  auto ad = loaded_ad();
  ASSERT_TRUE(ad->is_loaded());
  cards_->clear();
  ad->show();
  run(0.2f);
  EXPECT_EQ(opened_, 0);
  EXPECT_EQ(closed_, 1);
  EXPECT_EQ(panel(), nullptr);
  EXPECT_FALSE(provider_.covering_screen());
}

TEST_F(HouseAdsTest, SettingForcesLoadFailures) {
  // Must be set before the load. TearDown clears it again, even when an assertion ends the test
  // early.
  settings::set("ads.force_load_failure", "1");
  auto ad = loaded_ad();
  EXPECT_EQ(failed_, 1);
  EXPECT_EQ(loaded_, 0);
  EXPECT_FALSE(ad->is_loaded());
}

TEST_F(HouseAdsTest, TheCardAndItsCloseButtonFitEveryScreen) {
  auto ad = loaded_ad();
  ad->show();
  run(0.2f);
  // Portrait and landscape phones, a desktop window, a small landscape one and a turn while
  // the advertisement is up.
  for (auto [width, height] : {std::pair{720, 1280}, std::pair{1280, 720}, std::pair{1920, 1080},
                               std::pair{800, 480}, std::pair{1080, 2400}}) {
    world_.screen().width = width;
    world_.screen().height = height;
    // One frame lets the layout follow the new size; the same panel stays up through all five
    // sizes.
    run(0.1f);
    const Rect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
    for (std::string_view part : {"Card", "Close"}) {
      SceneObject* o = world_.find(part);
      ASSERT_NE(o, nullptr) << part;
      const Rect r = o->get_component<UiRect>()->screen_rect();
      // Both shapes are upright rectangles, so two opposite corners inside the screen mean the
      // whole part is inside.
      EXPECT_TRUE(screen.contains({r.x, r.y}) && screen.contains({r.x_max(), r.y_max()}))
          << part << " leaves the " << width << "x" << height << " screen";
    }
  }
}

}  // namespace
}  // namespace pa
