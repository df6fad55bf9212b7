// Power attacks spend their stored stock and share one second of display; the sword holder
// shows the stored sword; the stock labels show the store's values.
#include "engine/physics/collider.h"
#include "engine/ui/graphics.h"
#include "game/common/vocabulary.h"
#include "game/runner/hero/Playercntl.h"
#include "game/runner/hero/Weaponman.h"
#include "runner_fixture.h"

namespace pa::testing {
namespace {

// Checks the power attacks and the sword holder by calling the script methods directly and reading
// back the stock in the preferences, the effects on show and the label texts. Each test begins on
// the home panel, so those that need a ride call LetsPlay first. The expected numbers start from
// the seeded stock of 20 and 10 unless a test stores its own. Time is counted at 60 frames to the
// second.
class Powers : public RunnerTest {
 protected:
  void SetUp() override {
    RunnerTest::SetUp();
    ShowHome();
  }
  Playercntl& Hero() { return Script<Playercntl>(); }
};

TEST_F(Powers, APowerSpendsOneUnitAndShowsForOneSecond) {
  LetsPlay();
  Hero().Powera1();
  EXPECT_EQ(Prefs().get_int(key::power1), 19);
  EXPECT_TRUE(Shown("power1"));
  // 55 frames are 0.92 seconds, just inside the second of display; the next 10 bring it to 1.08,
  // just past it.
  Frames(55);
  EXPECT_TRUE(Shown("power1"));
  Frames(10);
  EXPECT_FALSE(Shown("power1"));
}

/// A still enemy rider beside the hero, out of reach of the hero's own trigger.
SceneObject& Rider(World& w, Vec3 at) {
  SceneObject& o = w.create_object("rider");
  o.set_tag(std::string(tag::enemyarch));
  o.placement().set_position(at);
  auto& box = o.add_component<BoxCollider>();
  box.set_size({0.6f, 2, 0.6f});
  box.set_center({0, 1, 0});
  return o;
}

TEST_F(Powers, APowerAndTheSwordKillForAThousand) {
  LetsPlay();
  Vec3 hero = Find("Playermain").placement().position();
  Rider(world(), hero + Vec3{4, 0, 0.5f});
  int score = Playercntl::score;
  Hero().Powera2();
  Frames(2);
  EXPECT_GE(Playercntl::score - score, 1000);
  // Riding gives 2 points per step at 50 steps a second, so two frames hold at most two steps, or
  // 4 points.
  EXPECT_LE(Playercntl::score - score, 1004);  // and a step or two of riding

  // A second lets the first power's effect run out, so that the next kill is the sword's own. The
  // hero has ridden on meanwhile, which is why the position is read again.
  Frames(60);
  hero = Find("Playermain").placement().position();
  Rider(world(), hero + Vec3{-2.2f, 0, 0.8f});
  score = Playercntl::score;
  Hero().Sla();
  Frames(2);
  EXPECT_GE(Playercntl::score - score, 1000);
  EXPECT_LE(Playercntl::score - score, 1004);  // and a step or two of riding
}

TEST_F(Powers, AnEmptyStockOrADeadHeroDoesNothing) {
  LetsPlay();
  Prefs().set_int(key::power1, 0);
  Hero().Powera1();
  EXPECT_FALSE(Shown("power1"));
  EXPECT_EQ(Prefs().get_int(key::power1), 0);
  // Power 2 still has its stock of 10, so death alone is what stops it.
  world().send_message(Find("Playermain"), msg::Ondie);
  Hero().Powera2();
  EXPECT_FALSE(Shown("power2"));
  EXPECT_EQ(Prefs().get_int(key::power2), 10);
}

TEST_F(Powers, BothEffectsHideOneSecondAfterTheFirstUse) {
  LetsPlay();
  Hero().Powera1();
  Frames(30);
  Hero().Powera2();
  EXPECT_TRUE(Shown("power1"));
  EXPECT_TRUE(Shown("power2"));
  // 65 frames after the first use but only 35 after the second: the second effect is cut short at
  // about 0.6 seconds, because both share one timer.
  Frames(35);
  EXPECT_FALSE(Shown("power1"));
  EXPECT_FALSE(Shown("power2"));
  EXPECT_EQ(Prefs().get_int(key::power1), 19);
  EXPECT_EQ(Prefs().get_int(key::power2), 9);
}

TEST_F(Powers, AppliedPowersSkipTheStock) {
  Prefs().set_int(key::power2, 0);
  // The hero still counts as dead on the home panel, which would stop Powera2.
  Hero().Appypower2();  // even before the ride
  EXPECT_TRUE(Shown("power2"));
  EXPECT_EQ(Prefs().get_int(key::power2), 0);
}

TEST_F(Powers, TheStockLabelsShowTheStoreWhenTheRidePanelOpens) {
  // Stored before the ride panel opens, since that is when the labels are filled.
  Prefs().set_int(key::power1, 7);
  LetsPlay();
  EXPECT_EQ(Find("power1label").get_component<Text>()->text, "x 7");
  EXPECT_EQ(Find("power2label").get_component<Text>()->text, "x 10");
}

TEST_F(Powers, TheStockLabelShowsTheStockLeftAfterEachUse) {
  LetsPlay();
  Hero().Powera1();
  EXPECT_EQ(Find("power1label").get_component<Text>()->text, "x 19");
  // Lets the first display end before the second use. The label itself is checked with no frame in
  // between, so it changes within the call.
  Frames(65);
  Hero().Powera1();
  EXPECT_EQ(Find("power1label").get_component<Text>()->text, "x 18");
  EXPECT_EQ(Find("power2label").get_component<Text>()->text, "x 10");
}

TEST_F(Powers, TheStoredSwordIsShown) {
  EXPECT_TRUE(Shown("sword1"));
  EXPECT_FALSE(Shown("sword2"));
  Prefs().set_string(key::sworduse, "sword2");
  // The holder reads the stored name again here; the swords swap within the call.
  Script<Weaponman>().Selectsword();
  EXPECT_FALSE(Shown("sword1"));
  EXPECT_TRUE(Shown("sword2"));
}

TEST_F(Powers, AnUnknownSwordHidesThemAllAndTheTrailStaysOff) {
  Prefs().set_string(key::sworduse, "excalibur");
  // The home scene is shown again so that the holder meets the unknown name as it starts up, not
  // through Selectsword.
  ShowHome();
  auto& holder = Script<Weaponman>();
  EXPECT_FALSE(Shown("sword1"));
  EXPECT_FALSE(Shown("sword2"));
  holder.Activatetrail();
  EXPECT_FALSE(Shown("Swordtrail"));
}

}  // namespace
}  // namespace pa::testing
