// The road's hand-overs: which tile moves where, the enemy rate schedule on a fresh run and
// after a continue, the stored tile counter, bridges and the pooled extras.
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/common/vocabulary.h"
#include "game/runner/hero/Playercntl.h"
#include "game/runner/world/Levelman.h"
#include "runner_fixture.h"
#include "support/field_reader.h"

namespace pa::testing {
namespace {

/// Stands in for a tile's furnishing and writes down what the road asks of it.
class Recorder : public Script {
 public:
  // Maps each message name to the method that answers it. The list is a function static, so it is
  // built once and shared by the four recorders of a test.
  const OperationList& operations() const override {
    static const OperationList t = {
        op("CreateObstacle", &Recorder::CreateObstacle),
        op("CreateBuilding", &Recorder::CreateBuilding),
        op("CreateEnemy", &Recorder::CreateEnemy),
        op("DestroyEnemy", &Recorder::DestroyEnemy),
        op("DestroyCollectable", &Recorder::DestroyCollectable),
        op("CreateCollectable", &Recorder::CreateCollectable),
        op("CreateGift", &Recorder::CreateGift),
        op("DestroyGift", &Recorder::DestroyGift),
    };
    return t;
  }
  // Each handler just appends its own name, so calls holds the messages in the order they arrived.
  // Nothing clears the list between hand-overs; the checks that look at the latest turn therefore
  // use back().
  void CreateObstacle() { calls.push_back("CreateObstacle"); }
  void CreateBuilding() { calls.push_back("CreateBuilding"); }
  void CreateEnemy() { calls.push_back("CreateEnemy"); }
  void DestroyEnemy() { calls.push_back("DestroyEnemy"); }
  void DestroyCollectable() { calls.push_back("DestroyCollectable"); }
  void CreateCollectable() { calls.push_back("CreateCollectable"); }
  void CreateGift() { calls.push_back("CreateGift"); }
  void DestroyGift() { calls.push_back("DestroyGift"); }
  std::vector<std::string> calls;
};

// A small road built in code: four tiles, two pooled items and a life saver, all driven by one
// Levelman. No ride is started, so the hero moves only when a test places him.
class Road : public RunnerTest {
 protected:
  void SetUp() override {
    RunnerTest::SetUp();
    hero = &world().create_object("hero");
    SceneObject& road = world().create_object("road");
    levelman = &road.add_component<Levelman>();
    levelman->playermain = *hero;
    levelman->place = {-3.5f, 0, 3.5f};
    for (int i = 0; i < 4; ++i) {
      SceneObject& t = world().create_object("tile" + std::to_string(i));
      // Tile 3 goes without the tag, which makes it the river tile: it gets a bridge and no
      // furnishing messages.
      if (i != 3) t.set_tag(std::string(tag::tile));
      recorders.push_back(&t.add_component<Recorder>());
      tiles.push_back(&t);
      levelman->tile.push_back(t);
    }
    // The bridge is given as a factory, so each turn of the river tile gets an object of its own
    // and the one from the turn before can be removed.
    levelman->bridge = [](World& w) -> SceneObject& { return w.create_object("bridge"); };
    for (int i = 0; i < 2; ++i) {
      SceneObject& item = world().create_object("item" + std::to_string(i));
      // The pooled items start hidden, so an active one later can only have been shown by the
      // road.
      item.set_active(false);
      levelman->item.push_back(item);
    }
    SceneObject& saver = world().create_object("saver");
    saver.set_active(false);
    levelman->lifesaver = saver;
  }
  double Field(std::string_view name) { return FieldReader(*levelman).number(name); }
  int Handovers() { return static_cast<int>(Field("handovers")); }
  /// Puts the hero at `z` and runs until the road has answered (at most one hand-over).
  void RideTo(float z) {
    // The hero is placed directly and the run stops at the first change of the counter, within
    // three frames at most. If nothing changes it returns without failing, so a test that depends
    // on the hand-over has to check the counter itself.
    hero->placement().set_position({0, 0, z});
    int before = Handovers();
    RunUntil([&] { return Handovers() != before; }, 3);
  }
  /// Runs hand-over `k` of a road that started at 0: the hero just passes 50 (k - 1).
  void Handover(int k) { RideTo(50.0f * static_cast<float>(k - 1) + 0.5f); }

  SceneObject* hero = nullptr;
  Levelman* levelman = nullptr;
  std::vector<SceneObject*> tiles;
  std::vector<Recorder*> recorders;
};

// The rate and the next distance limit expected right after one hand-over. Rows must be in rising
// order of handover, because the test moves to the next row only when the current one matches.
struct RateRow {
  int handover;
  int rate;
  float ratedis;
};

// The limits grow by 300 * (8 - rate): 300 at rate 7, then 600 more for 900 at rate 6, 900 more
// for 1800 at rate 5, and so on. Hand-over 7 happens at z = 50 * 6 + 0.5 = 300.5, the first one
// past 300, so the rate drops to 6 there. Hand-over 6 at 250.5 still has 7.
TEST_F(Road, TheEnemyRateFollowsTheScheduleOfAFreshRun) {
  const std::vector<RateRow> table = {{1, 7, 300},   {2, 7, 300},   {6, 7, 300},   {7, 6, 900},
                                      {18, 6, 900},  {19, 5, 1800}, {36, 5, 1800}, {37, 4, 3000},
                                      {60, 4, 3000}, {61, 3, 4500}, {62, 3, 4500}, {80, 3, 4500}};
  LogCapture log;
  size_t row = 0;
  for (int k = 1; k <= 80; ++k) {
    Handover(k);
    ASSERT_EQ(Handovers(), k);
    if (row < table.size() && table[row].handover == k) {
      EXPECT_EQ(Levelman::enemybikerate, table[row].rate) << "hand-over " << k;
      EXPECT_FLOAT_EQ(Field("enemyratedis"), table[row].ratedis) << "hand-over " << k;
      ++row;
    }
  }
  EXPECT_EQ(log.count(LogLevel::info, "enemybike rate= 7"), 1);
  // One line for each of the rates 7, 6, 5, 4 and 3. The other 75 hand-overs change nothing and
  // must log nothing.
  EXPECT_EQ(log.count(LogLevel::info, "enemybike rate= "), 5);
}

// The road begins with a limit of 0, so hand-over 1 at 0.5 lowers the kept rate from 5 to 4 and
// sets the limit to 300 * (8 - 4) = 1200. Hand-over 2 at 50.5 is well short of that and leaves the
// rate alone.
TEST_F(Road, AContinueKeepsTheRateAndLowersItOnceMoreAtTheFirstHandover) {
  Levelman::enemybikerate = 5;  // left by the ride before the continue
  Handover(1);
  EXPECT_EQ(Levelman::enemybikerate, 4);
  EXPECT_FLOAT_EQ(Field("enemyratedis"), 1200);
  Handover(2);
  EXPECT_EQ(Levelman::enemybikerate, 4);
}

// LetsPlay is called directly and no frame runs afterwards, so the reset must happen inside the
// call. The 8 is one above the first rate of the schedule, since the first hand-over lowers it to
// 7.
TEST_F(Road, AFreshRideResetsTheRates) {
  Levelman::enemybikerate = 3;
  Playercntl::saveme = false;
  SceneObject& rider = world().create_object("rider");
  rider.add_component<Playercntl>().LetsPlay();
  EXPECT_EQ(Levelman::enemybikerate, 8);
  EXPECT_EQ(Levelman::enemyrate, 0);
}

TEST_F(Road, TilesTakeTurnsAndGoTwoHundredAhead) {
  hero->placement().set_position({0, 0, 0});
  Frames(3);
  EXPECT_EQ(Handovers(), 0) << "a hero exactly at the distance moves nothing";
  // The river tile is last in the list but moves first; after it the tiles follow in list order,
  // and the round repeats after four.
  const int order[] = {3, 0, 1, 2, 3, 0, 1, 2};
  for (int k = 1; k <= 8; ++k) {
    Handover(k);
    SceneObject& moved = *tiles[order[k - 1]];
    // Hand-over k puts its tile at 50k + 100. Tile 3 goes to 150 at hand-over 1 and to 350 at
    // hand-over 5, which is the 200 of a full round of four tiles.
    EXPECT_EQ(moved.placement().position(), (Vec3{0, 0, 50.0f * k + 100})) << "hand-over " << k;
    EXPECT_EQ(FieldReader(*levelman).text("newtile"), moved.name());
  }
}

TEST_F(Road, TheTileCounterIsSeededAndWrapsAfter200) {
  Frames(1);
  EXPECT_TRUE(Prefs().has_key(key::lifesaverspawner));
  EXPECT_EQ(Prefs().get_int(key::lifesaverspawner), 0);
  Handover(1);
  EXPECT_EQ(Prefs().get_int(key::lifesaverspawner), 1);
  // Puts the counter at its last value, so the next hand-over stores 0 in place of 201 without
  // riding 200 tiles.
  Prefs().set_int(key::lifesaverspawner, 200);
  Handover(2);
  EXPECT_EQ(Prefs().get_int(key::lifesaverspawner), 0);
  EXPECT_TRUE(levelman->lifesaver->active_self()) << "a life saver comes with the wrap";
  // Hand-over 2 moves tile 0 to z = 200, and the life saver stands 35 beyond it.
  EXPECT_FLOAT_EQ(levelman->lifesaver->placement().position().z, 200 + 35);
}

TEST_F(Road, FurnishedTilesGetTheirMessagesAndTheRiverTileItsBridge) {
  Handover(1);  // tile 3: no "tile" tag
  EXPECT_TRUE(recorders[3]->calls.empty());
  ASSERT_EQ(tiles[3]->placement().child_count(), 1);
  Ref<SceneObject> first = tiles[3]->placement().child(0)->object();
  float x = first->placement().position().x;
  EXPECT_TRUE(x == -3.5f || x == 0 || x == 3.5f);
  EXPECT_FLOAT_EQ(first->placement().position().z, 150);

  Handover(2);
  const auto& calls = recorders[0]->calls;
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(calls[0], "CreateObstacle");
  EXPECT_EQ(calls[1], "CreateBuilding");
  if (calls[2] == "DestroyCollectable") {
    EXPECT_EQ(calls[3], "CreateEnemy");
  } else {
    EXPECT_EQ(calls[2], "DestroyEnemy");
    EXPECT_EQ(calls[3], "CreateCollectable") << "a tile without an enemy shows its coins";
  }
  EXPECT_EQ(calls.back(), "DestroyGift");

  // The river tile's next turn leaves it one bridge, at its new place: the copy of its last
  // turn, laid again (a copy is never made twice for a tile, so a turn allocates nothing).
  for (int k = 3; k <= 5; ++k) Handover(k);
  Frames(1);
  EXPECT_EQ(tiles[3]->placement().child_count(), 1);
  EXPECT_FLOAT_EQ(tiles[3]->placement().child(0)->object().placement().position().z, 350);
  EXPECT_EQ(first.get(), &tiles[3]->placement().child(0)->object());
}

TEST_F(Road, EveryFifthTileShowsGiftsAndEveryEleventhAnItem) {
  for (int k = 1; k <= 11; ++k) Handover(k);
  // Hand-over 5 moved the river tile, which takes no messages; 10 moved tile 0, 11 tile 1.
  EXPECT_TRUE(recorders[3]->calls.empty());
  // Hand-over 10 is the second multiple of five and moves tile 0. The gift message is the last one
  // of a turn, so back() tells whether that turn showed gifts.
  EXPECT_EQ(recorders[0]->calls.back(), "CreateGift");
  EXPECT_EQ(recorders[1]->calls.back(), "DestroyGift");
  int shown = 0;
  for (const auto& item : levelman->item) {
    if (!item->active_self()) continue;
    ++shown;
    // The item stands 30 beyond the tile moved at hand-over 11: 550 + 100 + 30 = 680.
    EXPECT_FLOAT_EQ(item->placement().position().z, 50.0f * 11 + 100 + 30);
  }
  EXPECT_EQ(shown, 1) << "the item counter wrapped to 0 at the eleventh hand-over";
}

}  // namespace
}  // namespace pa::testing
