// The best time: the run's clock from the level start to the finish (a fall and its continue
// count, a pause does not), kept in the level profile only when it beats the best, shown on the
// finish card (with NEW BEST! or the best beside it) and in the level select.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/ui/graphics.h"
#include "game/common/vocabulary.h"
#include "game/tiltball/Finishcard.h"
#include "game/tiltball/Levelbutton.h"
#include "game/tiltball/run_time.h"
#include "tilt_fixture.h"

namespace pa::testing {
namespace {

class BestTimeTest : public TiltTest {
 protected:
  /// A run of 1-1 that reaches the finish after `steps` physics steps.
  void FinishAfter(int steps) {
    Open("1-1");
    Game_man::runsteps = steps;
    Manager().OnFinish();
  }
  std::string Stored() { return levels().profile().get_string("1-1", profile::best_time); }
  Finishcard& Card() { return *Find("finishrootui").get_component<Finishcard>(); }
};

TEST_F(BestTimeTest, TheClockCountsStepsOfPlayThroughAFallButNotAPause) {
  Open("1-1");
  Frames(60);  // a second of play: 50 steps
  EXPECT_EQ(Game_man::runsteps, 50);
  Manager().Pausebut();
  Frames(60);
  Manager().Resumebit();
  EXPECT_EQ(Game_man::runsteps, 50);
  // The fall, the failed panel and the continue are part of the run.
  Manager().Ongameover();
  Frames(180);
  Manager().Restart_check_but();
  Frames(60);
  EXPECT_EQ(Game_man::runsteps, 50 + 150 + 50);
  Manager().OnFinish();
  Frames(30);
  Manager().OnFinish();  // a second entry into the finish keeps the first one's time
  EXPECT_EQ(Game_man::runsteps, 250);
  EXPECT_EQ(Stored(), "5.00");
}

TEST_F(BestTimeTest, KeptOnlyWhenARunBeatsIt) {
  struct Run {
    int steps;
    const char* stored;
    bool newbest;
  };
  // 10 s, then slower, equal and faster runs.
  for (const Run r : {Run{500, "10.00", true}, Run{617, "10.00", false}, Run{500, "10.00", false},
                      Run{417, "8.34", true}}) {
    SCOPED_TRACE(r.steps);
    FinishAfter(r.steps);
    EXPECT_EQ(Stored(), r.stored);
    EXPECT_EQ(Game_man::newbest, r.newbest);
  }
  EXPECT_EQ(best_time_steps("1-1"), 417);
}

TEST_F(BestTimeTest, AStoredTimeThatDoesNotReadIsTakenAsNoneAndReplaced) {
  for (const char* damaged : {"abc", "-1.00", "1e3", "12.3", "0.00", "99999999.00", " 1.00"}) {
    SCOPED_TRACE(damaged);
    levels().profile().set_string("1-1", profile::best_time, damaged);
    LogCapture log;
    EXPECT_EQ(best_time_steps("1-1"), std::nullopt);
    EXPECT_EQ(log.count(LogLevel::warning, "does not read"), 1);
    FinishAfter(600);
    EXPECT_TRUE(Game_man::newbest);
    EXPECT_EQ(Stored(), "12.00");
  }
}

TEST_F(BestTimeTest, TheCardShowsTheTimeWithNewBestOrTheBestBesideIt) {
  FinishAfter(3125);  // 62.5 s
  Frames(60 + 160);   // the card, then the lines at rest
  Finishcard& card = Card();
  EXPECT_EQ(card.timeline->text, "1:02.50");
  EXPECT_EQ(card.timeline->color, card.best_colour);
  EXPECT_TRUE(card.newbestmark->active_in_hierarchy());
  EXPECT_TRUE(card.newbestglow->active_in_hierarchy()) << "the glow comes at rest";
  EXPECT_FALSE(card.timecaption->object().active_in_hierarchy());
  EXPECT_FALSE(card.bestline->object().active_in_hierarchy());

  FinishAfter(3200);
  Frames(60 + 160);
  Finishcard& again = Card();
  EXPECT_EQ(again.timeline->text, "1:04.00");
  EXPECT_EQ(again.timeline->color, again.time_colour);
  EXPECT_FALSE(again.newbestmark->active_in_hierarchy());
  EXPECT_FALSE(again.newbestglow->active_in_hierarchy());
  EXPECT_TRUE(again.timecaption->object().active_in_hierarchy());
  EXPECT_TRUE(again.bestline->object().active_in_hierarchy());
  EXPECT_EQ(again.bestline->text, "BEST 1:02.50");
}

TEST_F(BestTimeTest, TheLevelSelectShowsTheBestTimeInTheMedalsNamesPlace) {
  levels().profile().set_string("1-1", profile::medal, profile::gold);
  levels().profile().set_completed("1-1", true);
  levels().profile().set_string("1-2", profile::medal, profile::bronze);
  set_best_time("1-1", 417);
  Open("levelselecter");
  world().send_message(Find("MenuUImy"), "Onplay_but");
  Frames(1);
  const Levelbutton& timed = *Find("level1-1").get_component<Levelbutton>();
  EXPECT_EQ(timed.besttime->text, "0:08.34");
  EXPECT_TRUE(timed.besttime->object().active_in_hierarchy());
  EXPECT_FALSE(timed.medal->object().active_in_hierarchy());
  // A medal won before times were kept keeps its name.
  const Levelbutton& untimed = *Find("level1-2").get_component<Levelbutton>();
  EXPECT_FALSE(untimed.besttime->object().active_in_hierarchy());
  EXPECT_EQ(untimed.medal->text, "BRONZE");
  EXPECT_TRUE(untimed.medal->object().active_in_hierarchy());
}

}  // namespace
}  // namespace pa::testing
