// What touches the hero: blows and their armour-reduced cost, parries, obstacles, kills by
// body and shield, pickups and their stored counters.
#include <climits>
#include <utility>

#include "engine/anim/animation_player.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "game/common/vocabulary.h"
#include "game/runner/clip_names.h"
#include "game/runner/hero/Playercntl.h"
#include "game/runner/hero/Playerman.h"
#include "game/runner/hero/Shieldman.h"
#include "runner_fixture.h"

namespace pa::testing {
namespace {

// Starts each test inside a ride and hands made-up tagged colliders straight to the hero's trigger
// handler, so most results are checked with no frame run in between. A touch then shows up in
// three places: the rider's health, the static counters of Playercntl, and the stored preferences.
// Because those checks run before the ride moves on, its own points per step stay out of the sums.
// The obstacle test differs: it stands a wall on the road and lets the ride run into it.
class Hits : public RunnerTest {
 protected:
  void SetUp() override {
    RunnerTest::SetUp();
    StartRide();
  }
  /// A tagged object with a box collider, at `x` beside the hero.
  SceneObject& Thing(std::string_view tag, float x = 0) {
    SceneObject& o = world().create_object("thing");
    o.set_tag(std::string(tag));
    // Only z is taken from the hero, at the moment of creation; x is a world coordinate, so its
    // sign means left or right while the hero is near the middle of the road.
    o.placement().set_position({x, 0, Hero().position().z});
    o.add_component<BoxCollider>().set_trigger(true);
    return o;
  }
  // The object must carry a collider, since the pointer is dereferenced unchecked. The handler
  // runs within this call.
  void Touch(SceneObject& o) { Script<Playerman>().on_trigger_entry(*o.get_component<Collider>()); }
  void Blow(float x = 0) { Touch(Thing(tag::enemyweapon, x)); }
  Placement& Hero() { return Find("Playermain").placement(); }
  float Health() { return Script<Playercntl>().health(); }
};

// Armour is the stored value before the pickups, and the pickups come before the blows. The health
// is what is left afterwards, with a full rider at 1.
struct DamageCase {
  const char* name;
  int armour;
  int pickups;
  int blows;
  float health;
  bool dead;
};

class Damage : public Hits, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(Damage, CostsTheArmourReducedHit) {
  const DamageCase& c = GetParam();
  // The ride is already under way here, so the blow has to work from the stored armour and not
  // from a copy taken at the start.
  Prefs().set_int(key::armourkey, c.armour);
  for (int i = 0; i < c.pickups; ++i) Touch(Thing(tag::armour));
  for (int i = 0; i < c.blows; ++i) Blow();
  EXPECT_NEAR(Health(), c.health, 1e-4f);
  EXPECT_EQ(Playercntl::death, c.dead);
}

// The rows fit a cost per blow of 1.31 - 0.005 * armour. Armour 10 costs 1.26 and kills, 262 costs
// 0, and 300 costs -0.19, which lifts health to 1.19. Three pickups leave 0.04, a cost of 0.96,
// which matches armour 70. A fatal blow leaves health at 0, not below.
INSTANTIATE_TEST_SUITE_P(
    Table, Damage,
    ::testing::Values(DamageCase{"OneBlowKillsAtFullHealth", 10, 0, 1, 0, true},
                      DamageCase{"ThreeArmoursSurviveOne", 10, 3, 1, 0.04f, false},
                      DamageCase{"ButNotTwo", 10, 3, 2, 0, true},
                      DamageCase{"Armour262CostsNothing", 262, 0, 3, 1, false},
                      DamageCase{"MoreArmourHeals", 300, 0, 1, 1.19f, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The line keeps the form the health has always been written in: six decimals.
TEST_F(Hits, ABlowLogsTheHealthLeftAndTheArmour) {
  // The armour 10 case has to come last: its blow kills, and a dead hero takes no further touches.
  // The logged -0.26 is the health before it is held at 0.
  for (auto [armour, line] : {std::pair{300, "health=1.190000armourkeyvalue =300"},
                              {10, "health=-0.260000armourkeyvalue =10"}}) {
    // Brings health back to exactly 1 before the blow. In the second pass it is 1.19, so the
    // amount healed is -0.19.
    Script<Playercntl>().OnHeal(1 - Health());
    Prefs().set_int(key::armourkey, armour);
    LogCapture log;
    Blow();
    EXPECT_EQ(log.count(LogLevel::info, line), 1) << line;
  }
}

TEST_F(Hits, ABlowDuringAnAttackIsParriedButStillDisarms) {
  Script<Playercntl>().Sra();
  SceneObject& arrow = Thing(tag::arrow, -2);
  SceneObject& club = Thing(tag::enemyweapon, 2);
  // No frame runs after the attack starts, so it is still going on for both touches. The arrow
  // vanishes whole, while the club stays in view and loses its collider.
  Touch(arrow);
  Touch(club);
  EXPECT_FLOAT_EQ(Health(), 1);
  EXPECT_FALSE(arrow.active_self());
  EXPECT_FALSE(club.get_component<BoxCollider>()->enabled());
  EXPECT_FALSE(Playercntl::death);
}

TEST_F(Hits, ABlowFromTheLeftPlaysTheLeftHit) {
  // At armour 200 a blow costs 0.31, so the rider still has 0.38 after two and lives to play the
  // second clip.
  Prefs().set_int(key::armourkey, 200);
  Blow(-2);
  auto* rider = Find("rovane").get_component<AnimationPlayer>();
  EXPECT_TRUE(rider->is_playing(clip::left_hit));
  Blow(2);
  EXPECT_TRUE(rider->is_playing(clip::right_hit));
}

TEST_F(Hits, AnObstacleKillsEvenWithTheShieldUpDuringAnAttack) {
  SceneObject& hero = Find("Playermain");
  world().send_message(hero, msg::OnShield);
  Script<Playercntl>().Sra();
  SceneObject& wall = world().create_object("wall");
  wall.set_tag(std::string(tag::obstacle1));
  wall.placement().set_position({0, 0, Hero().position().z + 6});
  // Unlike the objects from Thing, this collider is not made a trigger. It is 3 wide and, with its
  // centre raised by 1, stands from the road up to a height of 2.
  auto& box = wall.add_component<BoxCollider>();
  box.set_size({3, 2, 0.5f});
  box.set_center({0, 1, 0});
  ASSERT_TRUE(RunUntil([] { return Playercntl::death; }, 60));
  // The shield is still up at the moment of death, so the kill cannot be put down to its having
  // run out.
  EXPECT_TRUE(Shown("shield"));
  EXPECT_FALSE(box.enabled());
  EXPECT_FLOAT_EQ(Health(), 0);
}

TEST_F(Hits, ASecondShieldDoesNotExtendTheFirst) {
  SceneObject& hero = Find("Playermain");
  world().send_message(hero, msg::OnShield);
  Frames(300);  // five seconds
  world().send_message(hero, msg::OnShield);
  // This makes 595 frames, about 9.9 seconds after the first pickup. Had the second pickup
  // restarted the time, the shield would last until frame 900 and the last check would fail.
  Frames(295);
  EXPECT_TRUE(Shown("shield"));
  Frames(10);  // ten seconds after the first pickup
  EXPECT_FALSE(Shown("shield"));
}

TEST_F(Hits, RunningIntoEnemiesKillsThemForTheirPoints) {
  int score = Playercntl::score;
  Touch(Thing(tag::enemy));
  EXPECT_EQ(Playercntl::score, score + 100);
  Touch(Thing(tag::enemyarch));
  // The total is 100 for the enemy plus 1000 for the rider.
  EXPECT_EQ(Playercntl::score, score + 1100);
  EXPECT_FLOAT_EQ(Health(), 1);
}

TEST_F(Hits, TheShieldKillsAndDisarms) {
  world().send_message(Find("Playermain"), msg::OnShield);
  auto& shield = Script<Shieldman>();
  int score = Playercntl::score;
  SceneObject& rider = Thing(tag::enemyarch);
  SceneObject& arrow = Thing(tag::arrow);
  SceneObject& club = Thing(tag::enemyweapon);
  // The shield has its own trigger handler, so Touch, which goes to the hero's, is not used. The
  // rider is worth 100 here, against 1000 when the hero's body hits it, and the two weapons add
  // nothing.
  shield.on_trigger_entry(*rider.get_component<Collider>());
  shield.on_trigger_entry(*arrow.get_component<Collider>());
  shield.on_trigger_entry(*club.get_component<Collider>());
  EXPECT_EQ(Playercntl::score, score + 100);
  EXPECT_FALSE(arrow.active_self());
  EXPECT_FALSE(club.get_component<BoxCollider>()->enabled());
}

TEST_F(Hits, PickupsCountAtOnceAndSurviveDeath) {
  Prefs().set_int(key::totalcoin, 40);
  Prefs().set_int(key::totallifesaver, 3);
  int score = Playercntl::score;
  SceneObject& coin = Thing(tag::collectable);
  Touch(coin);
  Touch(Thing(tag::lifesaver));
  Touch(Thing(tag::gift));
  EXPECT_FALSE(coin.active_self());
  EXPECT_EQ(Playercntl::coin, 1);
  EXPECT_EQ(Prefs().get_int(key::totalcoin), 41);
  EXPECT_EQ(Prefs().get_int(key::totallifesaver), 4);
  EXPECT_EQ(Playercntl::score, score + 2000);
  world().send_message(Find("Playermain"), msg::Ondie);
  // The coin was stored when it was touched, so death neither adds it a second time nor loses it.
  EXPECT_EQ(Prefs().get_int(key::totalcoin), 41);
}

TEST_F(Hits, CountersFullUpStopAtTheirLargestValue) {
  Prefs().set_int(key::totalcoin, INT_MAX);
  Prefs().set_int(key::totallifesaver, INT_MAX);
  Playercntl::coin = INT_MAX;
  // The gift's points alone would pass the limit, so the kill and the riding points arrive with
  // the score already full. Signed overflow is undefined in C++, so the sum has to be held back
  // before it is made.
  Playercntl::score = INT_MAX - 1500;
  Touch(Thing(tag::collectable));
  Touch(Thing(tag::lifesaver));
  Touch(Thing(tag::gift));
  Touch(Thing(tag::enemy));
  Frames(3);  // the ride's own points per step
  EXPECT_EQ(Prefs().get_int(key::totalcoin), INT_MAX);
  EXPECT_EQ(Prefs().get_int(key::totallifesaver), INT_MAX);
  EXPECT_EQ(Playercntl::coin, INT_MAX);
  EXPECT_EQ(Playercntl::score, INT_MAX);
  EXPECT_EQ(Prefs().get_int(key::hiscore), INT_MAX);
}

TEST_F(Hits, ADeadHeroTouchesNothing) {
  world().send_message(Find("Playermain"), msg::Ondie);
  int score = Playercntl::score;
  SceneObject& gift = Thing(tag::gift);
  Touch(gift);
  EXPECT_TRUE(gift.active_self());
  EXPECT_EQ(Playercntl::score, score);
}

TEST_F(Hits, FlyUpLiftsTheModelAndTakesTheRollCameraAlong) {
  Touch(Thing(tag::flyup));
  EXPECT_TRUE(Find("Playermain").get_component<AnimationPlayer>()->is_playing(clip::player_go_up));
  EXPECT_EQ(Find("rollcamobj").placement().parent(), &Hero());
  // 48 frames are 0.8 seconds. The height is read from the model's local position, so it measures
  // the lift relative to its parent.
  Frames(48);
  EXPECT_GT(Find("model").placement().local_position().y, 3.0f);
}

}  // namespace
}  // namespace pa::testing
