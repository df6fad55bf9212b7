// The panels of a play: the level and coin labels with the pause button, the steering buttons
// on their own canvas, pause, failed and help panels, and the finish screen with its level
// texts, result texts, star displays and the way on.
#include <string>

#include "engine/levels/level_sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_builder.h"
#include "game/tiltball/Game_man.h"
#include "game/tiltball/Mousedragmy.h"
#include "game/tiltball/Ringslabel.h"
#include "scenes/common/button_colours.h"
#include "scenes/common/canvas_fit.h"
#include "scenes/common/star_texture.h"
#include "scenes/tiltball/level_scene_build.h"

namespace pa::tiltball {
namespace {

namespace ui = ui_build;

constexpr Color kSheet = Color::rgb8(16, 22, 40, 225);
constexpr Color kGold = Color::rgb8(255, 214, 80);
constexpr Color kSoft = Color::rgb8(210, 216, 235);
constexpr Color kSteer = Color::rgb8(255, 255, 255, 150);

Button& button(SceneObject& parent, Vec2 anchor, Vec2 size, Vec2 at, std::string caption,
               SceneObject& target, std::string_view operation, Color color) {
  return ui::button(parent, UiLayout::at(anchor, size, at), std::move(caption), target, operation,
                    color);
}

/// A full-screen page with a title, hidden until shown.
SceneObject& sheet(SceneObject& canvas, std::string name, std::string title) {
  SceneObject& page = ui::panel(canvas, name, UiLayout::stretch(), kSheet);
  ui::label(page, name + "title", UiLayout::at({0.5f, 0.5f}, {680, 120}, {0, 330}),
            std::move(title), 76, kGold)
      .bold = true;
  page.set_active(false);
  return page;
}

/// Three buttons stacked in the middle of a page.
void choices(SceneObject& page, SceneObject& target,
             std::initializer_list<std::pair<std::string, std::string_view>> items) {
  float y = 120;
  for (const auto& [caption, operation] : items) {
    button(page, {0.5f, 0.5f}, {440, 110}, {0, y}, caption, target, operation,
           operation == "Menubut" ? button_colour::quiet : button_colour::go);
    y -= 140;
  }
}

void build_game_ui(SceneObject& canvas, Game_man& gm, SceneObject& manager) {
  SceneObject& gameui = ui::group(canvas, "gameui", UiLayout::stretch());
  ui::panel(
      gameui, "topbar",
      UiLayout{
          .anchor_min = {0, 1}, .anchor_max = {1, 1}, .pivot = {0.5f, 1}, .size_delta = {0, 110}},
      Color::rgb8(16, 22, 40, 150));
  gm.levelnameui = &ui::label(gameui, "levelnameui", UiLayout::at({0, 1}, {300, 100}, {30, -5}),
                              "LEVEL : ", 40, Color::white(), TextAnchor::middle_left);
  gm.coinui = &ui::label(gameui, "coinui", UiLayout::at({0.5f, 1}, {300, 100}, {0, -5}),
                         "COINS : 0", 40, kGold);
  button(gameui, {1, 1}, {110, 90}, {-20, -10}, "II", manager, "Pausebut", button_colour::quiet);
  SceneObject& plate = ui::panel(gameui, "ringsui", UiLayout::at({0.5f, 1}, {300, 60}, {0, -122}),
                                 Color::rgb8(16, 22, 40, 150), {.corner_radius = 30});
  plate.add_component<Ringslabel>().label =
      &ui::label(plate, "ringstext", UiLayout::stretch(), "", 34, Color::white());
  gameui.set_active(false);
  gm.gameui = gameui;
}

SceneObject& steering_button(SceneObject& canvas, std::string name, bool right) {
  const float x = right ? -40.0f : 40.0f;
  SceneObject& b = ui::panel(canvas, std::move(name),
                             UiLayout::at({right ? 1.0f : 0.0f, 0}, {250, 250}, {x, 40}), kSteer,
                             {.corner_radius = 125});
  ui::label(b, "Label", UiLayout::stretch(), right ? ">" : "<", 120, Color::rgb8(30, 40, 70)).bold =
      true;
  auto& drag = b.add_component<Mousedragmy>();
  drag.rightbut = right;
  auto& pointer = b.add_component<PointerTrigger>();
  pointer.add_on_down(b, right ? "Rightbuttondown" : "Leftbuttondown");
  pointer.add_on_up(b, right ? "Rightbuttonup" : "Leftbuttonup");
  pointer.add_on_drag(b, "OnMouseDrag");
  return b;
}

void build_controls(World& w, Game_man& gm) {
  SceneObject& controls = ui::canvas(w, "gamecntlui", 0);
  steering_button(controls, "Leftbutton", false);
  steering_button(controls, "Rightbutton", true);
  auto& fit = controls.add_component<CanvasFit>();
  fit.canvas = controls.get_component<Canvas>();
  controls.set_active(false);
  gm.gamecntlui = controls;
}

LevelTextSprite& text_sprite(SceneObject& parent, std::string name, UiLayout layout,
                             std::string text, float size, Color color) {
  Text& t = ui::label(parent, std::move(name), layout, std::move(text), size, color);
  t.bold = true;
  return t.object().add_component<LevelTextSprite>();
}

/// A star display: a plate with `count` stars below it.
LevelSprite& star_display(SceneObject& root, int count) {
  SceneObject& plate = ui::panel(root, "stars" + std::to_string(count),
                                 UiLayout::at({0.5f, 0.5f}, {420, 150}, {0, -300}),
                                 Color::rgb8(40, 48, 80, 230), {.corner_radius = 30});
  LevelSprite& display = plate.add_component<LevelSprite>();
  for (int k = 0; k < count; ++k) {
    SceneObject& star = ui::panel(
        plate, "star" + std::to_string(k + 1),
        UiLayout::at({0.5f, 0.5f}, {110, 110}, {-120.0f + 120.0f * static_cast<float>(k), 0}),
        kGold);
    star.get_component<Image>()->sprite = Sprite::from_texture(star_texture(), 128);
    star.add_component<LevelSprite>();
  }
  if (count == 0) {
    ui::label(plate, "nostars", UiLayout::stretch(), "no stars", 40, kSoft)
        .object()
        .add_component<LevelTextSprite>();
  }
  return display;
}

void build_finish(SceneObject& canvas, Game_man& gm, SceneObject& manager) {
  SceneObject& over = ui::panel(canvas, "gameoverui", UiLayout::stretch(), kSheet);
  SceneObject& root = ui::group(over, "finishrootui", UiLayout::stretch());
  gm.levelNameText = &text_sprite(
      root, "levelNameText", UiLayout::at({0.5f, 0.5f}, {600, 110}, {0, 470}), "LEVEL", 80, kGold);
  gm.argumentsText = &text_sprite(root, "argumentsText",
                                  UiLayout::at({0.5f, 0.5f}, {600, 60}, {0, 390}), "", 36, kSoft);
  LevelTextSprite& back = text_sprite(
      root, "backToMenu", UiLayout::at({0.5f, 0.5f}, {360, 70}, {0, 320}), "< LEVELS", 40, kSoft);
  back.label()->raycast_target = true;
  back.object().add_component<Button>().add_on_click(manager, "Menubut");
  gm.backToMenu = &back;
  gm.levelCompletedText =
      &text_sprite(root, "levelCompletedText", UiLayout::at({0.5f, 0.5f}, {660, 110}, {0, 150}),
                   "LEVEL COMPLETE!", 66, Color::white());
  gm.levelNotCompletedText =
      &text_sprite(root, "levelNotCompletedText", UiLayout::at({0.5f, 0.5f}, {660, 110}, {0, 150}),
                   "NOT COMPLETED", 66, Color::white());
  gm.levelCompletedText->set_visible(false);
  gm.levelNotCompletedText->set_visible(false);
  for (int i = 0; i < 4; ++i) gm.other[static_cast<size_t>(i)] = &star_display(root, i);
  Text& win = ui::label(over, "winetextui", UiLayout::at({0.5f, 0.5f}, {660, 100}, {0, 40}),
                        "WELL ROLLED!", 52, kGold);
  win.set_enabled(false);
  gm.winetextui = &win;
  button(over, {0.5f, 0}, {300, 110}, {-170, 90}, "LEVELS", manager, "Menubut",
         button_colour::quiet);
  button(over, {0.5f, 0}, {300, 110}, {170, 90}, "NEXT >", manager, "OnNextlevelbut",
         button_colour::go);
  over.set_active(false);
  root.set_active(false);
  gm.gameoverui = over;
  gm.finishrootui = root;
}

}  // namespace

void build_panels(World& w, Game_man& gm) {
  SceneObject& manager = gm.object();
  build_controls(w, gm);
  SceneObject& canvas = ui::canvas(w, "Canvas", 1);
  auto& fit = canvas.add_component<CanvasFit>();
  fit.canvas = canvas.get_component<Canvas>();
  build_game_ui(canvas, gm, manager);

  SceneObject& pause = sheet(canvas, "pausemenu", "PAUSED");
  choices(pause, manager,
          {{"RESUME", "Resumebit"}, {"RESTART", "Restartbut"}, {"LEVELS", "Menubut"}});
  gm.pausemenu = pause;

  SceneObject& failed = sheet(canvas, "gamefailedui", "YOU FELL!");
  choices(failed, manager,
          {{"CONTINUE", "Restart_check_but"}, {"RESTART", "Restartbut"}, {"LEVELS", "Menubut"}});
  gm.gamefailedui = failed;

  SceneObject& help = sheet(canvas, "gamehelpui", "HOW TO ROLL");
  ui::label(help, "helptext", UiLayout::at({0.5f, 0.5f}, {620, 360}, {0, 80}),
            "Hold < or > (or tilt the phone) to roll the ball while it rests on the ground.\n"
            "Pass every ring to open the gate, and collect the coins for stars.",
            36, kSoft);
  button(help, {0.5f, 0.5f}, {480, 110}, {0, -200}, "TAP TO CONTINUE", manager, "Taptocontinuebut",
         button_colour::go);
  gm.gamehelpui = help;

  build_finish(canvas, gm, manager);
}

}  // namespace pa::tiltball
