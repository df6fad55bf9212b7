// "levelselecter": the tilt-ball game's menu and level select screen. Home (name, play, help,
// sound, rate, exit and the way back to the hub), help, sound with its slider, the exit
// question, and the level grid: one page per level group, each level with its number, stars,
// medal and lock, the pages turned by arrows.
#include <string>

#include "engine/levels/level_manager.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_registry.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_builder.h"
#include "game/common/vocabulary.h"
#include "game/shell/Hubnav.h"
#include "game/tiltball/Levelbutton.h"
#include "game/tiltball/Levelgrid.h"
#include "game/tiltball/MenuUImy.h"
#include "scenes/common/button_colours.h"
#include "scenes/common/canvas_fit.h"
#include "scenes/common/star_texture.h"
#include "scenes/tiltball/checked_levels.h"

namespace pa::tiltball {
namespace {

namespace ui = ui_build;

constexpr Color kBackground = Color::rgb8(30, 60, 96);
constexpr Color kGold = Color::rgb8(255, 214, 80);
constexpr Color kSoft = Color::rgb8(214, 222, 240);
constexpr Color kCell = Color::rgb8(48, 96, 150);

Button& button(SceneObject& parent, Vec2 size, Vec2 at, std::string caption, SceneObject& target,
               std::string_view operation, Color color) {
  return ui::button(parent, UiLayout::at({0.5f, 0.5f}, size, at), std::move(caption), target,
                    operation, color);
}

SceneObject& page(SceneObject& canvas, std::string name, std::string title) {
  SceneObject& p = ui::group(canvas, std::move(name), UiLayout::stretch());
  // Below the game's name, which stays up over every page.
  ui::label(p, "title", UiLayout::at({0.5f, 0.5f}, {660, 110}, {0, 270}), std::move(title), 72,
            kGold)
      .bold = true;
  p.set_active(false);
  return p;
}

void build_home(SceneObject& canvas, MenuUImy& menu, SceneObject& hubnav) {
  SceneObject& m = menu.object();
  Text& name = ui::label(canvas, "name_label_ui", UiLayout::at({0.5f, 0.5f}, {680, 160}, {0, 420}),
                         "TILT-BALL", 110, kGold);
  name.bold = true;
  menu.name_label_ui = name.object();

  SceneObject& home = ui::group(canvas, "homeui", UiLayout::stretch());
  button(home, {460, 120}, {0, 170}, "PLAY", m, "Onplay_but", button_colour::go);
  button(home, {460, 100}, {0, 40}, "HOW TO PLAY", m, "OnHelpbut", button_colour::nav);
  button(home, {460, 100}, {0, -80}, "SOUND", m, "OnSoundbut", button_colour::nav);
  button(home, {460, 100}, {0, -200}, "RATE US", m, "OnRatebut", button_colour::rate);
  button(home, {460, 100}, {0, -320}, "EXIT", m, "OnExitbut", button_colour::stop);
  button(home, {220, 80}, {0, -460}, "< HUB", hubnav, "Backtohub", button_colour::quiet);
  menu.homeui = home;

  SceneObject& help = page(canvas, "helpui", "HOW TO PLAY");
  ui::label(help, "helptext", UiLayout::at({0.5f, 0.5f}, {620, 400}, {0, -10}),
            "Hold the < and > buttons, the arrow keys, or tilt the phone to roll the ball. It only "
            "rolls where it rests on the ground.\n\nPass every ring to open the gate before the "
            "finish. Checkpoints bring you back after a fall.\n\nCollect more than half the coins "
            "for two stars, more than three quarters for three.",
            34, kSoft);
  button(help, {300, 100}, {0, -320}, "BACK", m, "Onhelpback_but", button_colour::quiet);
  menu.helpui = help;

  SceneObject& sound = page(canvas, "soundui", "SOUND");
  ui::label(sound, "volumelabel", UiLayout::at({0.5f, 0.5f}, {540, 60}, {0, 110}), "Volume", 40,
            kSoft);
  menu.soundslider =
      &ui::slider(sound, "soundslider", UiLayout::at({0.5f, 0.5f}, {540, 44}, {0, 30}), m,
                  "Onsoundslider", button_colour::go);
  button(sound, {300, 100}, {0, -200}, "BACK", m, "Onsoundback_but", button_colour::quiet);
  menu.soundui = sound;

  SceneObject& exit = page(canvas, "exitui", "QUIT?");
  ui::label(exit, "exittext", UiLayout::at({0.5f, 0.5f}, {600, 100}, {0, 150}),
            "Leave Pocket Arcade?", 40, kSoft);
  button(exit, {240, 100}, {-140, 0}, "YES", m, "OnExit_yes_but", button_colour::stop);
  button(exit, {240, 100}, {140, 0}, "NO", m, "OnExit_no_but", button_colour::go);
  menu.exitui = exit;
}

/// A lock drawn as a shackle over a body, below the level's number so the number still reads.
void lock_mark(SceneObject& cell) {
  SceneObject& lock = ui::group(cell, "lockmark", UiLayout::stretch());
  ui::panel(lock, "shade", UiLayout::stretch(), Color::rgb8(10, 14, 24, 170),
            {.corner_radius = 24});
  ui::panel(lock, "shackle", UiLayout::at({0.5f, 0.5f}, {50, 56}, {0, -30}), Color{0, 0, 0, 0},
            {.corner_radius = 25, .border_width = 9, .border_color = kSoft});
  ui::panel(lock, "body", UiLayout::at({0.5f, 0.5f}, {76, 58}, {0, -66}), kSoft,
            {.corner_radius = 8});
}

void build_cell(SceneObject& grid_page, const LevelEntry& level, int index) {
  constexpr int kColumns = 3;
  const float x = -210.0f + 210.0f * static_cast<float>(index % kColumns);
  const float y = 150.0f - 250.0f * static_cast<float>(index / kColumns);
  Button& b = button(grid_page, {190, 220}, {x, y}, "", grid_page, "Onlevelbut", kCell);
  SceneObject& cell = b.object();
  cell.set_name("level" + level.name);
  b.clear_on_click();
  b.add_on_click(cell, "Onlevelbut");
  cell.placement().find_child("Label")->object().set_active(false);
  auto& lb = cell.add_component<Levelbutton>();
  lb.level = level.name;
  lb.button = b;
  Text& number = ui::label(cell, "number", UiLayout::at({0.5f, 1}, {180, 100}, {0, -10}),
                           std::to_string(level.order), 72, Color::white());
  number.bold = true;
  for (int s = 0; s < 3; ++s) {
    SceneObject& dot = ui::panel(
        cell, "star" + std::to_string(s + 1),
        UiLayout::at({0.5f, 0.5f}, {44, 44}, {-52.0f + 52.0f * static_cast<float>(s), -20}),
        lb.star_unlit);
    dot.get_component<Image>()->sprite = Sprite::from_texture(star_texture(), 128);
    lb.stars[static_cast<size_t>(s)] = dot.get_component<Image>();
  }
  lb.medal = &ui::label(cell, "medal", UiLayout::at({0.5f, 0}, {180, 50}, {0, 12}), "", 28, kGold);
  lock_mark(cell);
  lb.lockmark = cell.placement().find_child("lockmark")->object();
  // A level file that does not read leaves the level locked with a note (the log says why).
  if (level.scene == scene::tiltlevels && !checked_level_file(level.file).layout) {
    lb.broken = "CAN'T LOAD";
  }
  lb.note = &ui::label(cell, "note", UiLayout::at({0.5f, 0}, {186, 40}, {0, 60}), "", 26, kGold);
}

void build_grid(SceneObject& canvas, MenuUImy& menu) {
  SceneObject& m = menu.object();
  SceneObject& frame = ui::group(canvas, "select_levelui", UiLayout::stretch());
  ui::label(frame, "selecttitle", UiLayout::at({0.5f, 0.5f}, {660, 100}, {0, 500}), "SELECT LEVEL",
            60, kGold)
      .bold = true;
  button(frame, {300, 100}, {0, -520}, "BACK", m, "Onselectlevel_back_but", button_colour::quiet);
  frame.set_active(false);
  menu.select_levelui = frame;

  SceneObject& grid = ui::group(canvas, "gridlayout", UiLayout::stretch());
  auto& pages = grid.add_component<Levelgrid>();
  pages.title = &ui::label(grid, "grouptitle", UiLayout::at({0.5f, 0.5f}, {400, 90}, {0, 390}), "",
                           48, Color::white());
  button(grid, {110, 90}, {-270, 390}, "<", grid, "Onprevgroup_but", button_colour::nav);
  button(grid, {110, 90}, {270, 390}, ">", grid, "Onnextgroup_but", button_colour::nav);
  const LevelManager& lm = levels();
  for (const LevelGroup& group : lm.config().groups) {
    SceneObject& p = ui::group(grid, "group" + std::to_string(group.id), UiLayout::stretch());
    int index = 0;
    for (const LevelEntry& level : lm.configured_levels()) {
      if (level.group_id != group.id || level.type != LevelType::playable) continue;
      build_cell(p, level, index++);
    }
    pages.pages.emplace_back(&p);
    pages.titles.push_back(group.name);
  }
  grid.set_active(false);
  menu.gridlayout = grid;
}

void build(World& w) {
  SceneObject& camera = w.create_object("Main Camera");
  camera.set_tag(std::string(tag::MainCamera));
  Camera& cam = camera.add_component<Camera>();
  cam.projection = Projection::orthographic;
  cam.background = kBackground;

  SceneObject& hubnav = w.create_object("Hubnav");
  hubnav.add_component<Hubnav>();
  SceneObject& menu_object = w.create_object("MenuUImy");
  MenuUImy& menu = menu_object.add_component<MenuUImy>();

  SceneObject& canvas = ui::canvas(w, "Canvas");
  ui::panel(canvas, "Background", UiLayout::stretch(), kBackground);
  build_home(canvas, menu, hubnav);
  build_grid(canvas, menu);
  auto& fit = canvas.add_component<CanvasFit>();
  fit.canvas = canvas.get_component<Canvas>();
}

const SceneRegistration registration{std::string(scene::levelselecter), build};

}  // namespace
}  // namespace pa::tiltball
