// The finish: the rating by the share of coins, what the level profile keeps across finishes,
// a second entry into the finish, and the finish screen's animation.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/levels/level_sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "game/common/vocabulary.h"
#include "game/tiltball/medal_look.h"
#include "support/field_reader.h"
#include "tilt_fixture.h"

namespace pa::testing {
namespace {

/// Counts the ad requests the level game makes, in place of the app's ads object.
class AdsProbe : public Script {
 public:
  int showads = 0;
  const OperationList& operations() const override {
    static const OperationList table = {op("Showads", &AdsProbe::Showads)};
    return table;
  }
  void Showads() { ++showads; }
};

class FinishTest : public TiltTest {
 protected:
  void SetUp() override {
    TiltTest::SetUp();
    Open("1-1");
    Frames(1);
  }
  void Finish(int coins, int total) {
    Game_man::coinsearned = coins;
    Game_man::totalcoins = total;
    Manager().OnFinish();
  }
  bool Star(std::string_view name) { return levels().profile().get_bool("1-1", name); }
  std::string Medal() { return levels().profile().get_string("1-1", profile::medal); }
  std::string Chosen() { return FieldReader(Manager()).text("choosensprite"); }
};

struct Rating {
  int coins, total;
  int stars;
  const char* medal;
};

class FinishTable : public FinishTest, public ::testing::WithParamInterface<Rating> {};

TEST_P(FinishTable, CoinShareGivesStarsMedalAndDisplay) {
  const Rating r = GetParam();
  Finish(r.coins, r.total);
  EXPECT_TRUE(Star(profile::star_1));
  EXPECT_EQ(Star(profile::star_2), r.stars >= 2);
  EXPECT_EQ(Star(profile::star_3), r.stars >= 3);
  EXPECT_EQ(Medal(), r.medal);
  EXPECT_TRUE(levels().profile().is_completed("1-1"));
  EXPECT_EQ(Chosen(), "gameoverui/finishrootui/stars" + std::to_string(r.stars));
}

// Strictly above a half for two stars, strictly above three quarters for three.
INSTANTIATE_TEST_SUITE_P(Shares, FinishTable,
                         ::testing::Values(Rating{5, 10, 1, "bronze"}, Rating{6, 10, 2, "silver"},
                                           Rating{7, 10, 2, "silver"}, Rating{8, 10, 3, "gold"},
                                           Rating{2, 4, 1, "bronze"}, Rating{3, 4, 2, "silver"},
                                           Rating{4, 4, 3, "gold"}, Rating{0, 0, 1, "bronze"},
                                           Rating{0, 3, 1, "bronze"}));

TEST_F(FinishTest, StarsAreNeverTakenBackWhileTheMedalFollowsTheLastPlay) {
  Finish(3, 3);
  Finish(0, 3);
  EXPECT_TRUE(Star(profile::star_2));
  EXPECT_TRUE(Star(profile::star_3));
  EXPECT_EQ(Medal(), "bronze");
}

TEST_F(FinishTest, ASecondEntryRunsTheWholeFinishAgain) {
  auto& probe = Find("adman").add_component<AdsProbe>();
  LogCapture log;
  // Roll the ball into the finish twice, as a player rolling out and back in would.
  SceneObject& finish = Find("Wintrigger");
  const Vec3 inside = finish.placement().position() + Vec3{0.3f, 0, 0.6f};
  Ball().placement().set_position(inside);
  Frames(5);
  Ball().placement().set_position(inside - Vec3{4, 0, 0});
  Frames(5);
  Ball().placement().set_position(inside);
  Frames(5);
  EXPECT_EQ(log.count(LogLevel::info, "wintrigger"), 2);
  EXPECT_EQ(probe.showads, 2);
  EXPECT_EQ(log.count(LogLevel::info, "you win"), 2);
  EXPECT_LE(log.count(LogLevel::info, "complete for first time"), 1);
  EXPECT_FALSE(Game_man::checkpointcrossed);
  // Each entry's waiting routine shows the finish screen a second later.
  EXPECT_FALSE(Shown("gameoverui"));
  Frames(50);
  EXPECT_TRUE(Shown("gameoverui"));
  EXPECT_TRUE(Shown("finishrootui"));
  EXPECT_FALSE(Shown("gameui"));
  EXPECT_FALSE(Find("gamecntlui").get_component<Canvas>()->drawing());
}

TEST_F(FinishTest, TheFinishScreenFadesTheTextsAndFliesTheChosenStarsUp) {
  Finish(3, 3);
  Frames(60 + 150);  // the screen after one second, then 2.5 seconds of animation
  auto sprite = [&](std::string_view name) { return Find(name).get_component<LevelSprite>(); };
  for (std::string_view faded : {"levelNameText", "argumentsText", "backToMenu"}) {
    EXPECT_FLOAT_EQ(sprite(faded)->tint().a, 0) << faded;
    EXPECT_EQ(sprite(faded)->input_events(), InputEvents::none) << faded;
  }
  EXPECT_FLOAT_EQ(sprite("levelCompletedText")->tint().a, 1);
  EXPECT_FALSE(sprite("levelNotCompletedText")->visible());
  EXPECT_FLOAT_EQ(sprite("stars2")->tint().a, 0);  // not chosen: gone at once
  EXPECT_GT(sprite("stars3")->tint().a, 0.5f);     // chosen: fades from 3 s on
  SceneObject& chosen = Find("stars3");
  const auto stars = sprites_below(chosen);
  ASSERT_EQ(stars.size(), 3u);
  for (size_t k = 0; k < stars.size(); ++k) {
    EXPECT_NEAR(stars[k]->position().x, -150.0f + 150.0f * static_cast<float>(k), 0.5f);
    EXPECT_NEAR(stars[k]->position().y, 700, 0.5f);
    EXPECT_EQ(stars[k]->input_events(), InputEvents::none);
  }
  Frames(90);  // past 4.5 s from the finish
  EXPECT_NEAR(sprite("stars3")->tint().a, 0, 1e-3f);
}

// The card is laid out round the stars' flight: no star crosses the title on its way, the
// coins and the medal come once the stars rest, and RETRY, LEVELS and NEXT are buttons.
TEST_F(FinishTest, TheCardShowsCoinsAndMedalAtRestAroundTheFlight) {
  Finish(3, 5);
  Frames(60);  // the finish screen comes after a second
  const Rect title = Find("levelCompletedText").get_component<UiRect>()->screen_rect();
  const auto stars = sprites_below(Find("stars2"));
  ASSERT_EQ(stars.size(), 2u);
  const Text& coins = *Find("coinsline").get_component<Text>();
  for (int f = 0; f < 150; ++f) {  // the flight and the spin
    for (const LevelSprite* star : stars) {
      const Rect r = star->object().get_component<UiRect>()->screen_rect();
      EXPECT_TRUE(r.y_max() <= title.y || r.y >= title.y_max()) << "frame " << f;
    }
    if (f < 110) {
      EXPECT_FLOAT_EQ(coins.color.a, 0) << "not before the stars rest, frame " << f;
    }
    Frames(1);
  }
  Frames(2);
  EXPECT_EQ(coins.text, "3 / 5");
  EXPECT_GT(coins.color.a, 0.99f);
  EXPECT_EQ(Find("medalword").get_component<Text>()->text, "SILVER");
  EXPECT_EQ(Find("cardmedaldisc").get_component<Image>()->color, medal_colour(profile::silver));
  const auto shown = [&](std::string_view name) {
    for (const auto& o : world().objects())
      if (!o->destroyed() && o->name() == name && o->active_in_hierarchy()) return true;
    return false;
  };
  for (const char* control : {"Restartbut", "Menubut", "OnNextlevelbut"}) {
    EXPECT_TRUE(shown(control)) << control;
  }
  ASSERT_TRUE(ui().click("OnNextlevelbut"));
  Frames(1);
  EXPECT_EQ(levels().current_level_name(), "1-2");
}

}  // namespace
}  // namespace pa::testing
