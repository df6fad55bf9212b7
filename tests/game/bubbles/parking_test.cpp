// Parking: groups of three burst, unlinked bubbles drop, the ceiling's cadence and the loss row.
#include <set>

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/bubbles/FallEffect.h"
#include "shooter_fixture.h"

namespace pa::testing {
namespace {

using T = Bubble::Type;

// How far one ceiling drop moves the top of the bounds, the compressor and the bubbles of the top
// row, in world units.
constexpr float kPitch = 46.765369f;

class Parking : public ShooterTest {};

// (1, 2) and (2, 4) are Color1 and touch (2, 3); (2, 4) hangs from the Color2 at (1, 4).
const std::string kPair = level({"55555555", "--0-1--", "----0---"});

TEST_F(Parking, ChainFollowsTheNeighbourOrder) {
  start(kPair);
  manager->shooter()->type = T::Color1;
  // The bubble is set into the grid directly, not parked, so the chain can be read without a burst
  // emptying its cells. The order matters to the burst: (2, 4) comes last here, and it is the one
  // thrown left in the next test.
  grid().Set({2, 3}, manager->shooter());
  EXPECT_EQ(manager->GetChain({2, 3}), (std::vector<Index>{{2, 3}, {1, 2}, {2, 4}}));
}

TEST_F(Parking, ABurstOfThreeThrowsTheParkedBubbleRightAndTheLastLeft) {
  start(kPair);
  // The three pointers are taken before parking, because the burst empties their cells and a new
  // shooter replaces this one. The objects outlive their place in the grid and carry the fall
  // effect.
  Bubble* parked = manager->shooter();
  Bubble* middle = grid().Get(1, 2);
  Bubble* last = grid().Get(2, 4);
  park({2, 3}, T::Color1);
  EXPECT_EQ(grid().Get(1, 2), nullptr);
  EXPECT_EQ(grid().Get(2, 3), nullptr);
  EXPECT_EQ(grid().Get(2, 4), nullptr);
  EXPECT_EQ(grid().Count(), 9);  // the top row and (1, 4)
  EXPECT_EQ(objects_named("Audio: destroyGroup"), 1);
  EXPECT_EQ(objects_named("Audio: stick"), 0);
  const FallEffect* first = parked->object().get_component<FallEffect>();
  const FallEffect* inner = middle->object().get_component<FallEffect>();
  const FallEffect* end = last->object().get_component<FallEffect>();
  ASSERT_TRUE(first && inner && end);
  EXPECT_EQ(first->initialAngle, 15);
  EXPECT_EQ(end->initialAngle, 165);
  // Only the two ends of the chain have fixed angles; a bubble between them may get any angle in
  // this range.
  EXPECT_GE(inner->initialAngle, 15);
  EXPECT_LE(inner->initialAngle, 175);
  for (const FallEffect* f : {first, inner, end}) {
    EXPECT_EQ(f->gravity, 1500);
    EXPECT_GE(f->initialVelocity, 100);
    EXPECT_LE(f->initialVelocity, 200);
    EXPECT_FLOAT_EQ(f->lowerLimit, -354.35760f);
  }
  EXPECT_NE(manager->shooter(), parked);  // a new shooter is dealt
}

TEST_F(Parking, TwoOfAColourStick) {
  start(kPair);
  // The group is (2, 5) and (2, 4), one short of three. The Color1 at (1, 2) stays out of it
  // because (2, 3), which would join them, is empty.
  park({2, 5}, T::Color1);  // touches (2, 4) only
  EXPECT_EQ(grid().Get(2, 4)->type, T::Color1);
  EXPECT_EQ(grid().Get(2, 5)->type, T::Color1);
  EXPECT_EQ(objects_named("Audio: stick"), 1);
  EXPECT_EQ(objects_named("Audio: destroyGroup"), 0);
}

TEST_F(Parking, TheGroupPassesOnlyThroughItsColour) {
  // (1, 3) is Color1 too, but touches the new pair only through the Color3 at (1, 2).
  start(level({"55555555", "0-20---"}));
  // The new bubble and (1, 0) make a group of two. A walk that went on through the Color3 would
  // also reach (1, 3), count three and burst.
  park({1, 1}, T::Color1);
  EXPECT_EQ(objects_named("Audio: stick"), 1);
  EXPECT_NE(grid().Get(1, 0), nullptr);
  EXPECT_NE(grid().Get(1, 3), nullptr);
}

TEST_F(Parking, BubblesThatLoseTheirLinkDropFromRest) {
  // The Color3 pair hangs from (1, 3) and (1, 4) only; bursting them frees it.
  start(level({"55555555", "---00--", "---22---"}));
  Bubble* a = grid().Get(2, 3);
  Bubble* b = grid().Get(2, 4);
  park({1, 2}, T::Color1);
  // The level has 12 bubbles and the parked one makes 13; three burst and two drop, which leaves
  // the eight of the top row.
  EXPECT_EQ(grid().Count(), 8);
  for (Bubble* fallen : {a, b}) {
    const FallEffect* f = fallen->object().get_component<FallEffect>();
    ASSERT_NE(f, nullptr);
    // Zero speed tells a dropped bubble from a burst one, which starts at 100 to 200.
    EXPECT_EQ(f->initialVelocity, 0);
    EXPECT_EQ(f->initialAngle, 0);
  }
  for (int col = 0; col < G::cols; ++col)
    EXPECT_EQ(grid().Get(0, col)->object().get_component<FallEffect>(), nullptr);
}

TEST_F(Parking, CeilingShakesAfterTheSecondParkingAndDropsAfterTheFourth) {
  start(level({"00000000"}));
  SceneObject& compressor = *world->find("compressor");
  const float top = manager->boundRect().top();
  const float first_row = centre({0, 0}).y;
  // Every other column, so the parked bubbles do not touch each other, and their colour differs
  // from the row above: nothing bursts and all four parkings stick.
  const Index cells[] = {{1, 0}, {1, 2}, {1, 4}, {1, 6}};
  // The shake starts with the second parking, still runs after the third and has ended once the
  // ceiling drops with the fourth.
  const int tweens_after[] = {0, 1, 1, 0};
  for (int i = 0; i < 4; ++i) {
    park(cells[i], T::Color8);
    frame();
    EXPECT_EQ(tween::count(compressor), tweens_after[i]) << "after parking " << i + 1;
    EXPECT_EQ(manager->compressorLevel(), i < 3 ? 0 : 1);
  }
  EXPECT_EQ(manager->newRoot(), 0);
  EXPECT_NEAR(manager->boundRect().top(), top - kPitch, 1e-3f);
  EXPECT_NEAR(compressor.placement().position().y, top - kPitch, 1e-3f);
  EXPECT_NEAR(grid().Get(0, 0)->placement().position().y, first_row - kPitch, 1e-3f);
  EXPECT_EQ(objects_named("Audio: newRootSolo"), 1);
}

TEST_F(Parking, EveryLevelOfTheFileIsDrawn) {
  std::string text;
  // Each level's top row is a single colour, so the bubble at (0, 0) tells which level was loaded.
  // The pointer from c_str is valid only until the end of this statement, which is enough because
  // level copies the characters.
  for (char c : std::string("0123")) text += level({std::string(8, c).c_str()});
  start(text);
  std::set<T> seen;
  for (int i = 0; i < 60; ++i) {
    manager->LoadNextLevel();
    seen.insert(grid().Get(0, 0)->type);
  }
  EXPECT_EQ(seen, (std::set<T>{T::Color1, T::Color2, T::Color3, T::Color4}));
}

TEST_F(Parking, AnOtherCharacterFirstHasNoColour) {
  start(level({"x0x"}));
  // Nothing has been placed when the first x is read, so it has no colour to draw from and gets no
  // sprite. By the second x only Color1 is there, which makes that draw certain.
  EXPECT_EQ(grid().Get(0, 0)->type, T::None);
  EXPECT_FALSE(grid().Get(0, 0)->object().get_component<SpriteRenderer>()->sprite.valid());
  EXPECT_EQ(grid().Get(0, 2)->type, T::Color1);  // drawn from the colours already placed
}

}  // namespace
}  // namespace pa::testing
