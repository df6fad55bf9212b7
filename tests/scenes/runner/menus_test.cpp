// The runner's menus in the real "varnak1" scene: the back key from every page, the store and
// best score reached from the game-over page, pausing in the background, the resume count, the
// continue offer's count (held behind an advertisement) and its caption, the game-over scores,
// the menu music, buying in the store and the options' sliders and tilt controls.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/ads/ads_service.h"
#include "engine/audio/sound_source.h"
#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/button.h"
#include "engine/ui/graphics.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "game/runner/hero/Playercntl.h"
#include "platform/app/input_script.h"
#include "support/world_test.h"

namespace pa {
namespace {

class RunnerMenus : public testing::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    ASSERT_TRUE(world_->load_scene_now("varnak1"));
    Frames(2);
  }
  void back() {
    world_->input().stage_key(Key::Escape, true);
    Frames(1);
    world_->input().stage_key(Key::Escape, false);
    Frames(1);
  }
  void click(std::string_view name) {
    close_advertisement();
    ASSERT_TRUE(ui().click(name)) << name;
    Frames(1);
  }
  /// A player waits out an advertisement over the page and closes it before anything else.
  void close_advertisement() {
    if (!world_->find("HouseAd")) return;
    Button& close = *object("Close").get_component<Button>();
    for (int i = 0; i < 1200 && !close.interactable; ++i) Frames(1);
    ASSERT_TRUE(ui().click("Close"));
    Frames(1);
  }
  /// The scene's object of that name, shown or not; every name asked for exists once.
  SceneObject& object(std::string_view name) {
    for (const auto& o : world_->objects())
      if (!o->destroyed() && o->name() == name) return *o;
    ADD_FAILURE() << "no object " << name;
    std::abort();
  }
  bool shown(std::string_view name) { return object(name).active_in_hierarchy(); }
  std::string text(std::string_view name) { return object(name).get_component<Text>()->text; }
  static std::string descendant_text(SceneObject& o, std::string_view child) {
    Placement* c = o.placement().find_child(child);
    return c ? c->object().get_component<Text>()->text : std::string();
  }
  float time_scale() { return world_->time().time_scale(); }
  SoundSource& hero_sound() { return *object("Playermain").get_component<SoundSource>(); }

  /// RIDE, then frames until the intro camera roll hands over to the ride.
  void ride() {
    click("Rollcamcon");
    for (int i = 0; i < 1200 && !shown("gameui"); ++i) Frames(1);
    ASSERT_TRUE(shown("gameui"));
  }
  /// The hero's part of a death: the ride panel gives way to the game-over page.
  void game_over() {
    object("menuui").set_active(false);
    object("goverui").set_active(true);
    Frames(1);
  }

  using Pieces = std::vector<std::pair<std::string, Rect>>;
  /// Every piece whole on the screen and none over another.
  void expect_on_screen_and_apart(const Pieces& pieces) {
    const Screen& size = world_->screen();
    const std::string where = std::to_string(size.width) + "x" + std::to_string(size.height);
    const Rect screen{0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
    for (size_t i = 0; i < pieces.size(); ++i) {
      const auto& [name, r] = pieces[i];
      EXPECT_TRUE(screen.contains({r.x, r.y}) && screen.contains({r.x_max(), r.y_max()}))
          << name << " off the " << where << " screen";
      for (size_t j = i + 1; j < pieces.size(); ++j) {
        const Rect& q = pieces[j].second;
        const bool apart =
            r.x_max() <= q.x || q.x_max() <= r.x || r.y_max() <= q.y || q.y_max() <= r.y;
        EXPECT_TRUE(apart) << name << " overlaps " << pieces[j].first << " on " << where;
      }
    }
  }

  LogCapture log_;
};

struct BackCase {
  std::string from;
  std::vector<std::string> clicks;  ///< from the home page
  std::string shown_after;
  std::string hidden_after;  ///< empty: the page stays
};

class BackKey : public RunnerMenus, public ::testing::WithParamInterface<BackCase> {};

TEST_P(BackKey, StepsBackOrStays) {
  const BackCase& c = GetParam();
  for (const std::string& b : c.clicks) click(b);
  back();
  EXPECT_TRUE(shown(c.shown_after));
  if (!c.hidden_after.empty()) {
    EXPECT_FALSE(shown(c.hidden_after));
  }
  EXPECT_EQ(time_scale(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    EveryPage, BackKey,
    ::testing::Values(BackCase{"home", {}, "quitui", "menuui"},
                      BackCase{"quit", {"Showquitui"}, "menuui", "quitui"},
                      BackCase{"options", {"Optionb"}, "menuui", "optionui"},
                      BackCase{"top", {"Topb"}, "menuui", "topui"},
                      BackCase{"help", {"Optionb", "Helpb"}, "optionui", "helpui"},
                      BackCase{"store", {"Storeb"}, "storeui", "menuui"},
                      BackCase{"coins", {"Storeb", "Getmoreb"}, "purchaseui", "menuui"}),
    [](const auto& info) { return info.param.from; });

TEST_F(RunnerMenus, AnInstantTapOnRideFromAnInputScriptStartsTheRide) {
  Vec2 at = object("Rollcamcon").get_component<UiRect>()->screen_rect().center();
  std::string where = std::to_string(at.x) + " " + std::to_string(at.y);
  InputScript script;
  std::string error;
  ASSERT_TRUE(script.parse("at 0 touch 0 began " + where + "\nat 0 touch 0 ended " + where, error))
      << error;
  script.apply(*world_, 0, {});
  Frames(2);
  EXPECT_FALSE(shown("menuui"));
}

TEST_F(RunnerMenus, BackKeyPausesARideAndIsIgnoredOnThePausePage) {
  ride();
  back();
  EXPECT_TRUE(shown("pauseui"));
  EXPECT_FALSE(shown("gameui"));
  EXPECT_EQ(time_scale(), 0.0f);
  EXPECT_FALSE(hero_sound().enabled());
  back();
  EXPECT_TRUE(shown("pauseui"));
  EXPECT_EQ(time_scale(), 0.0f);
}

TEST_F(RunnerMenus, BackKeyIsIgnoredOnTheGameOverPageAndTheContinueOffer) {
  game_over();
  ASSERT_TRUE(shown("savemeui"));
  back();
  EXPECT_TRUE(shown("goverui"));
  EXPECT_TRUE(shown("savemeui"));
  EXPECT_FALSE(shown("menuui"));
}

TEST_F(RunnerMenus, BackKeyOverAnAdvertisementOnlyClosesTheAdvertisement) {
  Frames(70);  // the house advertisement has loaded
  world_->send_message(object("Admobman"), "Showadsnow");
  Frames(3 * 60);  // its close button has unlocked
  ASSERT_TRUE(ads().ad_on_screen());
  back();
  EXPECT_FALSE(ads().ad_on_screen());
  EXPECT_TRUE(shown("menuui"));
  EXPECT_FALSE(shown("quitui")) << "the home page also took the back key";
}

// From the game-over page, home starts the scene afresh, also after the store or best score.
class HomeAfterGameOver : public RunnerMenus,
                          public ::testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(HomeAfterGameOver, ReloadsTheRunner) {
  game_over();
  Ref<SceneObject> old_over = object("goverui");
  for (const std::string& b : GetParam()) click(b);
  click("Homeb");
  EXPECT_FALSE(old_over) << "the scene was not loaded again";
  EXPECT_EQ(world_->scene_name(), "varnak1");
  Frames(1);
  EXPECT_TRUE(shown("menuui"));
  EXPECT_FALSE(shown("goverui"));
  EXPECT_FALSE(shown("storeui"));
  EXPECT_FALSE(shown("topui"));
}

INSTANTIATE_TEST_SUITE_P(Routes, HomeAfterGameOver,
                         ::testing::Values(std::vector<std::string>{"Storebgover"},
                                           std::vector<std::string>{"Topbgover"},
                                           std::vector<std::string>{}));

TEST_F(RunnerMenus, HomeFromPagesReachedFromHomeShowsHomeAndChimes) {
  for (std::string_view page : {"Storeb", "Topb", "Helpb"}) {
    if (page == "Helpb") click("Optionb");
    click(page);
    Ref<SceneObject> home = object("menuui");
    click("Homeb");
    ASSERT_TRUE(home) << page << " reloaded the scene";
    EXPECT_TRUE(shown("menuui")) << page;
    for (std::string_view p : {"storeui", "topui", "helpui", "optionui"})
      EXPECT_FALSE(shown(p)) << p << " left up by Homeb after " << page;
    EXPECT_TRUE(home->get_component<SoundSource>()->is_playing()) << page;
  }
}

TEST_F(RunnerMenus, BackgroundAndBackLeaveTheRidePausedUntilTheResumeCountEnds) {
  ride();
  world_->send_app_pause(true);
  Frames(1);
  world_->send_app_pause(false);
  Frames(1);
  EXPECT_TRUE(shown("pauseui"));
  EXPECT_FALSE(shown("gameui"));
  EXPECT_EQ(time_scale(), 0.0f);
  EXPECT_FALSE(hero_sound().enabled());

  click("Startcount");
  EXPECT_TRUE(shown("gameui"));
  EXPECT_TRUE(shown("resumetimer"));
  EXPECT_FALSE(shown("pauseui"));
  EXPECT_EQ(text("resumetimer"), "3");
  Frames(90);
  EXPECT_EQ(text("resumetimer"), "2");
  EXPECT_EQ(time_scale(), 0.0f);
  EXPECT_FALSE(hero_sound().enabled());
  Frames(95);
  EXPECT_FALSE(shown("resumetimer"));
  EXPECT_EQ(time_scale(), 1.0f);
  EXPECT_TRUE(hero_sound().enabled());
}

// Only a ride has anything to hold: a page without one comes back from the background as it
// was, never with the pause panel, whose resume would put the ride's display over it.
TEST_F(RunnerMenus, BackgroundAndBackLeaveAPageWithoutARideAsItWas) {
  auto away_and_back = [&] {
    world_->send_app_pause(true);
    Frames(1);
    world_->send_app_pause(false);
    Frames(1);
  };
  away_and_back();
  EXPECT_TRUE(shown("menuui"));
  EXPECT_FALSE(shown("pauseui"));
  EXPECT_EQ(time_scale(), 1.0f);
  click("Storeb");
  away_and_back();
  EXPECT_TRUE(shown("storeui"));
  EXPECT_FALSE(shown("pauseui"));

  SetUp();
  ride();
  object("gameui").set_active(false);
  game_over();
  away_and_back();
  EXPECT_TRUE(shown("goverui"));
  EXPECT_FALSE(shown("pauseui"));
  EXPECT_FALSE(shown("gameui"));
}

TEST_F(RunnerMenus, PausingDuringTheResumeCountHoldsTheCount) {
  ride();
  back();
  click("Startcount");
  Frames(60);
  back();
  EXPECT_TRUE(shown("pauseui"));
  Frames(240);
  EXPECT_EQ(time_scale(), 0.0f) << "a count hidden by the pause still resumed the ride";
  click("Startcount");
  EXPECT_EQ(text("resumetimer"), "3");
}

TEST_F(RunnerMenus, ContinueOfferCountsDownThenOffersNext) {
  game_over();
  EXPECT_EQ(text("savemetimer"), "continue in 5");
  EXPECT_FALSE(shown("nextbut"));
  Frames(4 * 60);
  EXPECT_TRUE(shown("savemetimer"));
  EXPECT_EQ(text("savemetimer"), "continue in 1");
  Frames(65);
  EXPECT_FALSE(shown("savemetimer"));
  EXPECT_TRUE(shown("nextbut"));
}

TEST_F(RunnerMenus, TheContinueCountHoldsWhileAnAdvertisementCoversTheScreen) {
  Frames(70);  // the house advertisement has loaded
  game_over();
  world_->send_message(object("Admobman"), "Showads");
  Frames(3 * 60);
  ASSERT_TRUE(ads().ad_on_screen());
  EXPECT_EQ(text("savemetimer"), "continue in 5") << "the count waits behind the advertisement";
  close_advertisement();
  Frames(2);
  ASSERT_FALSE(ads().ad_on_screen());
  Frames(4 * 60);
  EXPECT_EQ(text("savemetimer"), "continue in 1");
  Frames(65);
  EXPECT_TRUE(shown("nextbut"));
}

TEST_F(RunnerMenus, GameOverShowsTheRidesScoreAndTheBestScore) {
  Playercntl::score = 2438;
  prefs().set_int("hiscore", 4448);
  game_over();
  EXPECT_EQ(text("ridescore"), "SCORE 2438");
  EXPECT_EQ(text("bestscore"), "BEST 4448");
}

// A ride that beats the best score stored before it began is cheered at game over; one that
// does not is not, and a continue keeps counting from where the ride began.
TEST_F(RunnerMenus, ANewBestScoreIsCheered) {
  prefs().set_int("hiscore", 500);
  world_->load_scene("varnak1");
  Frames(2);
  Playercntl::death = true;
  Playercntl::score = 300;
  game_over();
  EXPECT_FALSE(shown("newbest"));
  Playercntl::score = 1000;
  Frames(1);
  EXPECT_TRUE(shown("newbest"));
  prefs().set_int("hiscore", 1000);  // the ride's score is the best now
  Playercntl::saveme = true;         // a continue reloads the scene mid-ride
  world_->load_scene("varnak1");
  Frames(2);
  Playercntl::death = true;  // and the continued ride ends too
  game_over();
  EXPECT_TRUE(shown("newbest"));
}

TEST_F(RunnerMenus, TheContinueButtonSaysHowManyLifeSaversAreLeft) {
  struct Case {
    int left;
    std::string caption;
  };
  for (const Case& c : {Case{5, "CONTINUE  (5 LEFT)"}, Case{1, "CONTINUE  (1 LEFT)"},
                        Case{0, "CONTINUE  (NONE LEFT)"}, Case{123456, "CONTINUE  (999+ LEFT)"}}) {
    SetUp();
    prefs().set_int("totallifesaver", c.left);
    game_over();
    EXPECT_EQ(descendant_text(object("savemebut"), "Label"), c.caption);
    EXPECT_TRUE(ui().click("savemebut")) << "pressable with " << c.left << " left";
  }
}

// With no life saver left a press on CONTINUE still answers: the shortage notice and the way on
// replace the offer and its count, and no continue is granted.
TEST_F(RunnerMenus, ContinueWithNoLifeSaverLeftShowsTheShortageAndNext) {
  prefs().set_int("totallifesaver", 0);
  game_over();
  ASSERT_TRUE(shown("savemetimer"));
  click("savemebut");
  Frames(2);
  EXPECT_EQ(world_->scene_name(), "varnak1");
  EXPECT_FALSE(Playercntl::saveme);
  EXPECT_TRUE(shown("coinshortui"));
  EXPECT_TRUE(shown("nextbut"));
  EXPECT_FALSE(shown("savemebut"));
  EXPECT_FALSE(shown("savemetimer"));
  EXPECT_EQ(prefs().get_int("totallifesaver"), 0);
  click("nextbut");
  for (int i = 0; i < 1200 && !shown("gameui"); ++i) Frames(1);
  EXPECT_TRUE(shown("gameui")) << "NEXT rides again";
  EXPECT_EQ(Playercntl::score, 0);
}

// The first ride teaches steering and fighting over the road without stopping it; the first
// swipe attack ends the hint for good, and GOT IT does too.
TEST_F(RunnerMenus, TheFirstRideHintGoesWithTheFirstAttackAndStaysGone) {
  ride();
  ASSERT_TRUE(shown("runhint"));
  EXPECT_FLOAT_EQ(time_scale(), 1);
  // A swipe over the hint attacks, as anywhere else: the hint takes no touch but GOT IT's.
  world_->input().stage_touch(0, TouchPhase::began, {200, 900});
  Frames(1);
  world_->input().stage_touch(0, TouchPhase::moved, {420, 905});
  Frames(1);
  world_->input().stage_touch(0, TouchPhase::ended, {420, 905});
  Frames(1);
  EXPECT_TRUE(Playercntl::playerattacking);
  Frames(1);
  EXPECT_FALSE(shown("runhint"));
  EXPECT_EQ(prefs().get_int("hintrunner"), 1);
  world_->load_scene("varnak1");
  Frames(2);
  ride();
  EXPECT_FALSE(shown("runhint"));

  SetUp();
  ride();
  click("Skiphint");
  EXPECT_FALSE(shown("runhint"));
  EXPECT_EQ(prefs().get_int("hintrunner"), 1);

  // Ten seconds of riding without a fight is long enough to have read it.
  SetUp();
  ride();
  Frames(9 * 60);
  EXPECT_TRUE(shown("runhint"));
  Frames(65);
  EXPECT_FALSE(shown("runhint"));
  EXPECT_EQ(prefs().get_int("hintrunner"), 1);
}

TEST_F(RunnerMenus, TheTiltControlsStoreTheSensitivityAndTheLevelPose) {
  click("Optionb");
  Slider& sensitivity = *object("Tiltsensitivityslider").get_component<Slider>();
  EXPECT_FLOAT_EQ(sensitivity.value(), 1.0f) << "nothing stored yet";
  sensitivity.set_value(1.5f);
  EXPECT_FLOAT_EQ(prefs().get_float("tiltsensitivity"), 1.5f);
  EXPECT_FLOAT_EQ(prefs().get_float("soundvol"), 1.0f) << "the volume is its own";
  world_->input().stage_acceleration({0.26f, -0.96f, 0});
  Frames(1);
  click("Calibratetilt");
  EXPECT_FLOAT_EQ(prefs().get_float("tiltzero"), 0.26f);
  EXPECT_EQ(text("tiltstatus"), "Level: the phone tilted 15 degrees right");
  click("Homeb");
  prefs().set_float("tiltsensitivity", 0.7f);
  click("Optionb");
  EXPECT_FLOAT_EQ(sensitivity.value(), 0.7f);
}

TEST_F(RunnerMenus, TheSliderHandlesAreAtLeastAFingerWideOnEveryScreen) {
  for (auto [width, height] :
       {std::pair{720, 1280}, std::pair{1280, 720}, std::pair{1080, 2400}, std::pair{800, 480}}) {
    world_->screen().width = width;
    world_->screen().height = height;
    click("Optionb");
    Frames(2);
    for (std::string_view slider : {"Soundvolslider", "Tiltsensitivityslider"}) {
      Placement* handle = object(slider).placement().find_child("Handle");
      ASSERT_NE(handle, nullptr);
      const Rect r = handle->object().get_component<UiRect>()->screen_rect();
      EXPECT_GE(std::min(r.width, r.height), 48.0f - 0.01f)
          << slider << " on " << width << "x" << height;
    }
    click("Homeb");
  }
}

TEST_F(RunnerMenus, HomeHasRideBigWhereTheThumbIsAndEveryControlOnScreenApart) {
  for (auto [width, height] :
       {std::pair{720, 1280}, std::pair{1280, 720}, std::pair{1080, 2400}, std::pair{1920, 1080}}) {
    world_->screen().width = width;
    world_->screen().height = height;
    Frames(2);
    Pieces buttons;
    for (const auto& o : world_->objects()) {
      if (o->destroyed() || !o->active_in_hierarchy() || !o->get_component<Button>()) continue;
      buttons.emplace_back(o->name(), o->get_component<UiRect>()->screen_rect());
    }
    const std::string where = std::to_string(width) + "x" + std::to_string(height);
    ASSERT_GE(buttons.size(), 9u) << where;
    const Rect ride = object("Rollcamcon").get_component<UiRect>()->screen_rect();
    EXPECT_LT(ride.center().y, height / 2.0f) << "RIDE in the lower half on " << where;
    for (const auto& [name, r] : buttons) {
      if (name != "Rollcamcon") {
        EXPECT_LT(r.width * r.height, ride.width * ride.height / 2) << name << " on " << where;
      }
    }
    expect_on_screen_and_apart(buttons);
  }
}

TEST_F(RunnerMenus, TheRidesDisplayKeepsItsPiecesOnScreenAndApart) {
  ride();
  for (auto [width, height] :
       {std::pair{720, 1280}, std::pair{1280, 720}, std::pair{1080, 2400}, std::pair{800, 480}}) {
    world_->screen().width = width;
    world_->screen().height = height;
    Frames(2);
    Pieces pieces;
    for (std::string_view name :
         {"scoreuitextbacking", "pbars", "coinbox", "Pauseg", "Powera1", "Powera2"})
      pieces.emplace_back(name, object(name).get_component<UiRect>()->screen_rect());
    expect_on_screen_and_apart(pieces);
  }
}

TEST_F(RunnerMenus, MenuMusicStartsAtTwoSecondsOnlyWhenHomeIsShown) {
  SoundSource& music = *object("Gui_Man").get_component<SoundSource>();
  Frames(100);
  EXPECT_FALSE(music.is_playing());
  Frames(30);
  EXPECT_TRUE(music.is_playing());

  SetUp();
  SoundSource& quiet = *object("Gui_Man").get_component<SoundSource>();
  click("Optionb");
  Frames(150);
  click("Homeb");
  Frames(60);
  EXPECT_FALSE(quiet.is_playing());
}

TEST_F(RunnerMenus, TheVolumeSliderStoresAndShowsTheStoredVolume) {
  click("Optionb");
  EXPECT_FLOAT_EQ(object("Soundvolslider").get_component<Slider>()->value(), 1.0f);  // seeded
  ASSERT_TRUE(ui().set_slider("Soundvolslider", 0.25f));
  EXPECT_FLOAT_EQ(prefs().get_float("soundvol"), 0.25f);
  click("Homeb");
  prefs().set_float("soundvol", 0.6f);
  click("Optionb");
  EXPECT_FLOAT_EQ(object("Soundvolslider").get_component<Slider>()->value(), 0.6f);
}

TEST_F(RunnerMenus, BuyingSpendsCoinsUntilTheNoticeAndTheCountsMatchTheStore) {
  prefs().set_int("totalcoin", 60);
  click("Storeb");
  EXPECT_EQ(text("totalcoin"), "COINS  60");
  EXPECT_EQ(text("power1count"), "x 20");  // the hero's starting stock
  EXPECT_EQ(text("armourkeycount"), "x 10");
  // The button says what a purchase adds to the count held, and for how much.
  EXPECT_EQ(descendant_text(object("OnBuybut"), "Label"), "+1\n50 COINS");
  click("OnBuybut");  // the first offer: power1 at 50
  EXPECT_EQ(prefs().get_int("power1"), 21);
  EXPECT_EQ(text("power1count"), "x 21");
  EXPECT_EQ(text("totalcoin"), "COINS  10");
  click("OnBuybut");
  EXPECT_TRUE(shown("coinshort"));
  EXPECT_FALSE(shown("scrolllist"));
  EXPECT_EQ(prefs().get_int("totalcoin"), 10);
  click("Exitcoinshort");
  EXPECT_TRUE(shown("scrolllist"));
  EXPECT_FALSE(shown("coinshort"));
  click("Getmoreb");
  click("Storeb");
  EXPECT_TRUE(shown("storeui"));
  EXPECT_FALSE(shown("purchaseui"));
}

TEST_F(RunnerMenus, QuitQuestionQuitsOnYes) {
  click("Showquitui");
  click("QuitYesbut");
  EXPECT_TRUE(world_->quit_requested());
  EXPECT_TRUE(log_.contains("quit done"));
}

TEST_F(RunnerMenus, EveryMenuPageOpensWithoutAnError) {
  for (std::string_view b : {"Storeb", "Getmoreb", "Storeb", "Homeb", "Topb", "Homeb", "Optionb",
                             "Helpb", "Optionb", "Homeb", "Ratemy", "Privacypolicy"})
    click(b);
  EXPECT_TRUE(log_.contains("Rate"));
  EXPECT_TRUE(log_.contains("read privacy policy"));
  EXPECT_EQ(log_.count(LogLevel::error), 0);
}

}  // namespace
}  // namespace pa
