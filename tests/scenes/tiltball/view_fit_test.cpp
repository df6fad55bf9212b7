// Upright, the level is framed for the room between the top bar and the steering arrows: the
// ball stands near the middle of that room on every phone, however tall, rather than in a strip
// across the top of the screen.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/levels/level_manager.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_system.h"
#include "support/world_test.h"

namespace pa::testing {
namespace {

class ViewFit : public WorldTest {
 protected:
  std::optional<Rect> Drawn(std::string_view name) {
    for (const UiDrawItem& item : ui().draw_list())
      if (item.graphic->object().name() == name) return item.rect;
    return std::nullopt;
  }
};

TEST_F(ViewFit, TheBallStandsInTheMiddleOfTheRoomAboveTheArrows) {
  ASSERT_TRUE(levels().load_level("1-1"));
  for (Screen screen : {Screen{360, 640, 160}, Screen{720, 1280, 320}, Screen{1080, 2400, 420},
                        Screen{1170, 2532, 460}, Screen{1536, 2048, 264}}) {
    world().screen() = screen;
    Frames(2);
    const std::string shape = std::to_string(screen.width) + "x" + std::to_string(screen.height);
    const std::optional<Rect> bar = Drawn("topbar"), arrow = Drawn("Leftbutton");
    ASSERT_TRUE(bar && arrow) << shape;
    const float room_top = std::min(bar->y, bar->y_max());
    const float room_bottom = std::max(arrow->y, arrow->y_max());
    ASSERT_LT(room_bottom, room_top) << shape << ": the bar above the arrows";
    const Camera& camera = *Find("Main Camera").get_component<Camera>();
    const Vec3 ball = camera.world_to_screen_point(Find("Ball").placement().position());
    const float from_top = (room_top - ball.y) / (room_top - room_bottom);
    EXPECT_GT(from_top, 0.4f) << shape;
    EXPECT_LT(from_top, 0.55f) << shape;
    EXPECT_GT(ball.x, 0.25f * static_cast<float>(screen.width)) << shape;
    EXPECT_LT(ball.x, 0.5f * static_cast<float>(screen.width)) << shape << ": the way ahead shows";
  }
}

}  // namespace
}  // namespace pa::testing
