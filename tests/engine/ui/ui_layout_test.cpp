// Anchored rectangles on two screen sizes, nested rects, canvas scaling and slider visuals.
#include <gtest/gtest.h>

#include "engine/ui/ui_system.h"
#include "ui_fixture.h"

namespace pa {
namespace {

using test::UiTest;

void expect_rect(Rect a, Rect b) {
  EXPECT_NEAR(a.x, b.x, 0.01f);
  EXPECT_NEAR(a.y, b.y, 0.01f);
  EXPECT_NEAR(a.width, b.width, 0.01f);
  EXPECT_NEAR(a.height, b.height, 0.01f);
}

struct ScreenCase {
  int width, height;
  float scale;            // expected pixels per canvas unit
  Rect bottom_bar;        // stretched across the bottom, 100 units tall
  Rect top_right_button;  // 200 x 80 units, 20 units in from the top right corner
  Rect centred_child;     // 50 x 50 units centred in the button
};

class AnchoredLayout : public UiTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(AnchoredLayout, FollowsTheScreen) {
  const ScreenCase& c = GetParam();
  w.screen().width = c.width;
  w.screen().height = c.height;
  canvas.match_width_or_height = 0;  // scale with the width
  SceneObject& bar = w.create_object("bar", &canvas_object.placement());
  UiRect& bar_rect = bar.add_component<UiRect>(UiLayout{.anchor_min = {0, 0},
                                                        .anchor_max = {1, 0},
                                                        .pivot = {0.5f, 0},
                                                        .anchored_position = {0, 0},
                                                        .size_delta = {0, 100}});
  SceneObject& b = w.create_object("b", &canvas_object.placement());
  UiRect& b_rect = b.add_component<UiRect>(UiLayout::at({1, 1}, {200, 80}, {-20, -20}));
  // A plain object (no rect) between the button and its child is skipped.
  SceneObject& plain = w.create_object("plain", &b.placement());
  SceneObject& child = w.create_object("child", &plain.placement());
  UiRect& child_rect = child.add_component<UiRect>(UiLayout{.size_delta = {50, 50}});

  EXPECT_NEAR(canvas.scale_factor(), c.scale, 1e-4f);
  expect_rect(bar_rect.screen_rect(), c.bottom_bar);
  expect_rect(b_rect.screen_rect(), c.top_right_button);
  expect_rect(child_rect.screen_rect(), c.centred_child);
  expect_rect(child_rect.local_rect(), {75, 15, 50, 50});
}

INSTANTIATE_TEST_SUITE_P(
    Screens, AnchoredLayout,
    ::testing::Values(
        ScreenCase{720, 1280, 1, {0, 0, 720, 100}, {500, 1180, 200, 80}, {575, 1195, 50, 50}},
        ScreenCase{
            1440, 1920, 2, {0, 0, 1440, 200}, {1000, 1720, 400, 160}, {1150, 1750, 100, 100}}));

// Moves and turns of a UI object's placement: the position moves the rect (in canvas units)
// and what is laid out inside it; the turn only changes how the graphic is drawn.
TEST_F(UiTest, ThePlacementMovesTheRectAndTurnsItsDrawing) {
  w.screen().width = 1440;
  w.screen().height = 2560;  // two pixels per canvas unit
  SceneObject& b = w.create_object("b", &canvas_object.placement());
  UiRect& b_rect = b.add_component<UiRect>(UiLayout::at({0, 0}, {100, 40}));
  b.add_component<Image>();
  SceneObject& child = w.create_object("child", &b.placement());
  UiRect& child_rect = child.add_component<UiRect>(UiLayout::stretch(10));

  b.placement().set_local_position({30, -5, 7});
  b.placement().set_local_euler_angles({0, 0, 180});
  expect_rect(b_rect.screen_rect(), {60, -10, 200, 80});
  expect_rect(child_rect.screen_rect(), {80, 10, 160, 40});
  const std::vector<UiDrawItem>& items = ui().draw_list();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_NEAR(items[0].turn.x, -1, 1e-5f);
  EXPECT_NEAR(items[0].turn.y, 0, 1e-5f);
  EXPECT_EQ(&ui().hit_test({65, 65})->object(), &b) << "hit tests use the unturned, moved rect";
  EXPECT_EQ(ui().hit_test({30, 30}), nullptr);
}

TEST_F(UiTest, CanvasScaleBlendsWidthAndHeightInLogSpace) {
  w.screen().width = 1440;  // twice the reference width
  w.screen().height = 640;  // half the reference height
  canvas.match_width_or_height = 0.5f;
  EXPECT_NEAR(canvas.scale_factor(), 1, 1e-5f);
  canvas.match_width_or_height = 1;
  EXPECT_NEAR(canvas.scale_factor(), 0.5f, 1e-5f);
  canvas.scale_mode = CanvasScale::constant_pixel_size;
  canvas.constant_scale = 3;
  EXPECT_EQ(canvas.scale_factor(), 3);
}

TEST_F(UiTest, SliderFillAndHandleFollowTheValueAlongTheAxisOnly) {
  SceneObject& o = panel("slider", {0, 0, 400, 40});
  Slider& s = o.add_component<Slider>();
  SceneObject& fill = panel("Fill", {0, 0, 0, 0}, &o);
  fill.get_component<UiRect>()->layout = UiLayout::stretch();
  SceneObject& knob = panel("Handle", {0, 0, 0, 0}, &o);
  knob.get_component<UiRect>()->layout = UiLayout::at({0, 0.5f}, {30, 30});
  s.fill = fill.get_component<UiRect>();
  s.handle = knob.get_component<UiRect>();
  s.set_range(0, 10);
  s.set_value(2.5f);
  expect_rect(fill.get_component<UiRect>()->screen_rect(), {0, 0, 100, 40});
  expect_rect(knob.get_component<UiRect>()->screen_rect(), {100, 5, 30, 30});
  s.direction = SliderDirection::right_to_left;
  s.update_visuals();
  expect_rect(fill.get_component<UiRect>()->screen_rect(), {300, 0, 100, 40});
}

}  // namespace
}  // namespace pa
