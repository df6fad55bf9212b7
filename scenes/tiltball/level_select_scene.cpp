// "levelselecter": the tilt-ball game's menu and level select screen. Home (name, play, help,
// settings, rate, exit behind its question, and the way back to the hub in the corner), help,
// the settings (the sound's slider and the ghost's switch), the exit question, and the level
// grid: one page per level group, the pages turned by arrows, each level with its number (the
// one its level shows), stars or a lock, its medal and its best time. Upright screens are laid
// out on 720 x 1280 units, screens on their side on 1280 x 720.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/levels/level_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_registry.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_builder.h"
#include "game/common/vocabulary.h"
#include "game/shell/Hubnav.h"
#include "game/tiltball/Ghosttoggle.h"
#include "game/tiltball/Levelbutton.h"
#include "game/tiltball/Levelgrid.h"
#include "game/tiltball/MenuUImy.h"
#include "scenes/common/button_colours.h"
#include "scenes/common/canvas_fit.h"
#include "scenes/common/card_pictures.h"
#include "scenes/common/oriented_layout.h"
#include "scenes/tiltball/checked_levels.h"
#include "scenes/tiltball/tilt_ui.h"

namespace pa::tiltball {
namespace {

namespace ui = ui_build;

constexpr Color kBackground = Color::rgb8(30, 60, 96);
constexpr Color kCell = Color::rgb8(48, 96, 150);

/// A control or label at (x, y) from the middle upright and at (lx, ly) on a screen on its side.
UiLayout mid(Vec2 size, Vec2 at) { return UiLayout::at({0.5f, 0.5f}, size, at); }

/// On a screen on its side, a button of another size than upright, its caption at `font`.
struct SideSize {
  Vec2 size;
  float font;
};

/// A button `size` large, upright and on its side unless `side` says otherwise.
Button& button(SceneObject& parent, Vec2 size, Vec2 at, Vec2 landscape_at, std::string caption,
               SceneObject& target, std::string_view operation, Color color,
               std::optional<SideSize> side = std::nullopt) {
  Button& b = tilt_button(parent, mid(size, at), std::move(caption), target, operation, color);
  if (side) {
    lay_out_landscape(b.object(), mid(side->size, landscape_at), side->font);
  } else {
    lay_out_landscape(b.object(), mid(size, landscape_at));
  }
  return b;
}

Text& label(SceneObject& parent, std::string name, Vec2 size, Vec2 at, Vec2 landscape_size,
            Vec2 landscape_at, std::string text, float font_size, Color color) {
  Text& t = ui::label(parent, std::move(name), mid(size, at), std::move(text), font_size, color);
  lay_out_landscape(t.object(), mid(landscape_size, landscape_at));
  return t;
}

SceneObject& page(SceneObject& canvas, std::string name, std::string title) {
  SceneObject& p = ui::group(canvas, std::move(name), UiLayout::stretch());
  // Below the game's name, which stays up over every page.
  label(p, "title", {660, 110}, {0, 270}, {900, 100}, {0, 120}, std::move(title), 72, kGold).bold =
      true;
  p.set_active(false);
  return p;
}

/// GHOST RUN with a switch: one button the whole width of the slider, ON or OFF beside the
/// switch that slides to say so.
void ghost_switch(SceneObject& page) {
  SceneObject& holder = ui::group(page, "ghostswitch", mid({540, 110}, {0, -120}));
  lay_out_landscape(holder, mid({540, 110}, {320, -100}));
  auto& toggle = holder.add_component<Ghosttoggle>();
  toggle.knob_travel = 27;
  Button& b =
      tilt_button(holder, UiLayout::stretch(), "", holder, "Onghostbut", button_colour::nav);
  b.object().set_name("Onghostbut");
  ui::label(b.object(), "ghostcaption", UiLayout::at({0, 0.5f}, {280, 80}, {34, 0}), "GHOST RUN",
            38, Color::white(), TextAnchor::middle_left)
      .bold = true;
  toggle.state = &ui::label(b.object(), "ghoststate", UiLayout::at({1, 0.5f}, {90, 80}, {-160, 0}),
                            "ON", 34, Color::white(), TextAnchor::middle_right);
  toggle.state->bold = true;
  SceneObject& groove =
      ui::panel(b.object(), "ghosttrack", UiLayout::at({1, 0.5f}, {110, 56}, {-34, 0}),
                toggle.on_colour, {.corner_radius = 28});
  groove.get_component<Image>()->raycast_target = false;
  toggle.track = groove.get_component<Image>();
  SceneObject& knob = ui::panel(groove, "ghostknob", mid({46, 46}, {toggle.knob_travel, 0}),
                                Color::white(), {.corner_radius = 23});
  knob.get_component<Image>()->raycast_target = false;
  toggle.knob = knob.get_component<UiRect>();
}

void build_home(SceneObject& canvas, MenuUImy& menu, SceneObject& hubnav) {
  SceneObject& m = menu.object();
  Text& name = label(canvas, "name_label_ui", {680, 160}, {0, 420}, {900, 150}, {0, 250},
                     "TILT-BALL", 110, kGold);
  name.bold = true;
  menu.name_label_ui = name.object();

  SceneObject& home = ui::group(canvas, "homeui", UiLayout::stretch());
  // The game at a glance under its name upright, beside the choices on a screen on its side.
  if (Sprite painted = card_picture(scene::tiltlevels); painted.valid()) {
    SceneObject& frame =
        ui::panel(home, "homepicture", mid({336, 210}, {0, 225}), kGold, {.corner_radius = 18});
    lay_out_landscape(frame, mid({480, 300}, {-300, -40}));
    frame.get_component<Image>()->raycast_target = false;
    SceneObject& picture =
        ui::panel(frame, "picture", UiLayout::stretch(6), Color::white(), {.corner_radius = 14});
    Image& image = *picture.get_component<Image>();
    image.sprite = std::move(painted);
    image.preserve_aspect = true;
    image.raycast_target = false;
  }
  constexpr Vec2 kChoice{460, 104};
  constexpr SideSize kSideChoice{{270, 96}, 32};
  button(home, {460, 120}, {0, 30}, {300, 60}, "PLAY", m, "Onplay_but", button_colour::go,
         SideSize{{560, 110}, 36});
  button(home, kChoice, {0, -100}, {155, -60}, "HOW TO PLAY", m, "OnHelpbut", button_colour::nav,
         kSideChoice);
  button(home, kChoice, {0, -224}, {445, -60}, "SETTINGS", m, "OnSoundbut", button_colour::nav,
         kSideChoice);
  button(home, kChoice, {0, -348}, {155, -170}, "RATE US", m, "OnRatebut", button_colour::rate,
         kSideChoice);
  // Leaving the app is at the foot of the list, behind its question, far from the hub's corner.
  button(home, kChoice, {0, -472}, {445, -170}, "EXIT", m, "OnExitbut", button_colour::stop,
         kSideChoice);
  ui::button(home, UiLayout::at({0, 1}, {210, 100}, {24, -24}), "< HUB", hubnav, "Backtohub",
             button_colour::quiet);
  menu.homeui = home;

  SceneObject& help = page(canvas, "helpui", "HOW TO PLAY");
  label(help, "helptext", {620, 420}, {0, -10}, {1100, 250}, {0, -60},
        "Hold the < and > buttons, the arrow keys, or tilt the phone to roll the ball. It only "
        "rolls where it rests on the ground.\n\nPass every ring to open the gate before the "
        "finish. Checkpoints bring you back after a fall.\n\nCollect more than half the coins "
        "for two stars, more than three quarters for three.",
        34, kSoft);
  button(help, {300, 104}, {0, -330}, {0, -280}, "BACK", m, "Onhelpback_but", button_colour::quiet);
  menu.helpui = help;

  // The settings: the sound's volume and the ghost of the best run.
  SceneObject& sound = page(canvas, "soundui", "SETTINGS");
  // On a screen on its side the volume and the ghost's switch stand side by side.
  label(sound, "volumelabel", {540, 60}, {0, 110}, {500, 60}, {-320, -10}, "Volume", 40, kSoft);
  menu.soundslider = &ui::slider(sound, "soundslider", mid({540, 100}, {0, 20}), m, "Onsoundslider",
                                 button_colour::go);
  lay_out_landscape(menu.soundslider->object(), mid({500, 100}, {-320, -100}));
  ghost_switch(sound);
  button(sound, {300, 104}, {0, -260}, {0, -280}, "BACK", m, "Onsoundback_but",
         button_colour::quiet);
  menu.soundui = sound;

  SceneObject& exit = page(canvas, "exitui", "QUIT?");
  label(exit, "exittext", {600, 100}, {0, 150}, {600, 80}, {0, 20}, "Leave Pocket Arcade?", 40,
        kSoft);
  button(exit, {240, 104}, {-140, 0}, {-140, -130}, "YES", m, "OnExit_yes_but",
         button_colour::stop);
  button(exit, {240, 104}, {140, 0}, {140, -130}, "NO", m, "OnExit_no_but", button_colour::go);
  menu.exitui = exit;
}

/// A lock drawn as a shackle over a body, where the stars would be and below the level's number.
void lock_mark(SceneObject& cell) {
  SceneObject& lock = ui::group(cell, "lockmark", UiLayout::stretch());
  ui::panel(lock, "shade", UiLayout::stretch(), Color::rgb8(10, 14, 24, 170),
            {.corner_radius = 24});
  ui::panel(lock, "shackle", mid({50, 56}, {0, -12}), Color{0, 0, 0, 0},
            {.corner_radius = 25, .border_width = 9, .border_color = kSoft});
  ui::panel(lock, "body", mid({76, 58}, {0, -50}), kSoft, {.corner_radius = 8});
  for (const Placement* p : lock.placement().children())
    p->object().get_component<Image>()->raycast_target = false;
}

/// The level's number as the level itself shows it: its place among all the level scene's
/// levels, in configuration order.
int level_number(const LevelEntry& level) {
  int number = 0;
  for (const LevelEntry& e : levels().configured_levels()) {
    if (e.scene != scene::tiltlevels) continue;
    ++number;
    if (&e == &level) return number;
  }
  return level.order;
}

/// Where the cells of a page go: as many as fit across, in rows that share the space below the
/// page's arrows, each cell at most 1.8 times as tall as it is wide.
struct GridShape {
  int columns;
  Vec2 region, centre;
};

GridShape grid_shape(int count, bool landscape) {
  if (landscape) {
    return {count <= 6 ? std::max(count, 1) : (count + 1) / 2, {1180, 360}, {0, -50}};
  }
  return {count <= 9 ? 3 : 4, {660, 790}, {0, -45}};
}

UiLayout cell_layout(int index, int count, bool landscape) {
  constexpr float kGap = 20;
  const GridShape g = grid_shape(count, landscape);
  const int rows = (count + g.columns - 1) / g.columns;
  const float cols = static_cast<float>(g.columns);
  float w = (g.region.x - kGap * (cols - 1)) / cols;
  float h = (g.region.y - kGap * static_cast<float>(rows - 1)) / static_cast<float>(rows);
  h = std::min(h, w * 1.8f);
  w = std::min(w, h * 1.1f);
  const int col = index % g.columns, row = index / g.columns;
  // A last row of fewer cells stands in the middle.
  const float in_row = static_cast<float>(std::min(g.columns, count - row * g.columns));
  const float x = (static_cast<float>(col) - (in_row - 1) / 2) * (w + kGap);
  const float y = ((static_cast<float>(rows) - 1) / 2 - static_cast<float>(row)) * (h + kGap);
  return mid({w, h}, g.centre + Vec2{x, y});
}

/// Where a cell's parts go for its height: the number across the top, the medal with its name
/// or the best time along the foot, the stars halfway between; a short cell (a screen on its
/// side) has a smaller number and smaller stars, so no row runs into another.
struct CellRows {
  UiLayout number;
  float number_font;
  float star_size, star_gap, star_y;
  float foot;  ///< the medal's distance from the cell's bottom edge
};

CellRows cell_rows(float height) {
  constexpr float kShort = 170, kTall = 245, kBadgeHeight = 64;
  const float k = std::clamp((height - kShort) / (kTall - kShort), 0.0f, 1.0f);
  const auto between = [k](float short_cell, float tall_cell) {
    return short_cell + (tall_cell - short_cell) * k;
  };
  const float number_top = between(2, 10), number_height = between(52, 90);
  const float foot = between(12, 18);
  const float number_bottom = height / 2 - number_top - number_height;
  const float foot_top = -height / 2 + foot + kBadgeHeight;
  return {.number = UiLayout::at({0.5f, 1}, {170, number_height}, {0, -number_top}),
          .number_font = between(50, 80),
          .star_size = between(34, 46),
          .star_gap = between(44, 52),
          .star_y = (number_bottom + foot_top) / 2,
          .foot = foot};
}

UiLayout star_at(const CellRows& r, int s) {
  return mid({r.star_size, r.star_size}, {r.star_gap * static_cast<float>(s - 1), r.star_y});
}
UiLayout badge_at(const CellRows& r) { return UiLayout::at({0.5f, 0}, {56, 64}, {-52, r.foot}); }
UiLayout word_at(const CellRows& r) {
  return UiLayout::at({0.5f, 0}, {124, 44}, {28, r.foot + 10});
}
UiLayout time_at(const CellRows& r) {
  return UiLayout::at({0.5f, 0}, {128, 44}, {38, r.foot + 10});
}

void build_cell(SceneObject& grid_page, const LevelEntry& level, int index, int count) {
  const UiLayout upright = cell_layout(index, count, false),
                 turned = cell_layout(index, count, true);
  const CellRows rows = cell_rows(upright.size_delta.y), side = cell_rows(turned.size_delta.y);
  Button& b = ui::button(grid_page, upright, "", grid_page, "Onlevelbut", kCell);
  lay_out_landscape(b.object(), turned);
  SceneObject& cell = b.object();
  cell.set_name("level" + level.name);
  b.clear_on_click();
  b.add_on_click(cell, "Onlevelbut");
  cell.placement().find_child("Label")->object().set_active(false);
  auto& lb = cell.add_component<Levelbutton>();
  lb.level = level.name;
  lb.button = b;
  Text& number = ui::label(cell, "number", rows.number, std::to_string(level_number(level)),
                           rows.number_font, Color::white());
  number.bold = true;
  lay_out_landscape(number.object(), side.number, side.number_font);
  for (int s = 0; s < 3; ++s) {
    Image& lit = star(cell, "star" + std::to_string(s + 1), star_at(rows, s), lb.star_unlit);
    lay_out_landscape(lit.object(), star_at(side, s));
    lb.stars[static_cast<size_t>(s)] = &lit;
  }
  const MedalBadge badge = medal_badge(cell, "medal", badge_at(rows));
  lay_out_landscape(badge.mark, badge_at(side));
  lb.medalbadge = &badge.disc;
  lb.medalmark = badge.mark;
  lb.medal =
      &ui::label(cell, "medalword", word_at(rows), "", 28, Color::white(), TextAnchor::middle_left);
  lb.medal->bold = true;
  lay_out_landscape(lb.medal->object(), word_at(side));
  // The best time takes the medal's name's place once there is one: the disc's metal names it.
  lb.besttime =
      &ui::label(cell, "besttime", time_at(rows), "", 27, Color::white(), TextAnchor::middle_left);
  lb.besttime->bold = true;
  lay_out_landscape(lb.besttime->object(), time_at(side));
  lock_mark(cell);
  lb.lockmark = cell.placement().find_child("lockmark")->object();
  // A level file that does not read leaves the level locked with a note (the log says why).
  if (level.scene == scene::tiltlevels && !checked_level_file(level.file).layout) {
    lb.broken = "CAN'T LOAD";
  }
  lb.note = &ui::label(cell, "note", UiLayout::at({0.5f, 0}, {170, 44}, {0, 40}), "", 28, kGold);
}

void build_grid(SceneObject& canvas, MenuUImy& menu) {
  SceneObject& m = menu.object();
  SceneObject& frame = ui::group(canvas, "select_levelui", UiLayout::stretch());
  label(frame, "selecttitle", {660, 100}, {0, 550}, {660, 90}, {0, 305}, "SELECT LEVEL", 60, kGold)
      .bold = true;
  button(frame, {300, 104}, {0, -550}, {0, -300}, "BACK", m, "Onselectlevel_back_but",
         button_colour::quiet);
  frame.set_active(false);
  menu.select_levelui = frame;

  SceneObject& grid = ui::group(canvas, "gridlayout", UiLayout::stretch());
  auto& pages = grid.add_component<Levelgrid>();
  pages.title =
      &label(grid, "grouptitle", {400, 90}, {0, 430}, {400, 90}, {0, 205}, "", 48, Color::white());
  button(grid, {120, 100}, {-270, 430}, {-300, 205}, "<", grid, "Onprevgroup_but",
         button_colour::nav);
  button(grid, {120, 100}, {270, 430}, {300, 205}, ">", grid, "Onnextgroup_but",
         button_colour::nav);
  const LevelManager& lm = levels();
  for (const LevelGroup& group : lm.config().groups) {
    SceneObject& p = ui::group(grid, "group" + std::to_string(group.id), UiLayout::stretch());
    std::vector<const LevelEntry*> cells;
    for (const LevelEntry& level : lm.configured_levels()) {
      if (level.group_id == group.id && level.type == LevelType::playable) cells.push_back(&level);
    }
    const int count = static_cast<int>(cells.size());
    for (int i = 0; i < count; ++i) build_cell(p, *cells[static_cast<size_t>(i)], i, count);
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
  fit_turning(canvas);
}

const SceneRegistration registration{std::string(scene::levelselecter), build};

}  // namespace
}  // namespace pa::tiltball
