// The end of a level: won or lost, it is held on screen (the shooter put away, a lost board
// falling) until the pause is over and every bubble of the old board has gone, then the next
// board is dealt; score and level number follow the play.
#include "game/bubbles/FallEffect.h"
#include "shooter_fixture.h"

namespace pa::testing {
namespace {

using T = Bubble::Type;
using Outcome = BubbleManager::LevelOutcome;

class LevelEnd : public ShooterTest {
 protected:
  /// Frames until the next board is dealt (the outcome cleared), at most `limit`.
  int frames_until_next_board(int limit = 600) {
    int frames = 0;
    while (manager->outcome() != Outcome::None && frames < limit) {
      frame();
      ++frames;
    }
    return frames;
  }
  int falling() const {
    int n = 0;
    for (const auto& o : world->objects())
      if (!o->destroyed() && o->get_component<FallEffect>()) ++n;
    return n;
  }
};

TEST_F(LevelEnd, ADropIntoTheLossRowIsLostInItsFrameAndTheBoardFallsBeforeTheNext) {
  // A column down the left wall reaches row 14 once filled in below the file's ten rows.
  start(level({"0", "1", "0", "1", "0", "1", "0", "1", "0", "1"}));
  for (int row = 10; row < G::rows; ++row) put({row, 0}, row % 2 ? T::Color2 : T::Color1);
  park({0, 3}, T::Color8);
  park({0, 5}, T::Color8);
  park({0, 7}, T::Color8);
  const int current = levels().current();
  fly();  // straight up to the top: the fourth parking drops the ceiling
  EXPECT_EQ(manager->outcome(), Outcome::Lost);
  EXPECT_EQ(manager->compressorLevel(), 1);
  EXPECT_EQ(grid().Count(), 0);
  EXPECT_EQ(falling(), 19);  // the whole board: fifteen in the column, four shots
  EXPECT_EQ(manager->shooter(), nullptr);
  EXPECT_EQ(manager->next(), nullptr);
  EXPECT_EQ(levels().current(), current);

  const int waited = frames_until_next_board();
  EXPECT_NEAR(waited, manager->levelEndPause * 60, 2);
  EXPECT_EQ(falling(), 0);
  EXPECT_EQ(levels().current(), current + 1);
  EXPECT_EQ(manager->compressorLevel(), 0);
  EXPECT_EQ(grid().MaxRow(), 9);
  EXPECT_NE(manager->shooter(), nullptr);
  EXPECT_EQ(manager->level(), 1);  // a lost board is tried again under the same number
}

TEST_F(LevelEnd, AFlightStoppingInTheLossRowEndsTheLevelOnce) {
  // A shallow shot crosses the row below the board and touches (14, 6) while still in it.
  start(level({"0", "1"}));
  put({14, 6}, T::Color3);
  aim(2);
  const int current = levels().current();
  fly();
  EXPECT_EQ(manager->outcome(), Outcome::Lost);
  EXPECT_FALSE(manager->fired());
  frames_until_next_board();
  EXPECT_EQ(levels().current(), current + 1);
  EXPECT_EQ(grid().MaxRow(), 1);
}

TEST_F(LevelEnd, ClearingTheBoardLetsItsLastBurstFallBeforeTheNextBoard) {
  // Only Color1 on the board, so the straight shot parks under the pair and bursts all three.
  start(level({"---00---"}));
  // Weak references: a bubble that is gone may already be freed.
  Ref<SceneObject> parked = manager->shooter()->object();
  const int current = levels().current();
  fly();
  EXPECT_EQ(manager->outcome(), Outcome::Cleared);
  EXPECT_EQ(manager->level(), 2);
  EXPECT_EQ(manager->score(), 3 * manager->burstPoints);
  frame();
  // The parked bubble is part of the burst and falls with it.
  ASSERT_TRUE(parked);
  EXPECT_NE(parked->get_component<FallEffect>(), nullptr);
  EXPECT_EQ(falling(), 3);

  // Thrown upwards, the burst outlasts a short pause: the next board waits for it.
  manager->levelEndPause = 0.1f;
  frame(7);
  EXPECT_GT(falling(), 0);
  EXPECT_EQ(manager->outcome(), Outcome::Cleared);
  EXPECT_EQ(levels().current(), current);
  frames_until_next_board();
  EXPECT_EQ(falling(), 0);
  EXPECT_EQ(levels().current(), current + 1);
  EXPECT_EQ(manager->score(), 3 * manager->burstPoints);  // a new board keeps the score
}

TEST_F(LevelEnd, WithoutAPauseTheNextBoardIsDealtAtOnce) {
  start(level({"---00---"}));
  manager->levelEndPause = 0;
  Ref<SceneObject> parked = manager->shooter()->object();
  const int current = levels().current();
  fly();
  EXPECT_EQ(manager->outcome(), Outcome::None);
  EXPECT_EQ(levels().current(), current + 1);
  EXPECT_EQ(manager->level(), 2);
  frame();
  EXPECT_FALSE(parked) << "the shot that emptied the board is gone";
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
