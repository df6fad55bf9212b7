// Where the letters of UI texts land, as the every-screen tests read them: in the text's
// rectangle by its alignment, one box per line, turned with the text.
#include <gtest/gtest.h>

#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_system.h"
#include "platform/gles/ui_text.h"
#include "support/world_test.h"

namespace pa::testing {
namespace {

class TextInk : public WorldTest {
 protected:
  /// The draw item of `text`.
  const UiDrawItem& Item(const Text& text) {
    for (const UiDrawItem& item : ui().draw_list())
      if (item.graphic == &text) return item;
    ADD_FAILURE() << text.text << " is not drawn";
    return ui().draw_list().front();
  }
  gles::UiTextInk ink;
};

TEST_F(TextInk, LinesSitInTheirRectangleByTheirAlignment) {
  SceneObject& canvas = ui_build::canvas(world(), "canvas");
  // One unit is one pixel: the canvas's reference is the screen's size.
  Text& right = ui_build::label(canvas, "right", UiLayout::at({0, 1}, {300, 100}, {30, -5}),
                                "LEVEL : 24", 40, Color::white(), TextAnchor::middle_right);
  Text& wrapped = ui_build::label(canvas, "wrapped", UiLayout::at({0, 0}, {196, 120}, {100, 100}),
                                  "armour heals more", 28, Color::white(), TextAnchor::middle_left);
  Text& turned =
      ui_build::label(canvas, "turned", UiLayout::at({0.5f, 0.5f}, {400, 60}), "a turned line", 40);
  turned.object().placement().set_local_euler_angles({0, 0, 90});
  Frames(1);

  const std::vector<Rect> level = ink.lines(right, Item(right));
  ASSERT_EQ(level.size(), 1u);
  EXPECT_NEAR(level[0].x_max(), 330, 4);           // right-aligned on the rect's right edge
  EXPECT_GT(level[0].x, 330 - 300);                // narrower than its rect
  EXPECT_NEAR(level[0].center().y, 1280 - 55, 8);  // in the middle of the rect's height
  EXPECT_LT(level[0].height, 40);                  // ink, not the line's height

  const std::vector<Rect> lines = ink.lines(wrapped, Item(wrapped));
  ASSERT_EQ(lines.size(), 2u);  // "armour heals" over "more"
  EXPECT_GT(lines[0].y, lines[1].y_max() - 4);
  EXPECT_GT(lines[0].width, lines[1].width);
  for (const Rect& l : lines) {
    EXPECT_NEAR(l.x, 100, 4);
    EXPECT_LE(l.x_max(), 296 + 1);
  }

  const std::vector<Rect> up = ink.lines(turned, Item(turned));
  ASSERT_EQ(up.size(), 1u);
  EXPECT_GT(up[0].height, 4 * up[0].width);
  EXPECT_NEAR(up[0].center().x, 360, 6);
}

}  // namespace
}  // namespace pa::testing
