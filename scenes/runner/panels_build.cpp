// The runner's panels as the hero's controller uses them: the home panel with the play
// control, the in-ride panel (score, health bar, power attacks) and the game-over panel with
// the continue offer. The menus around them (store, options, pause) hang off the same canvas.
#include "engine/scene/world.h"
#include "engine/ui/ui_builder.h"
#include "game/common/vocabulary.h"
#include "game/runner/hero/Playercntl.h"
#include "game/runner/hero/Powerattack.h"
#include "game/runner/hero/Ridefeedback.h"
#include "game/runner/hero/Rideloader.h"
#include "game/runner/menus/Continueoffer.h"
#include "game/runner/menus/RideScoreLabel.h"
#include "game/runner/menus/StoredIntLabel.h"
#include "scenes/common/button_colours.h"
#include "scenes/common/canvas_fit.h"
#include "scenes/common/oriented_layout.h"
#include "scenes/runner/runner_build.h"

namespace pa::runner {
namespace {

namespace ui = ui_build;

/// A dark rounded backing that keeps a label readable over sky, road and kerb alike; the
/// label `name` fills it.
Text& backed_label(SceneObject& parent, std::string name, UiLayout layout, std::string text,
                   float font_size, Color color = Color::white()) {
  SceneObject& backing = ui::panel(parent, name + "backing", layout, palette::backing,
                                   {.corner_radius = layout.size_delta.y / 2});
  backing.get_component<Image>()->raycast_target = false;
  Text& label =
      ui::label(backing, std::move(name), UiLayout::stretch(), std::move(text), font_size, color);
  label.bold = true;
  return label;
}

/// The home page: the title, the hero in the middle, and RIDE big at the bottom where a
/// thumb finds it (bottom right on landscape screens); the other controls come with the menus.
SceneObject& build_home(SceneObject& canvas, Playercntl& p) {
  SceneObject& home = ui::group(canvas, "menuui", UiLayout::stretch());
  Text& title = backed_label(home, "title", UiLayout::at({0.5f, 1}, {600, 100}, {0, -140}),
                             "VARNAK RIDER", 66, colour::gold);
  lay_out_landscape(title.object().placement().parent()->object(),
                    UiLayout::at({0.5f, 1}, {600, 100}, {0, -30}));
  Button& ride = ui::button(home, UiLayout::at({0.5f, 0}, {560, 170}, {0, 200}), "RIDE", p.object(),
                            "Rollcamcon", button_colour::go);
  descendant(ride.object(), "Label").get_component<Text>()->font_size = 64;
  lay_out_landscape(ride.object(), UiLayout::at({1, 0}, {620, 220}, {-100, 150}));
  Text& hint = backed_label(home, "hint", UiLayout::at({0.5f, 0}, {620, 54}, {0, 134}),
                            "tilt to steer - swipe to punch and kick", 28);
  hint.bold = false;
  lay_out_landscape(hint.object().placement().parent()->object(),
                    UiLayout::at({1, 0}, {620, 54}, {-100, 82}));
  return home;
}

/// A power-attack control with its stock label. The label refreshes each time the ride panel
/// shows, and each time the effect itself shows, which is right after a use has been paid.
void power_control(SceneObject& panel, Playercntl& p, std::string_view operation,
                   std::string_view stock, Vec2 position, Color color) {
  Button& button =
      ui::button(panel, UiLayout::at({1, 0}, {150, 150}, position),
                 operation == "Powera1" ? "FIRE" : "QUAKE", p.object(), operation, color);
  Text& count = backed_label(button.object(), std::string(stock) + "label",
                             UiLayout::at({0.5f, 0}, {120, 44}, {0, -40}), "x 0", 28);
  auto& label = button.object().add_component<Powerattack>();
  label.keyname = std::string(stock);
  label.attacknolebel = count.object();
  SceneObject* effect = (stock == key::power1 ? p.power1 : p.power2).get();
  if (auto* after_use = effect ? effect->get_component<Powerattack>() : nullptr) {
    after_use->attacknolebel = count.object();
  }
}

/// The ride's coin count under the health bar: a coin and the number.
Text& coin_counter(SceneObject& ride) {
  SceneObject& box = ui::panel(ride, "coinbox", UiLayout::at({0, 1}, {190, 64}, {30, -186}),
                               palette::backing, {.corner_radius = 32});
  ui::panel(box, "coinicon", UiLayout::at({0, 0.5f}, {44, 44}, {12, 0}), colour::gold,
            {.corner_radius = 22, .border_width = 4, .border_color = Color::rgb8(200, 140, 20)});
  Text& count = ui::label(box, "coincounter", UiLayout::at({0, 0.5f}, {120, 56}, {66, 0}), "0", 40,
                          colour::gold, TextAnchor::middle_left);
  count.bold = true;
  return count;
}

/// The pop-ups over the hero, the hit flash and the coin count, answered by the hero's
/// feedback script.
void ride_feedback(SceneObject& ride, Playercntl& p) {
  auto* feedback = p.object().get_component<Ridefeedback>();
  if (!feedback) return;
  feedback->coincounter = coin_counter(ride);
  // Pop-ups in turn start left and right of the rider's head, so two at once do not cover
  // each other.
  for (int i = 0; i < 4; ++i) {
    const Vec2 start = i % 2 ? Vec2{110, -130} : Vec2{-110, -40};
    Text& label = backed_label(ride, "Label", UiLayout::at({0.5f, 0.5f}, {330, 76}, start), "", 44);
    SceneObject& popup = label.object().placement().parent()->object();
    popup.set_name("popup" + std::to_string(i));
    feedback->popups.push_back(popup);
  }
  SceneObject& flash =
      ui::panel(ride, "hitflash", UiLayout::stretch(), Color::rgb8(230, 30, 30, 0));
  flash.get_component<Image>()->raycast_target = false;
  feedback->flash = *flash.get_component<Image>();
}

SceneObject& build_ride(SceneObject& canvas, Playercntl& p) {
  SceneObject& ride = ui::group(canvas, "gameui", UiLayout::stretch());
  p.scoreuitext =
      backed_label(ride, "scoreuitext", UiLayout::at({0.5f, 1}, {260, 80}, {0, -60}), "0", 56);
  // The health bar only shows health; it takes no input. As wide as the coin count below it,
  // so it keeps clear of the score on narrow screens.
  SceneObject& bar = ui::panel(ride, "pbars", UiLayout::at({0, 1}, {190, 36}, {30, -130}),
                               Color::rgb8(40, 44, 60), {.corner_radius = 12});
  SceneObject& fill =
      ui::panel(bar, "Fill", UiLayout::stretch(), Color::rgb8(220, 50, 50), {.corner_radius = 12});
  Slider& health = bar.add_component<Slider>();
  health.interactable = false;
  health.fill = fill.get_component<UiRect>();
  health.set_value_without_notify(1);
  p.pbars = health;
  power_control(ride, p, "Powera1", key::power1, {-110, 120}, palette::power1);
  power_control(ride, p, "Powera2", key::power2, {-110, 320}, palette::power2);
  ride_feedback(ride, p);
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
  SceneObject& over = ui::panel(canvas, "goverui", UiLayout::stretch(), palette::shade);
  ui::label(over, "gameovertitle", UiLayout::at({0.5f, 1}, {680, 120}, {0, -180}), "GAME OVER", 80,
            Color::rgb8(255, 90, 70))
      .bold = true;
  // The ride's score and the best one, whether the ride goes on or not.
  Text& score = ui::label(over, "ridescore", UiLayout::at({0.5f, 1}, {680, 90}, {0, -290}),
                          "SCORE 0", 64, Color::white());
  score.bold = true;
  score.object().add_component<RideScoreLabel>().prefix = "SCORE ";
  Text& best = ui::label(over, "bestscore", UiLayout::at({0.5f, 1}, {680, 60}, {0, -370}), "BEST 0",
                         40, colour::gold);
  auto& stored = best.object().add_component<StoredIntLabel>();
  stored.keyname = std::string(key::hiscore);
  stored.prefix = "BEST ";
  SceneObject& offer = ui::group(over, "savemeui", UiLayout::at({0.5f, 0.5f}, {600, 360}));
  Button& saveme = ride_control(offer, UiLayout::at({0.5f, 0.5f}, {520, 120}, {0, 40}), "CONTINUE",
                                p, "SavemePlay", loader, button_colour::go, "savemebut");
  saveme.object().add_component<Continueoffer>();
  p.savemebut = saveme.object();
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
                                   p, "PlayAgain", loader, palette::power2, "nextbut")
                          .object();
  next.set_active(false);
  p.nextbut = next;
  ride_control(over, UiLayout::at({0.5f, 0}, {360, 120}, {0, 200}), "PLAY AGAIN", p, "PlayAgain",
               loader, button_colour::go);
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
  build_menus(w, hero, canvas);
}

}  // namespace pa::runner
