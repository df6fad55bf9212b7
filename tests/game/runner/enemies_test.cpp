// The enemy riders as the scene builds them: the melee enemy wakes inside 20 units and
// charges; the bike enemy keeps a 2-unit gap and strikes once to its side.
#include <cmath>

#include "engine/anim/animation_player.h"
#include "engine/physics/collider.h"
#include "game/common/vocabulary.h"
#include "game/runner/clip_names.h"
#include "game/runner/world/Enemyarch.h"
#include "game/runner/world/Enemyman.h"
#include "runner_fixture.h"
#include "scenes/runner/runner_build.h"
#include "support/field_reader.h"

namespace pa::testing {
namespace {

/// Counts the strikes announced to the hero root.
class StrikeProbe : public Script {
 public:
  // Maps the message name to the method, so a message sent by name to the hero root reaches the
  // counter. The list is static, built once and shared by every probe.
  const OperationList& operations() const override {
    static const OperationList t = {op("Enemyattack", &StrikeProbe::Enemyattack)};
    return t;
  }
  void Enemyattack() { ++strikes; }
  int strikes = 0;
};

class Enemies : public RunnerTest {
 protected:
  void SetUp() override {
    RunnerTest::SetUp();
    hero = &world().create_object("hero");
    probe = &hero->add_component<StrikeProbe>();
    world().create_object("aim", &hero->placement()).set_tag(std::string(tag::enemylookat));
    road = &world().create_object("road");
  }
  SceneObject& Melee(Vec3 at) {
    SceneObject& e = runner::build_melee_enemy(world(), *road);
    return Born(e, at);
  }
  SceneObject& Bike(Vec3 at) {
    SceneObject& e = runner::build_bike_enemy(world(), *road);
    return Born(e, at);
  }
  SceneObject& Born(SceneObject& e, Vec3 at) {
    e.placement().set_position(at);
    world().send_message(e, msg::Enemyborn);
    Frames(1);
    e.placement().set_position(at);
    return e;
  }
  /// Physics steps run so far.
  int FieldSteps() const { return static_cast<int>(world_->time().time() / 0.02 + 1e-6); }
  bool Shown(SceneObject& enemy, std::string_view part) {
    return descendant(enemy, part).active_in_hierarchy();
  }
  static SceneObject& descendant(SceneObject& e, std::string_view path) {
    return pa::descendant(e, path);
  }

  SceneObject* hero = nullptr;
  SceneObject* road = nullptr;
  StrikeProbe* probe = nullptr;
};

TEST_F(Enemies, AMeleeEnemyExactlyTwentyAwayWaitsAsItsStandIn) {
  SceneObject& e = Melee({0, 0, 20});
  Frames(30);
  EXPECT_EQ(e.placement().position(), (Vec3{0, 0, 20}));
  EXPECT_TRUE(Shown(e, "lodplane"));
  EXPECT_FALSE(Shown(e, "bodymesh"));
}

TEST_F(Enemies, AMeleeEnemyJustInsideTwentyChargesAtTen) {
  SceneObject& e = Melee({0, 0, 19.9f});
  Frames(30);  // half a second: 25 steps
  EXPECT_NEAR(e.placement().position().z, 19.9f - 5, 0.05f);
  EXPECT_FALSE(Shown(e, "lodplane"));
  EXPECT_TRUE(Shown(e, "bodymesh"));
  EXPECT_TRUE(Shown(e, "weapon"));
  ASSERT_TRUE(
      RunUntil([&] { return e.get_component<AnimationPlayer>()->is_playing(clip::attack1); }, 120));
  EXPECT_LT(e.placement().position().z, 4.0f);
  float z = e.placement().position().z;
  // The charge gives way to a slow drift once the attack plays: 30 frames are half a second, and
  // at 2 units per second that makes 1 unit.
  Frames(30);
  EXPECT_NEAR(z - e.placement().position().z, 1, 0.05f) << "drifts on at 2 after the attack starts";
}

TEST_F(Enemies, AMeleeEnemyDyingFarAwayShowsItsFullModelAndGoesASecondLater) {
  SceneObject& e = Melee({0, 0, 30});
  Frames(2);
  world().send_message(e, msg::Enemydie);
  EXPECT_TRUE(Shown(e, "bodymesh"));
  EXPECT_FALSE(Shown(e, "lodplane"));
  auto* anim = e.get_component<AnimationPlayer>();
  EXPECT_TRUE(anim->is_playing(clip::die2));
  EXPECT_FLOAT_EQ(anim->state(clip::die2)->speed, 3);
  EXPECT_FLOAT_EQ(e.placement().position().z, 32) << "knocked back two units";
  EXPECT_FALSE(e.get_component<BoxCollider>()->enabled());
  // Brackets the one-second delay: after 55 frames (0.92 s) the body is still there, after 65
  // (1.08 s) it is gone.
  Frames(55);
  EXPECT_TRUE(e.active_self());
  Frames(10);
  EXPECT_FALSE(e.active_self());
}

// A starting offset from the hero and the sideways move expected from it. The move is a speed
// times the 0.02 s step: 2 units per second outward when too close, 7 inward when too far.
struct GapCase {
  const char* name;
  float x;
  float dx_per_step;  // sideways move in one step
};

class BikeGap : public Enemies, public ::testing::WithParamInterface<GapCase> {};

TEST_P(BikeGap, KeepsTwoUnitsToTheSide) {
  SceneObject& e = Bike({GetParam().x, 0, 10});
  float x = e.placement().position().x;
  int steps = FieldSteps();
  // A frame lasts 1/60 s, shorter than a 0.02 s step, so one frame brings at most one step and
  // some bring none. Waiting for the count to rise therefore stops after a single step, and three
  // frames are enough.
  RunUntil([&] { return FieldSteps() > steps; }, 3);  // exactly one step
  EXPECT_NEAR(e.placement().position().x - x, GetParam().dx_per_step, 0.0002f);
}

// From x 1 the bike moves 0.04 away from the hero, from x 4 it moves 0.14 towards it, and at
// exactly 2 it holds. The left side mirrors the signs.
INSTANTIATE_TEST_SUITE_P(
    Table, BikeGap,
    ::testing::Values(GapCase{"ExactlyTwoRight", 2, 0}, GapCase{"ExactlyTwoLeft", -2, 0},
                      GapCase{"NarrowRight", 1, 2 * 0.02f}, GapCase{"NarrowLeft", -1, -2 * 0.02f},
                      GapCase{"WideRight", 4, -7 * 0.02f}, GapCase{"WideLeft", -4, 7 * 0.02f}),
    [](const auto& info) { return std::string(info.param.name); });

// The weapon offset is local to the rider and points at the hero: an enemy on the right (x 1.5)
// strikes with the weapon at -0.8. Either the punch or the kick of that side is accepted.
struct StrikeCase {
  const char* name;
  float x;
  float weapon_x;
  std::string_view punch, kick;
};

class BikeStrike : public Enemies, public ::testing::WithParamInterface<StrikeCase> {};

TEST_P(BikeStrike, StrikesOnceTowardTheHero) {
  const StrikeCase& c = GetParam();
  SceneObject& e = Bike({c.x, 0, 10});
  SceneObject& weapon = descendant(e, "weapon");
  // The weapon appearing marks the moment of the strike, so the count must already be 1 here.
  // Another two seconds beside the hero must not add a second one.
  ASSERT_TRUE(RunUntil([&] { return weapon.active_self(); }, 120));
  EXPECT_EQ(probe->strikes, 1);
  EXPECT_FLOAT_EQ(weapon.placement().local_position().x, c.weapon_x);
  auto* rider = descendant(e, "rovane").get_component<AnimationPlayer>();
  EXPECT_TRUE(rider->is_playing(c.punch) || rider->is_playing(c.kick));
  Frames(120);
  EXPECT_EQ(probe->strikes, 1) << "once per life";
  // A new life brings the weapon back beside the rider but leaves it shown.
  world().send_message(e, msg::Enemyborn);
  EXPECT_EQ(weapon.placement().local_position(), (Vec3{0, 1, 0}));
  EXPECT_TRUE(weapon.active_self());
}

INSTANTIATE_TEST_SUITE_P(
    Table, BikeStrike,
    ::testing::Values(StrikeCase{"FromTheRight", 1.5f, -0.8f, clip::left_punch, clip::left_kick},
                      StrikeCase{"FromTheLeft", -1.5f, 0.8f, clip::right_punch, clip::right_kick}),
    [](const auto& info) { return std::string(info.param.name); });

// Each spot breaks one condition: too far to the side, too far ahead, too far behind.
TEST_F(Enemies, ABikeEnemyOutOfReachNeverWindsUp) {
  for (Vec3 at : {Vec3{5, 0, 10}, Vec3{1, 0, 20}, Vec3{1, 0, -20}}) {
    SceneObject& e = Bike(at);
    // With time stopped, the step called by hand decides on the exact distance set here. The scale
    // goes back to 1 before the next bike is built, because its birth runs a frame.
    world().time().set_time_scale(0);
    e.placement().set_position(at);
    e.get_component<Enemyarch>()->every_step();  // no time passes: it stays where it is
    EXPECT_EQ(FieldReader(*e.get_component<Enemyarch>()).number("attack"), 0)
        << at.x << " " << at.z;
    world().time().set_time_scale(1);
  }
}

TEST_F(Enemies, ABikeEnemyDyingDuringItsWindUpStillStrikesAndStays) {
  SceneObject& e = Bike({1.5f, 0, 10});
  Frames(3);
  // Makes sure the wind-up has begun before the death; otherwise the strike expected below would
  // prove nothing about a strike already under way.
  ASSERT_EQ(FieldReader(*e.get_component<Enemyarch>()).number("attack"), 1);
  world().send_message(e, msg::Enemydie);
  EXPECT_FALSE(Shown(e, "dirtbike"));
  EXPECT_TRUE(Shown(e, "bikeragdoll"));
  EXPECT_FALSE(e.get_component<BoxCollider>()->enabled());
  Frames(60);
  EXPECT_EQ(probe->strikes, 1);
  EXPECT_TRUE(descendant(e, "weapon").active_self());
  Frames(120);
  EXPECT_TRUE(e.active_self()) << "the dead rider stays until its tile hides it";
  EXPECT_TRUE(Shown(e, "rovane"));
}

}  // namespace
}  // namespace pa::testing

namespace pa::testing {
namespace {

// A blow switches the enemy weapon's hit volume off; a pooled enemy's next life and a hammer
// monster shown again must be able to hurt the hero again.
TEST_F(Enemies, ANewLifeRearmsTheWeaponThatLandedABlow) {
  // Born has already sent one Enemyborn, so the message below stands for the next life. At 40
  // units the enemy is beyond its waking distance and does not charge meanwhile.
  SceneObject& e = Melee({0, 0, 40});
  BoxCollider* club = descendant(e, "weapon").get_component<BoxCollider>();
  ASSERT_NE(club, nullptr);
  club->set_enabled(false);  // what the hero's trigger does to a weapon that hit it
  world().send_message(e, msg::Enemyborn);
  EXPECT_TRUE(club->enabled());
}

TEST_F(Enemies, AHammerMonsterShownAgainRearmsItsHammer) {
  SceneObject& monster = runner::build_hammer_monster(world(), *road);
  Frames(1);
  BoxCollider* head = descendant(monster, "hammer/swing/hammerhit").get_component<BoxCollider>();
  ASSERT_NE(head, nullptr);
  head->set_enabled(false);
  monster.set_active(false);
  monster.set_active(true);
  EXPECT_TRUE(head->enabled());
}

}  // namespace
}  // namespace pa::testing
