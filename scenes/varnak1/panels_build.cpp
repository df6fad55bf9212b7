// The runner's panels as the hero's controller uses them: the home panel with the play
// control, the in-ride panel (score, health bar, power attacks) and the game-over panel with
// the continue offer. The menus around them (store, options, pause) hang off the same canvas.
#include "engine/scene/world.h"
#include "engine/ui/ui_builder.h"
#include "game/common/vocabulary.h"
#include "game/runner/hero/Playercntl.h"
#include "game/runner/hero/Powerattack.h"
#include "game/runner/hero/Rideloader.h"
#include "scenes/common/canvas_fit.h"
#include "scenes/varnak1/varnak1_build.h"

namespace pa::varnak1 {
namespace {

namespace ui = ui_build;

constexpr Color kPanel = Color::rgb8(20, 24, 40, 200);
constexpr Color kGo = Color::rgb8(60, 170, 80);
constexpr Color kPower1 = Color::rgb8(220, 90, 40);
constexpr Color kPower2 = Color::rgb8(60, 110, 220);

SceneObject& build_home(SceneObject& canvas, Playercntl& p) {
  SceneObject& home = ui::group(canvas, "menuui", UiLayout::stretch());
  ui::label(home, "title", UiLayout::at({0.5f, 1}, {680, 90}, {0, -250}), "VARNAK RIDER", 66,
            colour::gold)
      .bold = true;
  ui::button(home, UiLayout::at({0.5f, 0}, {360, 120}, {0, 260}), "RIDE", p.object(), "Rollcamcon",
             kGo);
  ui::label(home, "hint", UiLayout::at({0.5f, 0}, {680, 80}, {0, 150}),
            "tilt to steer - swipe to punch and kick", 30);
  return home;
}

/// A power-attack control with its stock label, refreshed each time the ride panel shows.
void power_control(SceneObject& panel, Playercntl& p, std::string_view operation,
                   std::string_view stock, Vec2 position, Color color) {
  Button& button =
      ui::button(panel, UiLayout::at({1, 0}, {150, 150}, position),
                 operation == "Powera1" ? "FIRE" : "QUAKE", p.object(), operation, color);
  Text& count = ui::label(button.object(), std::string(stock) + "label",
                          UiLayout::at({0.5f, 0}, {150, 40}, {0, -36}), "x 0", 28);
  auto& label = button.object().add_component<Powerattack>();
  label.keyname = std::string(stock);
  label.attacknolebel = count.object();
}

SceneObject& build_ride(SceneObject& canvas, Playercntl& p) {
  SceneObject& ride = ui::group(canvas, "gameui", UiLayout::stretch());
  p.scoreuitext = ui::label(ride, "scoreuitext", UiLayout::at({0.5f, 1}, {400, 80}, {0, -60}), "0",
                            56, Color::white());
  // The health bar only shows health; it takes no input.
  SceneObject& bar = ui::panel(ride, "pbars", UiLayout::at({0, 1}, {300, 36}, {30, -130}),
                               Color::rgb8(40, 44, 60), {.corner_radius = 12});
  SceneObject& fill =
      ui::panel(bar, "Fill", UiLayout::stretch(), Color::rgb8(220, 50, 50), {.corner_radius = 12});
  Slider& health = bar.add_component<Slider>();
  health.interactable = false;
  health.fill = fill.get_component<UiRect>();
  health.set_value_without_notify(1);
  p.pbars = health;
  power_control(ride, p, "Powera1", key::power1, {-110, 120}, kPower1);
  power_control(ride, p, "Powera2", key::power2, {-110, 310}, kPower2);
  ride.set_active(false);
  return ride;
}

/// A control that runs `operation` on the hero and then reloads the ride when it was granted.
Button& ride_control(SceneObject& parent, UiLayout layout, std::string caption, Playercntl& p,
                     std::string_view operation, SceneObject& loader, Color color,
                     std::string name = {}) {
  Button& b =
      ui::button(parent, layout, std::move(caption), p.object(), operation, color, std::move(name));
  b.add_on_click(loader, "Reloadride");
  return b;
}

SceneObject& build_game_over(SceneObject& canvas, Playercntl& p, SceneObject& loader) {
  SceneObject& over = ui::panel(canvas, "goverui", UiLayout::stretch(), kPanel);
  ui::label(over, "gameovertitle", UiLayout::at({0.5f, 1}, {680, 120}, {0, -220}), "GAME OVER", 80,
            Color::rgb8(255, 90, 70))
      .bold = true;
  SceneObject& offer = ui::group(over, "savemeui", UiLayout::at({0.5f, 0.5f}, {600, 360}));
  p.savemebut = ride_control(offer, UiLayout::at({0.5f, 0.5f}, {420, 120}, {0, 40}),
                             "CONTINUE (1 LIFE SAVER)", p, "SavemePlay", loader, kGo, "savemebut")
                    .object();
  p.savemetimer =
      ui::label(offer, "savemetimer", UiLayout::at({0.5f, 0.5f}, {200, 60}, {0, -60}), "5", 48)
          .object();
  SceneObject& shortage =
      ui::label(offer, "coinshortui", UiLayout::at({0.5f, 0.5f}, {600, 60}, {0, 150}),
                "No life savers left", 40, Color::rgb8(255, 200, 80))
          .object();
  shortage.set_active(false);
  p.coinshortui = shortage;
  SceneObject& next = ride_control(offer, UiLayout::at({0.5f, 0.5f}, {300, 100}, {0, -150}), "NEXT",
                                   p, "PlayAgain", loader, kPower2, "nextbut")
                          .object();
  next.set_active(false);
  p.nextbut = next;
  ride_control(over, UiLayout::at({0.5f, 0}, {360, 120}, {0, 200}), "PLAY AGAIN", p, "PlayAgain",
               loader, kGo);
  over.set_active(false);
  return over;
}

}  // namespace

void build_panels(World& w, Hero& hero) {
  Playercntl& p = *hero.control;
  SceneObject& loader = w.create_object("Rideloader");
  loader.add_component<Rideloader>();
  SceneObject& canvas = ui::canvas(w, "Canvas");
  // The menus are laid out for a portrait phone; on a wider window they keep their shape.
  canvas.add_component<CanvasFit>().canvas = canvas.get_component<Canvas>();
  p.menuui = build_home(canvas, p);
  p.gameui = build_ride(canvas, p);
  p.goverui = build_game_over(canvas, p, loader);
  build_shell_panels(w, hero, canvas);
}

}  // namespace pa::varnak1
