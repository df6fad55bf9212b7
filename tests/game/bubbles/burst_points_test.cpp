// The points of a burst float up from it: the label shows what the score rose by, over the
// burst, rises and goes; bubbles leaving the board without points show none.
#include "engine/render/text_mesh.h"
#include "game/bubbles/BurstPoints.h"
#include "shooter_fixture.h"

namespace pa::testing {
namespace {

using T = Bubble::Type;

class BurstPointsTest : public ShooterTest {
 protected:
  /// The labels up now.
  std::vector<const TextMesh*> shown() {
    std::vector<const TextMesh*> up;
    for (const Ref<TextMesh>& label :
         world->find("burstpoints")->get_component<BurstPoints>()->labels) {
      if (label && label->visible()) up.push_back(label.get());
    }
    return up;
  }
};

TEST_F(BurstPointsTest, ABurstShowsWhatItEarnedOverItThenTheLabelRisesAndGoes) {
  // Bursting the Color1 three at (1, 2)..(1, 4) frees the Color3 pair under them.
  start(level({"55555555", "---00--", "---22---"}));
  const int before = manager->score();
  park({1, 2}, T::Color1);
  frame();
  const int earned = manager->score() - before;
  ASSERT_EQ(earned, 3 * 10 + 2 * 20);  // three burst, two dropped
  auto up = shown();
  ASSERT_EQ(up.size(), 1u);
  EXPECT_EQ(up[0]->text, "+70");
  const Vec3 at = up[0]->placement().position();
  EXPECT_NEAR(at.x, centre({1, 3}).x, 0.01f) << "over the middle of the burst";
  EXPECT_LT(at.y, manager->boundRect().top());
  frame(20);
  ASSERT_EQ(shown().size(), 1u);
  EXPECT_GT(shown()[0]->placement().position().y, at.y);
  frame(60);
  EXPECT_TRUE(shown().empty());
}

TEST_F(BurstPointsTest, BubblesLeavingWithoutPointsShowNone) {
  start(level({"55555555", "---00--"}));
  park({1, 0}, T::Color2);  // sticks under the top row: no points
  frame();
  EXPECT_TRUE(shown().empty());
  manager->RemoveBubbles({{1, 3}, {1, 4}}, BubbleManager::RemoveType::UnlinkRemoval);
  frame();
  EXPECT_TRUE(shown().empty());
}

}  // namespace
}  // namespace pa::testing
