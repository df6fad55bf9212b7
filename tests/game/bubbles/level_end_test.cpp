// The end of a level, won or lost: the next board is dealt in the frame the level ends, with no
// pause and no message; a flight stopping in the loss row reloads twice; the parked bubble of a
// burst that empties the board is destroyed at once while the rest of its group falls. The
// score and level number the display shows follow the play.
#include "game/bubbles/FallEffect.h"
#include "shooter_fixture.h"

namespace pa::testing {
namespace {

using T = Bubble::Type;

class LevelEnd : public ShooterTest {
 protected:
  int falling() const {
    int n = 0;
    for (const auto& o : world->objects())
      if (!o->destroyed() && o->get_component<FallEffect>()) ++n;
    return n;
  }
};

TEST_F(LevelEnd, ADropIntoTheLossRowDealsTheNextBoardInItsFrame) {
  // A column down the left wall reaches row 14 once filled in below the file's ten rows.
  start(level({"0", "1", "0", "1", "0", "1", "0", "1", "0", "1"}));
  for (int row = 10; row < G::rows; ++row) put({row, 0}, row % 2 ? T::Color2 : T::Color1);
  park({0, 3}, T::Color8);
  park({0, 5}, T::Color8);
  park({0, 7}, T::Color8);
  const int current = levels().current();
  fly();  // straight up to the top: the fourth parking drops the ceiling, into the loss row
  EXPECT_EQ(levels().current(), current + 1);
  EXPECT_EQ(manager->compressorLevel(), 0);
  EXPECT_EQ(grid().MaxRow(), 9);
  EXPECT_NE(manager->shooter(), nullptr);
  EXPECT_FALSE(manager->fired());
  frame();
  EXPECT_EQ(falling(), 0) << "the old board is cleared away, not dropped";
  EXPECT_EQ(manager->level(), 1);  // a lost board is played on under the same number
}

TEST_F(LevelEnd, AFlightStoppingInTheLossRowReloadsTwice) {
  // A shallow shot crosses the row below the board and touches (14, 6) while still in it: the
  // flight step reloads, and the parking that follows in that frame lands in the fresh
  // board's loss row and reloads again.
  start(level({"0", "1"}));
  put({14, 6}, T::Color3);
  aim(2);
  const int current = levels().current();
  fly();
  EXPECT_EQ(levels().current(), current + 2);
  EXPECT_FALSE(manager->fired());
  EXPECT_EQ(grid().MaxRow(), 1);
  EXPECT_EQ(manager->level(), 1);
}

TEST_F(LevelEnd, ClearingTheBoardDestroysTheParkedBubbleAtOnceWhileTheRestFalls) {
  // Only Color1 on the board, so the straight shot parks under the pair and bursts all three.
  start(level({"---00---"}));
  // Weak references: a bubble that is gone may already be freed.
  Ref<SceneObject> parked = manager->shooter()->object();
  const int current = levels().current();
  fly();
  EXPECT_EQ(levels().current(), current + 1);
  EXPECT_EQ(grid().MaxRow(), 0) << "the next board is dealt";
  EXPECT_NE(manager->shooter(), nullptr);
  EXPECT_EQ(manager->level(), 2);
  EXPECT_EQ(manager->score(), 3 * manager->burstPoints);
  frame();
  EXPECT_FALSE(parked) << "the shooter that emptied the board is destroyed with the old level";
  EXPECT_EQ(falling(), 2) << "the other two of its group keep falling";
}

TEST_F(LevelEnd, BurstBubblesAndTheBubblesTheyHeldScore) {
  // (2, 3) joins (1, 2) and (2, 4); (3, 4) hangs from (2, 4) alone and drops with the burst.
  start(level({"55555555", "--0-1--", "----0---"}));
  put({3, 4}, T::Color3);
  park({2, 3}, T::Color1);
  EXPECT_EQ(manager->score(), 3 * manager->burstPoints + manager->dropPoints);
  EXPECT_EQ(manager->shotsBeforeDrop(), manager->timeBeforeNewRoot);
  park({0, 0}, T::Color8);  // taken: refused, so it does not count
  park({4, 0}, T::Color8);  // hangs from nothing: drops, and counts
  EXPECT_EQ(manager->score(), 3 * manager->burstPoints + 2 * manager->dropPoints);
  EXPECT_EQ(manager->shotsBeforeDrop(), manager->timeBeforeNewRoot - 1);
}

}  // namespace
}  // namespace pa::testing
