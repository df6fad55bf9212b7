// A tile's furnishing: one obstacle at a time in its place, the enemy 20 ahead at its side
// offset, coins in one lane, gifts at the enemy places, one building variant a side.
#include <cmath>
#include <vector>

#include "game/common/vocabulary.h"
#include "game/runner/world/Tileman.h"
#include "runner_fixture.h"
#include "support/field_reader.h"

namespace pa::testing {
namespace {

/// Notes where its object stood when "Enemyborn" arrived.
class BornProbe : public Script {
 public:
  // Lets the probe receive the same birth message as a real enemy, by name.
  const OperationList& operations() const override {
    static const OperationList t = {op("Enemyborn", &BornProbe::Enemyborn)};
    return t;
  }
  // Records the position at the moment of the message, which lets a test tell whether the tile
  // moves its enemy before or after the birth.
  void Enemyborn() {
    born_at = placement().position();
    ++births;
  }
  Vec3 born_at;
  int births = 0;
};

class Furnishing : public RunnerTest {
 protected:
  // The tile stands at z 100, so expected world positions are 100 plus an offset. The lists are
  // filled before any frame runs, because the tile puts up its buildings in its first one. The
  // lane obstacle comes first, which the single-obstacle test relies on.
  void SetUp() override {
    RunnerTest::SetUp();
    tile = &world().create_object("tile");
    tile->placement().set_position({0, 0, 100});
    man = &tile->add_component<Tileman>();
    man->place = {-3.5f, 0, 3.5f};
    man->enemyplace = {-5, 5};
    man->obstacles = {Child("lane", tag::obstacle1), Child("hammer", tag::obstacle2)};
    for (int i = 0; i < 8; ++i) man->collectables.push_back(Child("coin", tag::collectable));
    for (int i = 0; i < 5; ++i) man->gifts.push_back(Child("gift", tag::gift));
    for (int i = 0; i < 3; ++i) {
      man->building_left.push_back(Child("left", "Untagged"));
      man->building_right.push_back(Child("right", "Untagged"));
    }
  }
  // Children start hidden, so whatever a test later finds shown was switched on by the tile or by
  // the test itself.
  Ref<SceneObject> Child(std::string name, std::string_view child_tag) {
    SceneObject& o = world().create_object(std::move(name), &tile->placement());
    o.set_tag(std::string(child_tag));
    o.set_active(false);
    return o;
  }
  // Replaces the tile's enemy list with this one, leaving the tile no choice. The odd spot at x 9
  // is neither an enemy place nor the tile's own position, so a birth there is recognisable.
  SceneObject& Enemy(std::string_view enemy_tag) {
    SceneObject& e = *Child("enemy", enemy_tag);
    e.placement().set_position({9, 0, 0});
    probe = &e.add_component<BornProbe>();
    man->enemys = {e};
    return e;
  }
  static int CountShown(const std::vector<Ref<SceneObject>>& v) {
    int n = 0;
    for (const auto& o : v) n += o->active_self() ? 1 : 0;
    return n;
  }

  SceneObject* tile = nullptr;
  Tileman* man = nullptr;
  BornProbe* probe = nullptr;
};

// The obstacle and its lane vary from turn to turn, so forty turns are run to see both kinds.
// Exactly one may be shown each time, which means the previous one has to be hidden first.
TEST_F(Furnishing, OneObstacleAtATimeEachInItsPlace) {
  bool saw_lane = false, saw_other = false;
  for (int turn = 0; turn < 40; ++turn) {
    man->CreateObstacle();
    ASSERT_EQ(CountShown(man->obstacles), 1);
    SceneObject& shown =
        *(man->obstacles[0]->active_self() ? man->obstacles[0] : man->obstacles[1]);
    Vec3 at = shown.placement().position();
    if (shown.compare_tag(tag::obstacle1)) {
      saw_lane = true;
      EXPECT_TRUE(at.x == -3.5f || at.x == 0 || at.x == 3.5f) << at.x;
      EXPECT_FLOAT_EQ(at.z, 100);
    } else {
      saw_other = true;
      // Only the lane obstacle takes one of the three lanes; any other keeps the middle, 4 units
      // before the tile's centre (z 96 here).
      EXPECT_EQ(shown.placement().local_position(), (Vec3{0, 0, -4}));
    }
    EXPECT_EQ(FieldReader(*man).text("curobs"), shown.path());
  }
  EXPECT_TRUE(saw_lane && saw_other);
}

// With one entry the same obstacle follows itself. It is dragged to z 0 before each turn, so being
// shown again is not enough: it must also be put back at z 100.
TEST_F(Furnishing, ASingleObstacleIsPlacedAnewEveryTurn) {
  man->obstacles.resize(1);
  for (int turn = 0; turn < 10; ++turn) {
    man->obstacles[0]->placement().set_position({40, 0, 0});
    man->CreateObstacle();
    EXPECT_TRUE(man->obstacles[0]->active_self());
    EXPECT_FLOAT_EQ(man->obstacles[0]->placement().position().z, 100);
  }
}

TEST_F(Furnishing, AMeleeEnemyStandsAtAnEnemyPlaceAfterItsBirth) {
  SceneObject& e = Enemy(tag::enemy);
  man->CreateEnemy();
  EXPECT_TRUE(e.active_self());
  EXPECT_EQ(probe->births, 1);
  EXPECT_EQ(probe->born_at, (Vec3{9, 0, 0})) << "born before it is moved";
  Vec3 at = e.placement().position();
  EXPECT_TRUE(at.x == -5 || at.x == 5) << at.x;
  EXPECT_FLOAT_EQ(at.z, 120);
  man->DestroyEnemy();
  EXPECT_FALSE(e.active_self());
}

// The bike ignores the fixed places at -5 and 5 and gets an offset between -3 and 3, but the same
// distance ahead: 100 + 20.
TEST_F(Furnishing, ABikeEnemyStandsWithinThreeOfTheMiddle) {
  SceneObject& e = Enemy(tag::enemyarch);
  for (int turn = 0; turn < 30; ++turn) {
    man->CreateEnemy();
    Vec3 at = e.placement().position();
    EXPECT_LE(std::fabs(at.x), 3.0f);
    EXPECT_FLOAT_EQ(at.z, 120);
  }
}

// The first coin tells which lane was picked, and the rest must match it exactly. They run from z
// 108 to 122.
TEST_F(Furnishing, CoinsStandInOneLaneTwoApart) {
  man->CreateCollectable();
  float lane = man->collectables[0]->placement().position().x;
  for (int i = 0; i < 8; ++i) {
    SceneObject& c = *man->collectables[static_cast<size_t>(i)];
    EXPECT_TRUE(c.active_self());
    EXPECT_EQ(c.placement().position(), (Vec3{lane, 0, 100 + 8 + 2.0f * i}));
  }
  // A coin the hero took is already hidden when the row is cleared; that must not disturb hiding
  // the others.
  man->collectables[3]->set_active(false);  // collected
  man->DestroyCollectable();
  EXPECT_EQ(CountShown(man->collectables), 0);
}

TEST_F(Furnishing, ThreeGiftsShowAndFiveHide) {
  // The fifth gift is shown beforehand to tell the two calls apart: creating touches only the
  // first three, so 3 + 1 are shown, while destroying hides all five. The three stand at z 108,
  // 113 and 118.
  man->gifts[4]->set_active(true);
  man->CreateGift();
  EXPECT_EQ(CountShown(man->gifts), 4);
  for (int i = 0; i < 3; ++i) {
    Vec3 at = man->gifts[static_cast<size_t>(i)]->placement().position();
    EXPECT_TRUE(at.x == -5 || at.x == 5);
    EXPECT_FLOAT_EQ(at.z, 108 + 5.0f * i);
  }
  man->DestroyGift();
  EXPECT_EQ(CountShown(man->gifts), 0);
}

TEST_F(Furnishing, OneBuildingVariantStandsOnEachSide) {
  Frames(1);  // the tile's first frame puts up its buildings
  EXPECT_EQ(CountShown(man->building_left), 1);
  EXPECT_EQ(CountShown(man->building_right), 1);
  // Repeated turns check that the old variant is hidden when a new one is chosen, even if the same
  // one comes up twice.
  for (int turn = 0; turn < 10; ++turn) {
    man->CreateBuilding();
    EXPECT_EQ(CountShown(man->building_left), 1);
    EXPECT_EQ(CountShown(man->building_right), 1);
  }
}

}  // namespace
}  // namespace pa::testing
