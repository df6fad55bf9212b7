#include "scenes/bubbles/bubble_display.h"

#include <array>
#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/ui_builder.h"
#include "game/bubbles/BubbleHud.h"
#include "game/bubbles/Soundtoggle.h"
#include "game/common/Backclose.h"
#include "game/common/Firstplayhint.h"
#include "game/common/vocabulary.h"
#include "game/shell/Hubnav.h"
#include "scenes/common/button_colours.h"
#include "scenes/common/canvas_fit.h"
#include "scenes/common/oriented_layout.h"

namespace pa::bubbles {
namespace {

namespace ui = ui_build;

constexpr Color kBacking{0.05f, 0.06f, 0.12f, 0.88f};
constexpr Color kCaption{0.75f, 0.8f, 0.95f, 1};
constexpr Color kGold = Color::rgb8(255, 214, 90);
constexpr Color kControl = Color::rgb8(60, 70, 110);
/// On a wide screen the middle of each side panel, from the screen's: beside the board, which
/// the camera frames to the screen's height, so the panels stay by it on a longer screen.
constexpr float kSide = 430;

Text& label_of(Button& b) {
  return *b.placement().find_child("Label")->object().get_component<Text>();
}

/// A band across an upright screen (`top` or foot) that the wide screen's side panels replace.
SceneObject& band(SceneObject& canvas, std::string name, bool top, float height) {
  const float edge = top ? 1.0f : 0.0f;
  SceneObject& b = ui::panel(canvas, std::move(name),
                             UiLayout{.anchor_min = {0, edge},
                                      .anchor_max = {1, edge},
                                      .pivot = {0.5f, edge},
                                      .size_delta = {0, height}},
                             kBacking);
  b.get_component<Image>()->raycast_target = false;
  return b;
}

/// One reading: a caption over its value, in the top band upright and in a side panel wide.
Ref<Text> reading(SceneObject& canvas, const std::string& name, const std::string& caption, float x,
                  Vec2 side_at) {
  constexpr Vec2 side_anchor{0.5f, 0.5f};
  Text& c = ui::label(canvas, name + "Caption", UiLayout::at({0.5f, 1}, {220, 36}, {x, -10}),
                      caption, 28, kCaption);
  lay_out_landscape(c.object(), UiLayout::at(side_anchor, {300, 40}, side_at + Vec2{0, 52}));
  Text& v = ui::label(canvas, name, UiLayout::at({0.5f, 1}, {220, 56}, {x, -44}), "", 48);
  v.bold = true;
  lay_out_landscape(v.object(), UiLayout::at(side_anchor, {300, 80}, side_at), 72);
  return &v;
}

/// A control at the foot of an upright screen, at the foot of a side panel on a wide one.
Button& control(SceneObject& canvas, std::string caption, SceneObject& target,
                std::string_view operation, UiLayout upright, UiLayout wide, float font) {
  Button& b = ui::button(canvas, upright, std::move(caption), target, operation, kControl);
  label_of(b).font_size = font;
  lay_out_landscape(b.object(), wide);
  return b;
}

/// The help page: how to aim and what the board does. The back key closes it.
SceneObject& help_page(SceneObject& canvas) {
  SceneObject& page =
      ui::panel(canvas, "bubbleshelp", UiLayout::stretch(), Color{0.04f, 0.05f, 0.1f, 0.94f});
  Text& title = ui::label(page, "helptitle", UiLayout::at({0.5f, 1}, {660, 100}, {0, -150}),
                          "HOW TO PLAY", 64, kGold);
  title.bold = true;
  lay_out_landscape(title.object(), UiLayout::at({0.5f, 1}, {900, 90}, {0, -30}));
  Text& text = ui::label(
      page, "helptext", UiLayout::at({0.5f, 0.5f}, {620, 640}, {0, 40}),
      "Hold a finger on the board to aim: the dotted line shows the way the bubble goes.\n\n"
      "Lift the finger to fire. A bubble bounces off the side walls.\n\n"
      "Three or more of a colour burst, and bubbles left hanging from nothing fall.\n\n"
      "Every few shots the ceiling comes down a row: clear the board before a bubble reaches "
      "the red line.",
      34, Color::white());
  lay_out_landscape(text.object(), UiLayout::at({0.5f, 0.5f}, {1100, 420}, {0, 0}));
  page.add_component<Backclose>();
  Button& close = ui::button(page, UiLayout::at({0.5f, 0}, {300, 104}, {0, 140}), "CLOSE", page,
                             "Closedialog", button_colour::quiet);
  lay_out_landscape(close.object(), UiLayout::at({0.5f, 0}, {300, 104}, {0, 30}));
  page.set_active(false);
  return page;
}

/// Over the first boards: how to aim and fire. Only GOT IT takes a touch; the first shot ends it.
void first_play_hint(SceneObject& canvas, BubbleManager& manager) {
  SceneObject& hint =
      ui::panel(canvas, "bubblehint", UiLayout::at({0.5f, 0.5f}, {560, 300}, {0, 0}),
                Color{0.05f, 0.06f, 0.12f, 0.9f},
                {.corner_radius = 28, .border_width = 4, .border_color = kGold});
  hint.get_component<Image>()->raycast_target = false;
  // On a wide screen no wider than the board, clear of the panels beside it.
  lay_out_landscape(hint, UiLayout::at({0.5f, 0.5f}, {440, 300}, {0, 0}));
  ui::label(hint, "hintaim", UiLayout::at({0.5f, 1}, {420, 50}, {0, -22}), "HOLD to aim", 40, kGold)
      .bold = true;
  ui::label(hint, "hintfire", UiLayout::at({0.5f, 1}, {420, 50}, {0, -76}), "LIFT to fire", 40,
            kGold)
      .bold = true;
  ui::label(hint, "hintwalls", UiLayout::at({0.5f, 1}, {420, 44}, {0, -130}),
            "and bounce it off the walls", 32, Color::white());
  Button& skip = ui::button(hint, UiLayout::at({0.5f, 0}, {200, 96}, {0, 18}), "GOT IT", hint,
                            "Skiphint", button_colour::go);
  label_of(skip).font_size = 30;
  auto& script = hint.add_component<Firstplayhint>();
  script.keyname = std::string(key::hintbubbles);
  script.done_when = [m = Ref<BubbleManager>(&manager)] { return m && m->fired(); };
}

}  // namespace

SceneObject& build_display(World& w, BubbleManager& manager, SceneObject& next_label) {
  SceneObject& nav = w.create_object("Hubnav");
  nav.add_component<Hubnav>().back_key_to_hub = true;

  SceneObject& canvas = ui_build::canvas(w, "Canvas");
  SceneObject& top = band(canvas, "DisplayStrip", true, kTopBand);
  SceneObject& foot = band(canvas, "ControlStrip", false, kBottomBand);
  std::array<SceneObject*, 2> sides{};
  for (int i = 0; i < 2; ++i) {
    sides[static_cast<size_t>(i)] =
        &ui::panel(canvas, i ? "RightPanel" : "LeftPanel",
                   UiLayout::at({0.5f, 0.5f}, {340, 660}, {i ? kSide : -kSide, 0}), kBacking,
                   {.corner_radius = 24});
    sides[static_cast<size_t>(i)]->get_component<Image>()->raycast_target = false;
  }
  // The readings let touches through: a touch on them aims like one on the board.
  auto& hud = canvas.add_component<BubbleHud>();
  hud.manager = &manager;
  hud.score = reading(canvas, "ScoreValue", "SCORE", -240, {-kSide, 170});
  hud.level = reading(canvas, "LevelValue", "LEVEL", 0, {-kSide, 10});
  hud.shots = reading(canvas, "ShotsValue", "DROP IN", 240, {kSide, 170});
  hud.nextLabel = &next_label;

  // Below the cannon's line, where a touch aims at nothing, or at the foot of the side panels.
  control(canvas, "< HUB", nav, "Backtohub", UiLayout::at({0, 0}, {180, 100}, {16, 8}),
          UiLayout::at({0.5f, 0}, {260, 100}, {-kSide, 64}), 32);
  Button& sound =
      control(canvas, "", canvas, "Togglesound", UiLayout::at({1, 0}, {130, 100}, {-128, 8}),
              UiLayout::at({0.5f, 0}, {150, 100}, {kSide - 65, 64}), 28);
  auto& toggle = canvas.add_component<Soundtoggle>();
  toggle.label = label_of(sound);
  auto& opener = canvas.add_component<Dialogopener>();
  control(canvas, "?", canvas, "Opendialog", UiLayout::at({1, 0}, {100, 100}, {-16, 8}),
          UiLayout::at({0.5f, 0}, {100, 100}, {kSide + 80, 64}), 56);
  first_play_hint(canvas, manager);
  opener.dialog = help_page(canvas);  // last, over everything else

  fit_turning(canvas, [top = Ref<SceneObject>(&top), foot = Ref<SceneObject>(&foot),
                       left = Ref<SceneObject>(sides[0]),
                       right = Ref<SceneObject>(sides[1])](bool landscape) {
    for (const Ref<SceneObject>& o : {top, foot}) {
      if (o) o->set_active(!landscape);
    }
    for (const Ref<SceneObject>& o : {left, right}) {
      if (o) o->set_active(landscape);
    }
  });
  return canvas;
}

}  // namespace pa::bubbles
