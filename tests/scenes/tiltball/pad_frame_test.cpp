// On a window on its side the level is drawn between the steering pads, which frame it, so no
// part of it lies under them; upright there are no pads and the level fills the screen.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/levels/level_manager.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_system.h"
#include "support/world_test.h"

namespace pa::testing {
namespace {

class PadFrame : public WorldTest {
 protected:
  /// The screen rectangle of a drawn panel, or none.
  std::optional<Rect> Drawn(std::string_view name) {
    for (const UiDrawItem& item : ui().draw_list())
      if (item.graphic->object().name() == name) return item.rect;
    return std::nullopt;
  }
  const Camera& View() { return *Find("Main Camera").get_component<Camera>(); }
};

TEST_F(PadFrame, TheLevelIsDrawnBetweenThePadsOnAWindowOnItsSide) {
  ASSERT_TRUE(levels().load_level("1-1"));
  for (Screen screen : {Screen{1280, 720, 96}, Screen{2532, 1170, 460}, Screen{1024, 768, 96}}) {
    world().screen() = screen;
    Frames(2);
    const std::string shape = std::to_string(screen.width) + "x" + std::to_string(screen.height);
    const std::optional<Rect> left = Drawn("leftpad"), right = Drawn("rightpad");
    ASSERT_TRUE(left && right) << shape;
    const Rect view = View().pixel_rect();
    // Two pixels under each pad, so no seam shows beside it.
    EXPECT_NEAR(view.x, left->x_max() - 2, 0.5f) << shape;
    EXPECT_NEAR(view.x_max(), right->x + 2, 0.5f) << shape;
    EXPECT_EQ(view.y, 0) << shape;
    EXPECT_EQ(view.height, static_cast<float>(screen.height)) << shape;
  }
  world().screen() = {1080, 2400, 420};
  Frames(2);
  EXPECT_FALSE(Drawn("leftpad") || Drawn("rightpad"));
  const Rect view = View().pixel_rect();
  EXPECT_EQ(view.x, 0);
  EXPECT_EQ(view.width, 1080);
}

}  // namespace
}  // namespace pa::testing
