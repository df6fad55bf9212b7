// Colour characters and the colour history that stops a colour being dealt three times running.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.h"
#include "engine/scene/static_state.h"
#include "game/bubbles/Bubble.h"

namespace pa {
namespace {

using T = Bubble::Type;

// The history is static and shared by all tests, so it is cleared each time; the fixed seed makes
// the draws repeat from run to run.
class ColourHistory : public testing::Test {
 protected:
  void SetUp() override {
    static_state::reset_all();
    random().seed_with(7);
  }
};

// The digit is zero-based and the colour name one-based, so '3' is Color4. '/' and '8' are the
// characters just outside the accepted range.
TEST(CharToType, DigitsZeroToSevenAreTheEightColours) {
  EXPECT_EQ(Bubble::CharToType(u'0'), T::Color1);
  EXPECT_EQ(Bubble::CharToType(u'3'), T::Color4);
  EXPECT_EQ(Bubble::CharToType(u'7'), T::Color8);
  for (char16_t other : {u'8', u'9', u'a', u'-', u' ', u'/', u'\u00e9'})
    EXPECT_EQ(Bubble::CharToType(other), T::None) << static_cast<int>(other);
}

TEST_F(ColourHistory, RandomColourNeverDrawsTheEighth) {
  for (int i = 0; i < 500; ++i) {
    const T t = Bubble::GetRandomColor();
    EXPECT_GE(t, T::Color1);
    EXPECT_LE(t, T::Color7);
  }
}

// An empty list gives None and a single entry is returned as it is. Neither is a real choice, so
// the history must not move.
TEST_F(ColourHistory, ShortListsStayOutOfTheHistory) {
  Bubble::_lastOne = T::Color4;
  Bubble::_lastTwo = T::Color6;
  EXPECT_EQ(Bubble::GetRandomColorFromList({}), T::None);
  EXPECT_EQ(Bubble::GetRandomColorFromList({T::Color2}), T::Color2);
  EXPECT_EQ(Bubble::_lastOne, T::Color4);
  EXPECT_EQ(Bubble::_lastTwo, T::Color6);
}

TEST_F(ColourHistory, AColourDealtTwiceIsNotDealtAThirdTime) {
  for (int i = 0; i < 50; ++i) {
    // Set again in every round, because each deal shifts the history: the new colour goes to
    // _lastOne and the old _lastOne to _lastTwo.
    Bubble::_lastOne = T::Color5;
    Bubble::_lastTwo = T::Color5;
    // With Color5 barred, Color2 is the only choice left, so the result is certain whatever the
    // random draw.
    EXPECT_EQ(Bubble::GetRandomColorFromList({T::Color2, T::Color5}), T::Color2);
    EXPECT_EQ(Bubble::_lastOne, T::Color2);
    EXPECT_EQ(Bubble::_lastTwo, T::Color5);
  }
}

// Color3 was dealt last but not twice running, so it may come again. With 200 draws from three
// colours, missing one by chance is practically impossible.
TEST_F(ColourHistory, AfterTwoDifferentColoursAnyMayFollow) {
  std::set<T> seen;
  for (int i = 0; i < 200; ++i) {
    Bubble::_lastOne = T::Color3;
    Bubble::_lastTwo = T::Color1;
    seen.insert(Bubble::GetRandomColorFromList({T::Color1, T::Color3, T::Color7}));
  }
  EXPECT_EQ(seen, (std::set<T>{T::Color1, T::Color3, T::Color7}));
}

TEST_F(ColourHistory, NoRunOfThreeOverManyDeals) {
  // Two colours are the tightest case: after each pair the other one is forced. The history is
  // left alone here, so it carries over from deal to deal.
  const std::vector<T> all{T::Color1, T::Color2};
  std::vector<T> dealt;
  for (int i = 0; i < 300; ++i) dealt.push_back(Bubble::GetRandomColorFromList(all));
  for (size_t i = 2; i < dealt.size(); ++i)
    EXPECT_FALSE(dealt[i] == dealt[i - 1] && dealt[i] == dealt[i - 2]) << i;
}

TEST_F(ColourHistory, ResetRestoresTheInitialHistory) {
  // Moves the history off its initial values first, otherwise the reset would have nothing to
  // prove.
  Bubble::GetRandomColorFromList({T::Color1, T::Color2});
  static_state::reset_all();
  EXPECT_EQ(Bubble::_lastOne, T::None);
  EXPECT_EQ(Bubble::_lastTwo, T::None);
  EXPECT_EQ(Bubble::maxNormalColorType, 8);
}

}  // namespace
}  // namespace pa
