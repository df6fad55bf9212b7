// The ride's state machine across loads of the runner scene: home, camera roll, riding, dead,
// continue granted, play again; the score, the best score and the seeded preferences.
#include "engine/audio/master_volume.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "engine/ui/button.h"
#include "game/common/vocabulary.h"
#include "game/runner/hero/Playercntl.h"
#include "game/runner/world/Levelman.h"
#include "runner_fixture.h"

namespace pa::testing {
namespace {

// Drives the ride from the home panel through the camera roll, the ride and death to a reload, and
// checks the panels, counters and preferences at each stage. The static fields of Playercntl and
// Levelman outlive a scene load, and they carry a continue or a new game across it. SavemePlay or
// PlayAgain must therefore be called before Reload, and the new scene then clears the flag it
// finds. The death flag also means "not riding": it is true on the home panel and during the roll.
class RideState : public RunnerTest {
 protected:
  Playercntl& Hero() { return Script<Playercntl>(); }
  /// From the home panel through the roll into the ride.
  void RollIntoRide() {
    world().send_message(Find("Playermain"), "Rollcamcon");
    // The roll is given five seconds. A failed ASSERT leaves only this helper, and the calling
    // test goes on.
    ASSERT_TRUE(RunUntil([] { return !Playercntl::death; }, 300));
  }
  // The extra frame lets the load take effect. Objects found before it belong to the old scene, so
  // tests look them up again afterwards.
  void Reload() {
    world().load_scene("varnak1");
    Frames(1);
  }
};

TEST_F(RideState, FirstStartShowsHomeAndSeedsTheStore) {
  // A stored 0 is a real value and must not be mistaken for a missing key.
  Prefs().set_int(key::totallifesaver, 0);  // seeding never overwrites
  LoadRunner();
  Frames(30);
  EXPECT_TRUE(Playercntl::death);
  EXPECT_TRUE(Shown("menuui"));
  EXPECT_FALSE(Shown("gameui"));
  EXPECT_EQ(Find("Playermain").placement().position(), Vec3{});
  EXPECT_EQ(Playercntl::score, 0);
  EXPECT_EQ(Prefs().get_int(key::totallifesaver), 0);
  EXPECT_EQ(Prefs().get_int(key::power1), 20);
  EXPECT_EQ(Prefs().get_int(key::power2), 10);
  EXPECT_EQ(Prefs().get_int(key::shieldtime), 10);
  EXPECT_EQ(Prefs().get_int(key::healvalue), 10);
  EXPECT_EQ(Prefs().get_int(key::armourkey), 10);
  EXPECT_EQ(Prefs().get_int(key::hiscore), 0);
  // Reading a missing number could give 0 as well, so the key's presence is checked on its own.
  EXPECT_TRUE(Prefs().has_key(key::hiscore));
  EXPECT_FLOAT_EQ(Prefs().get_float(key::soundvol), 1.0f);
  EXPECT_EQ(Prefs().get_string(key::sworduse), "sword1");
  EXPECT_EQ(Prefs().get_int(key::lifesaverspawner), 0);
}

TEST_F(RideState, TheRollEndsInARideAtFullSpeed) {
  ShowHome();
  RollIntoRide();
  EXPECT_FALSE(Shown("menuui"));
  EXPECT_TRUE(Shown("gameui"));
  EXPECT_TRUE(Shown("mcam"));
  EXPECT_FALSE(Shown("rollcam"));
  EXPECT_LT(Find("rollcamobj").placement().position().z, Playercntl::kRollEnd);
  EXPECT_FLOAT_EQ(Hero().speed, 25);
  float z = Find("Playermain").placement().position().z;
  Frames(60);
  // One second at speed 25, made of 50 steps of 0.5 units.
  EXPECT_NEAR(Find("Playermain").placement().position().z - z, 25, 0.01f);
}

TEST_F(RideState, ScoreGrowsByTwoPerStepAndTheBestIsStoredMidRide) {
  Prefs().set_int(key::hiscore, 100);
  ShowHome();
  RollIntoRide();
  int before = Playercntl::score;
  Frames(60);  // one second: 50 steps
  EXPECT_EQ(Playercntl::score - before, 100);
  // The ride has to pass the stored best of 100 first; from then on the best follows the score
  // without waiting for death.
  ASSERT_TRUE(RunUntil([] { return Playercntl::score > 100; }, 120));
  Frames(1);
  EXPECT_EQ(Prefs().get_int(key::hiscore), Playercntl::score);
}

TEST_F(RideState, TheRideSoundAndTheVolumeFollowThePauseMessagesAndTheStore) {
  ShowHome();
  RollIntoRide();
  auto* engine = Find("enginesound").get_component<SoundSource>();
  EXPECT_TRUE(engine->is_playing());
  world().send_message(Find("Playermain"), msg::EnginesoundOff);
  EXPECT_FALSE(engine->enabled());
  EXPECT_FALSE(engine->is_playing());
  world().send_message(Find("Playermain"), msg::EnginesoundOn);
  EXPECT_TRUE(engine->enabled());
  EXPECT_TRUE(engine->is_playing());
  Prefs().set_float(key::soundvol, 0.25f);
  Frames(3);
  EXPECT_FLOAT_EQ(master_volume(), 0.25f);
  // The master volume is not part of the world, so it is put back by hand for the tests that
  // follow.
  set_master_volume(1);
}

TEST_F(RideState, ContinueKeepsScoreCoinsAndRatesAndRestartsAtTheOrigin) {
  Prefs().set_int(key::totallifesaver, 2);
  ShowHome();
  RollIntoRide();
  Frames(200);
  SceneObject& hero = Find("Playermain");
  world().send_message(hero, msg::OnCollect);
  world().send_message(hero, msg::Ondie);
  int score = Playercntl::score;
  int rate = Levelman::enemybikerate;
  // A fresh game starts with a rate of 8. The rate must have dropped below that, or the later
  // check could not tell a kept rate from a reset one.
  ASSERT_LT(rate, 8);
  Frames(200);  // three seconds on: the game-over panel
  EXPECT_TRUE(Shown("goverui"));
  EXPECT_FALSE(Shown("gameui"));
  // No points are added while the hero lies dead.
  EXPECT_EQ(Playercntl::score, score);

  world().find_first<Playercntl>()->SavemePlay();
  EXPECT_TRUE(Playercntl::saveme);
  // The life saver is spent at the call, before the scene reloads.
  EXPECT_EQ(Prefs().get_int(key::totallifesaver), 1);
  Reload();
  EXPECT_FALSE(Playercntl::death);
  EXPECT_FALSE(Playercntl::saveme);
  EXPECT_EQ(Playercntl::coin, 1);
  EXPECT_GE(Playercntl::score, score);
  // The frame run by Reload may already hold one step of riding, worth 2 points.
  EXPECT_LE(Playercntl::score, score + 2);
  EXPECT_EQ(Levelman::enemybikerate, rate);
  // The hero restarts at the origin and has travelled for one frame: 25 / 60, about 0.42 units.
  EXPECT_NEAR(Find("Playermain").placement().position().z, 25.0f / 60, 0.01f);
  EXPECT_FALSE(Shown("menuui"));
  EXPECT_TRUE(Shown("gameui"));
  EXPECT_FLOAT_EQ(Script<Playercntl>().health(), 1);
}

TEST_F(RideState, PlayAgainRunsTheRollWithoutTheMenuAndStartsFromZero) {
  ShowHome();
  RollIntoRide();
  Frames(120);
  world().send_message(Find("Playermain"), msg::Ondie);
  Frames(200);
  ASSERT_GT(Playercntl::score, 0);
  // The flag set here makes the next load skip the menu and go straight to the roll.
  world().find_first<Playercntl>()->PlayAgain();
  Reload();
  EXPECT_FALSE(Playercntl::playag);
  EXPECT_FALSE(Shown("menuui"));
  EXPECT_TRUE(Playercntl::death);  // rolling, not yet riding
  ASSERT_TRUE(RunUntil([] { return !Playercntl::death; }, 300));
  // The score began again from zero; one step of the new ride may already have counted.
  EXPECT_LE(Playercntl::score, 2);
  EXPECT_EQ(Playercntl::coin, 0);
  EXPECT_EQ(Levelman::enemybikerate, 8);
}

// The continue control on the game over page, with a life saver to spend and without one.
struct ContinueCase {
  int life_savers;
  bool rides_on;  ///< the scene reloads into the ride; else the shortage notice shows
};

class Continue : public RideState, public ::testing::WithParamInterface<ContinueCase> {};

TEST_P(Continue, SpendsALifeSaverOrShowsTheShortage) {
  const ContinueCase c = GetParam();
  Prefs().set_int(key::totallifesaver, c.life_savers);
  ShowHome();
  RollIntoRide();
  world().send_message(Find("Playermain"), msg::Ondie);
  Frames(200);
  world().find("savemebut")->get_component<Button>()->click();
  // One frame for the click to act and one for the scene it may load.
  Frames(2);
  EXPECT_EQ(Playercntl::death, !c.rides_on);
  // Both cases end at 0: the first spends its one life saver, the second has none and must not go
  // below zero.
  EXPECT_EQ(Prefs().get_int(key::totallifesaver), 0);
  // Hidden either way: the new ride does not show the game over page, and the shortage notice
  // takes the place of the control and its timer.
  EXPECT_FALSE(Shown("savemebut"));
  EXPECT_FALSE(Shown("savemetimer"));
  EXPECT_EQ(Shown("coinshortui"), !c.rides_on);
  EXPECT_EQ(Shown("nextbut"), !c.rides_on);
  EXPECT_FALSE(Playercntl::saveme);
}

INSTANTIATE_TEST_SUITE_P(LifeSavers, Continue,
                         ::testing::Values(ContinueCase{1, true}, ContinueCase{0, false}));

TEST_F(RideState, DeathStopsTheHeroAndOpensTheGameOverPanelThreeSecondsLater) {
  ShowHome();
  RollIntoRide();
  SceneObject& hero = Find("Playermain");
  world().send_message(hero, msg::Ondie);
  // A kinematic body is not moved by gravity or contacts, which keeps the hero where it died.
  EXPECT_TRUE(hero.get_component<Body>()->is_kinematic());
  Vec3 at = hero.placement().position();
  int score = Playercntl::score;
  // 170 frames are 2.83 seconds, just short of the three; the 20 that follow make 3.17.
  Frames(170);
  EXPECT_FALSE(Shown("goverui"));
  EXPECT_EQ(hero.placement().position(), at);
  EXPECT_EQ(Playercntl::score, score);
  Frames(20);
  EXPECT_TRUE(Shown("goverui"));
  EXPECT_FALSE(Shown("gameui"));
}

TEST_F(RideState, AMissedBridgeStillEndsInTheGameOverPanel) {
  ShowHome();
  RollIntoRide();
  SceneObject& hero = Find("Playermain");
  world().send_message(hero, "BridgeMiss");
  EXPECT_TRUE(Playercntl::death);
  // The point that enemies look at is no longer under the hero once the bridge is missed.
  EXPECT_EQ(hero.placement().find_child("Enemylookat"), nullptr);
  float y = hero.placement().position().y;
  Frames(190);
  // Unlike an ordinary death, which pins the hero in place, this one lets it drop, and the panel
  // must still open on time.
  EXPECT_LT(hero.placement().position().y, y - 10) << "the hero falls";
  EXPECT_TRUE(Shown("goverui"));
  EXPECT_FALSE(Shown("gameui"));
}

}  // namespace
}  // namespace pa::testing
