// The board store: counts, lowest row, colour scan order, removal and reset.
#include <gtest/gtest.h>

#include "support/app_world.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/static_state.h"
#include "engine/scene/world.h"
#include "game/bubbles/BubbleGrid.h"
#include "game/bubbles/board_text.h"

namespace pa {
namespace {

using T = Bubble::Type;

// The members depend on each other in order: the world comes from app, and the grid is a component
// of an object in that world.
class Grid : public testing::Test {
 protected:
  void SetUp() override { static_state::reset_all(); }
  // Stores the bubble in the grid without placing it, so its position means nothing until
  // Recalculate.
  Bubble* put(int row, int col, T type) {
    Bubble& b = world.create_object("Bubble").add_component<Bubble>();
    b.type = type;
    grid.Set(row, col, &b);
    return &b;
  }
  std::unique_ptr<World> app = app_world();
  World& world = *app;
  BubbleGrid& grid = world.create_object("Board").add_component<BubbleGrid>();
};

TEST_F(Grid, EmptyStore) {
  EXPECT_EQ(grid.Count(), 0);
  EXPECT_EQ(grid.MaxRow(), -1);
  EXPECT_TRUE(grid.GetAllUniqueTypes().empty());
  EXPECT_EQ(describe_store(grid).size(), 16u);
}

TEST_F(Grid, CountAndMaxRowCoverTheSpareRow) {
  put(0, 1, T::Color1);
  put(4, 7, T::Color2);
  EXPECT_EQ(grid.MaxRow(), 4);
  put(15, 0, T::Color3);
  EXPECT_EQ(grid.Count(), 3);
  EXPECT_EQ(grid.MaxRow(), 15);
}

TEST_F(Grid, UniqueTypesInTheOrderFirstMet) {
  // Filled out of order on purpose. The scan goes row by row from the left, so it meets Color3,
  // Color1, Color3 again and then Color2, and lists the repeat once.
  put(1, 0, T::Color2);
  put(0, 2, T::Color3);
  put(0, 1, T::Color1);
  put(0, 0, T::Color3);
  put(15, 0, T::Color8);  // the spare row is not part of the board
  EXPECT_EQ(grid.GetAllUniqueTypes(), (std::vector<T>{T::Color3, T::Color1, T::Color2}));
}

TEST_F(Grid, RemoveLeavesTheObjectResetDestroysIt) {
  Bubble* kept = put(2, 2, T::Color1);
  put(3, 3, T::Color2);
  // Remove only empties the cell; the bubble lives on and is no longer reached by Reset, which
  // destroys what the grid still holds.
  grid.Remove({2, 2});
  EXPECT_EQ(grid.Get(2, 2), nullptr);
  grid.Reset();
  // The frame lets the destruction finish before the objects are counted.
  world.frame(1.0f / 60);
  EXPECT_EQ(grid.Count(), 0);
  EXPECT_FALSE(kept->object().destroyed());
  EXPECT_EQ(world.object_count(), 2u);  // the board and the removed bubble
}

TEST_F(Grid, ADestroyedBubbleLeavesItsCellEmpty) {
  Bubble* b = put(5, 5, T::Color4);
  // The grid is not told, yet the cell must read as empty and not hand out a dead pointer.
  world.destroy_now(b->object());
  EXPECT_EQ(grid.Get(5, 5), nullptr);
  EXPECT_EQ(grid.Count(), 0);
}

TEST_F(Grid, RecalculateAndDescribe) {
  put(0, 0, T::Color1);
  put(0, 1, T::None);
  Bubble* b = put(1, 6, T::Color8);
  grid.Recalculate(LBRect(-216, -354.35760f, 432, 708.71521f));
  EXPECT_FLOAT_EQ(b->placement().position().x, 162);
  EXPECT_FLOAT_EQ(b->placement().position().y, 280.59222f);
  EXPECT_EQ(describe_row(grid, 0), "0?------");
  EXPECT_EQ(describe_row(grid, 1), "------7-");
}

}  // namespace
}  // namespace pa
