// Touches against the UI: presses through hit testing, covered buttons, pointer hooks and
// triggers, drags over controls, several touches at once, slider drags, the canvas draw order,
// canvases that do not draw, is_over_ui.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <utility>

#include "engine/ui/ui_system.h"
#include "ui_fixture.h"

namespace pa {
namespace {

using Calls = std::vector<std::string>;
using test::Recorder;
using test::UiTest;

TEST_F(UiTest, TapOnAButtonCallsItsOperation) {
  Button& b = button("Playbut", {100, 100, 200, 100});
  b.object().add_component<Recorder>();
  touch(TouchPhase::began, {150, 150});
  EXPECT_TRUE(b.pressed());  // the renderer shows the pressed tint
  EXPECT_TRUE(calls().empty());
  touch(TouchPhase::ended, {160, 140});
  EXPECT_FALSE(b.pressed());
  EXPECT_EQ(calls(), Calls{"Pressed"});
  // The button's own scripts heard enter, down and up.
  EXPECT_EQ(b.object().get_component<Recorder>()->calls,
            (Calls{"enter Playbut #0", "down Playbut #0", "up Playbut #0"}));
}

TEST_F(UiTest, AnInstantTapWithinOneFrameStillClicks) {
  button("Playbut", {100, 100, 200, 100});
  w.input().stage_touch(0, TouchPhase::began, {150, 150});
  w.input().stage_touch(0, TouchPhase::ended, {150, 150});
  frame();
  EXPECT_TRUE(calls().empty()) << "the press shows for a frame first";
  frame();
  EXPECT_EQ(calls(), Calls{"Pressed"});
}

TEST_F(UiTest, NoClickWhenReleasedElsewhereCanceledOrNotInteractable) {
  Button& b = button("Playbut", {100, 100, 200, 100});
  touch(TouchPhase::began, {150, 150});
  touch(TouchPhase::moved, {600, 600});
  EXPECT_FALSE(b.pressed());  // slid off: no pressed look
  touch(TouchPhase::ended, {600, 600});
  touch(TouchPhase::began, {150, 150});
  touch(TouchPhase::canceled, {150, 150});
  b.interactable = false;
  tap({150, 150});
  EXPECT_TRUE(calls().empty());
  b.interactable = true;
  tap({150, 150});
  EXPECT_EQ(calls(), Calls{"Pressed"});
}

TEST_F(UiTest, ACoveredButtonIsNotPressedAndLabelsDoNotBlock) {
  Button& under = button("Under", {100, 100, 200, 100});
  SceneObject& cover = panel("cover", {0, 0, 720, 400});  // added later: on top
  tap({150, 150});
  EXPECT_TRUE(calls().empty());
  EXPECT_EQ(ui().hit_test({150, 150}), cover.get_component<Image>());
  // Without its raycast flag the cover lets touches through.
  cover.get_component<Image>()->raycast_target = false;
  tap({150, 150});
  EXPECT_EQ(calls(), Calls{"Pressed"});
  // A raycast label on the button hands the press to the button.
  SceneObject& label = w.create_object("Label", &under.placement());
  label.add_component<UiRect>(UiLayout::stretch());
  label.add_component<Text>("Play").raycast_target = true;
  tap({150, 150});
  EXPECT_EQ(calls(), (Calls{"Pressed", "Pressed"}));
}

// The list of what can be hit is kept between touches; each of these changes must reach it
// before the next hit test, even within one frame.
TEST_F(UiTest, HitTestsSeeEveryChangeSinceTheLastOne) {
  const Image* under = button("Under", {100, 100, 200, 100}).object().get_component<Image>();
  SceneObject& cover = panel("cover", {0, 0, 720, 400});
  Image& cover_image = *cover.get_component<Image>();
  SceneObject& other = w.create_object("other");
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"cover hidden", [&] { cover.set_active(false); }},
      {"cover shown", [&] { cover.set_active(true); }},
      {"image disabled", [&] { cover_image.set_enabled(false); }},
      {"image enabled", [&] { cover_image.set_enabled(true); }},
      {"moved away",
       [&] {
         cover.get_component<UiRect>()->layout.anchored_position = {0, 800};
       }},
      {"moved back",
       [&] {
         cover.get_component<UiRect>()->layout.anchored_position = {0, 0};
       }},
      {"taken off the canvas", [&] { cover.placement().set_parent(&other.placement()); }},
      {"put back", [&] { cover.placement().set_parent(&canvas_object.placement(), false); }},
      {"image destroyed", [&] { w.destroy_now(cover); }},
  };
  const Image* expected[] = {under,        &cover_image, under,        &cover_image, under,
                             &cover_image, under,        &cover_image, under};
  ASSERT_EQ(ui().hit_test({150, 150}), &cover_image);
  for (size_t i = 0; i < std::size(changes); ++i) {
    changes[i].second();
    EXPECT_EQ(ui().hit_test({150, 150}), expected[i]) << changes[i].first;
  }
}

TEST_F(UiTest, HigherSortOrderCanvasIsOnTop) {
  button("Low", {100, 100, 200, 100});
  SceneObject& top = w.create_object("top");
  Canvas& top_canvas = top.add_component<Canvas>();
  top_canvas.sort_order = 5;
  canvas.sort_order = 10;  // now the first canvas is above
  panel("cover", {0, 0, 720, 1280}, &top);
  tap({150, 150});
  EXPECT_EQ(calls(), Calls{"Pressed"});
  top_canvas.sort_order = 20;
  tap({150, 150});
  EXPECT_EQ(calls(), Calls{"Pressed"});
}

TEST_F(UiTest, CanvasesDrawBySortOrderAndEqualOnesInTheOrderTheyCameIn) {
  const int orders[] = {3, 0, 3, -1};  // after the fixture's canvas at 0
  std::vector<const Canvas*> made = {&canvas};
  panel("p", {0, 0, 10, 10});
  for (int order : orders) {
    SceneObject& o = w.create_object("c");
    Canvas& c = o.add_component<Canvas>();
    c.sort_order = order;
    panel("p", {0, 0, 10, 10}, &o);
    made.push_back(&c);
  }
  std::vector<const Canvas*> drawn;
  for (const UiDrawItem& item : ui().draw_list()) drawn.push_back(item.canvas);
  EXPECT_EQ(drawn, (std::vector<const Canvas*>{made[4], made[0], made[2], made[1], made[3]}));
}

TEST_F(UiTest, CanvasNotDrawingIsInvisibleAndTakesNoInput) {
  button("Playbut", {100, 100, 200, 100});
  ASSERT_FALSE(ui().draw_list().empty());
  canvas.set_drawing(false);
  EXPECT_TRUE(ui().draw_list().empty());
  EXPECT_FALSE(ui().is_over_ui({150, 150}));
  tap({150, 150});
  EXPECT_TRUE(calls().empty());
  EXPECT_TRUE(canvas_object.active_in_hierarchy());  // the objects stay active
  canvas.set_drawing(true);
  tap({150, 150});
  EXPECT_EQ(calls(), Calls{"Pressed"});
}

TEST_F(UiTest, PointerHooksAndTriggersFollowTheTouch) {
  SceneObject& left = panel("left", {0, 0, 100, 100});
  SceneObject& right = panel("right", {200, 0, 100, 100});
  Recorder& on_left = left.add_component<Recorder>();
  Recorder& on_right = right.add_component<Recorder>();
  PointerTrigger& trigger = right.add_component<PointerTrigger>();
  trigger.add_on_down(receiver, "Plain");
  trigger.add_on_enter(receiver, "Pressed");
  touch(TouchPhase::began, {50, 50}, 3);
  touch(TouchPhase::moved, {60, 50}, 3);   // still over left: no new enter
  touch(TouchPhase::moved, {250, 50}, 3);  // dragged over right
  touch(TouchPhase::ended, {250, 50}, 3);
  // The up goes to the object pressed, wherever the touch ends.
  EXPECT_EQ(on_left.calls, (Calls{"enter left #3", "down left #3", "up left #3"}));
  EXPECT_EQ(on_right.calls, Calls{"enter right #3"});
  EXPECT_EQ(calls(), Calls{"Pressed"});
  touch(TouchPhase::began, {250, 50}, 1);
  EXPECT_EQ(calls(), (Calls{"Pressed", "Pressed", "Plain"}));
}

TEST_F(UiTest, DragBindingRunsEveryHeldFrameOfThePressingPointer) {
  SceneObject& steer = panel("rightbut", {0, 0, 100, 100});
  steer.add_component<PointerTrigger>().add_on_drag(receiver, "Plain");
  touch(TouchPhase::began, {50, 50});  // the press itself is no drag
  EXPECT_TRUE(calls().empty());
  frame();                               // held still
  touch(TouchPhase::moved, {500, 500});  // held and moved off: still the pressed object's drag
  touch(TouchPhase::ended, {500, 500});
  frame();
  EXPECT_EQ(calls(), (Calls{"Plain", "Plain"}));
}

TEST_F(UiTest, TwoTouchesPressTwoButtonsIndependently) {
  Button& a = button("A", {0, 0, 100, 100});
  Button& b = button("B", {200, 0, 100, 100});
  b.clear_on_click();
  b.add_on_click(receiver, "Plain");
  touch(TouchPhase::began, {50, 50}, 0);
  touch(TouchPhase::began, {250, 50}, 1);
  EXPECT_TRUE(a.pressed() && b.pressed());
  touch(TouchPhase::ended, {250, 50}, 1);
  EXPECT_TRUE(a.pressed());
  touch(TouchPhase::ended, {50, 50}, 0);
  EXPECT_EQ(calls(), (Calls{"Plain", "Pressed"}));
}

TEST_F(UiTest, ATouchEndingAmongOthersLeavesTheirPressesAlone) {
  Button& a = button("A", {0, 0, 100, 100});
  Button& b = button("B", {200, 0, 100, 100});
  Button& c = button("C", {400, 0, 100, 100});
  touch(TouchPhase::began, {50, 50}, 0);
  touch(TouchPhase::began, {250, 50}, 1);
  touch(TouchPhase::began, {450, 50}, 2);
  touch(TouchPhase::ended, {250, 50}, 1);
  EXPECT_TRUE(a.pressed() && !b.pressed() && c.pressed());
  touch(TouchPhase::ended, {50, 50}, 0);
  EXPECT_TRUE(!a.pressed() && c.pressed());
  touch(TouchPhase::began, {250, 50}, 1);  // a new press beside the held one
  touch(TouchPhase::ended, {450, 50}, 2);
  EXPECT_TRUE(b.pressed() && !c.pressed());
  touch(TouchPhase::ended, {250, 50}, 1);
  EXPECT_EQ(calls(), (Calls{"Pressed", "Pressed", "Pressed", "Pressed"}));
}

TEST_F(UiTest, DraggingASliderSendsItsValue) {
  SceneObject& o = panel("soundslider", {100, 100, 400, 40});
  Slider& s = o.add_component<Slider>();
  s.add_on_value_changed(receiver, "Volume");
  touch(TouchPhase::began, {200, 120});  // a quarter along
  EXPECT_FLOAT_EQ(s.value(), 0.25f);
  touch(TouchPhase::moved, {400, 500});  // off the slider vertically still drags
  EXPECT_FLOAT_EQ(s.value(), 0.75f);
  touch(TouchPhase::moved, {900, 120});  // clamped at the end
  touch(TouchPhase::stationary, {900, 120});
  touch(TouchPhase::ended, {900, 120});
  EXPECT_EQ(calls(), (Calls{"Volume 0.25", "Volume 0.75", "Volume 1.00"}));
}

TEST_F(UiTest, SliderBindingWithoutArgumentIsCalledPlainAndSameValueIsQuiet) {
  Slider& s = panel("pbars", {0, 0, 100, 10}).add_component<Slider>();
  s.add_on_value_changed(receiver, "Plain");
  s.set_value(0.5f);
  s.set_value(0.5f);
  s.set_value_without_notify(0.1f);
  EXPECT_EQ(calls(), Calls{"Plain"});
  s.set_range(1, 0);  // reversed: swapped
  EXPECT_EQ(s.min_value(), 0);
  EXPECT_EQ(s.max_value(), 1);
}

TEST_F(UiTest, IsOverUiSeesRaycastTargetsOnly) {
  panel("bar", {0, 0, 720, 100});
  SceneObject& deco = panel("deco", {0, 500, 720, 100});
  deco.get_component<Image>()->raycast_target = false;
  SceneObject& hidden = panel("hidden", {0, 1000, 720, 100});
  hidden.set_active(false);
  EXPECT_TRUE(ui().is_over_ui({10, 10}));
  EXPECT_FALSE(ui().is_over_ui({10, 550}));
  EXPECT_FALSE(ui().is_over_ui({10, 1050}));
  EXPECT_FALSE(ui().is_over_ui({10, 300}));
}

TEST_F(UiTest, DrawListTintsButtonsAndKeepsChildOrder) {
  Button& b = button("B", {0, 0, 100, 100});
  b.pressed_color = Color{0.5f, 0.5f, 0.5f, 1};
  SceneObject& label = w.create_object("Label", &b.placement());
  label.add_component<UiRect>(UiLayout::stretch());
  Text& text = label.add_component<Text>("Go");
  b.set_pressed(true);
  const auto& items = ui().draw_list();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].color, (Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(items[1].graphic, &text);  // children draw over their parent
  EXPECT_EQ(items[1].color, Color::white());
}

// A trigger binding that presses another control and adds a binding to its own trigger.
class NestedPress : public Script {
 public:
  PointerTrigger* trigger = nullptr;
  SceneObject* receiver = nullptr;
  void Nested() {
    ui().click("Playbut");
    for (int i = 0; i < 8; ++i) trigger->add_on_down(*receiver, "Pressed");  // grows the list
  }
  const OperationList& operations() const override {
    static const OperationList t = {op("Nested", &NestedPress::Nested)};
    return t;
  }
};

TEST_F(UiTest, ABindingThatPressesAnotherControlLeavesTheRestOfThePressIntact) {
  button("Playbut", {400, 400, 100, 100});
  SceneObject& pad = panel("pad", {0, 0, 100, 100});
  auto& trigger = pad.add_component<PointerTrigger>();
  auto& nested = receiver.add_component<NestedPress>();
  nested.trigger = &trigger;
  nested.receiver = &receiver;
  trigger.add_on_down(receiver, "Nested");
  trigger.add_on_down(receiver, "Plain");
  touch(TouchPhase::began, {50, 50});
  // The nested click ran inside the first binding; bindings added meanwhile wait for the next.
  EXPECT_EQ(calls(), (Calls{"Pressed", "Plain"}));
}

}  // namespace
}  // namespace pa
