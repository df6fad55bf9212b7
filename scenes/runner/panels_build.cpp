// The runner's panels as the hero's controller uses them: the home panel with the play
// control, the in-ride panel (score, health bar, power attacks) and the game-over panel with
// the continue offer. The menus around them (store, options, pause) hang off the same canvas.
#include "engine/scene/world.h"
#include "engine/ui/ui_builder.h"
#include "game/common/Firstplayhint.h"
#include "game/common/vocabulary.h"
#include "game/runner/hero/Playercntl.h"
#include "game/runner/hero/Powerattack.h"
#include "game/runner/hero/Ridefeedback.h"
#include "game/runner/hero/Rideloader.h"
#include "game/runner/menus/Continueoffer.h"
#include "game/runner/menus/Newbestcheer.h"
#include "game/runner/menus/RideScoreLabel.h"
#include "game/runner/menus/StoredIntLabel.h"
#include "scenes/common/button_colours.h"
#include "scenes/common/canvas_fit.h"
#include "scenes/common/oriented_layout.h"
#include "scenes/common/pulse.h"
#include "scenes/common/soft_glow.h"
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
  lay_out_landscape(ride.object(), UiLayout::at({1, 0}, {500, 190}, {-24, 98}));
  Text& hint = backed_label(home, "hint", UiLayout::at({0.5f, 0}, {620, 54}, {0, 136}),
                            "tilt to steer - swipe to punch and kick", 28);
  hint.bold = false;
  lay_out_landscape(hint.object().placement().parent()->object(),
                    UiLayout::at({1, 0}, {500, 54}, {-24, 24}));
  return home;
}

/// A power-attack control with its stock label inside it. The label refreshes each time the
/// ride panel shows, and each time the effect itself shows, which is right after a use has been
/// paid. Upright the two sit in the bottom corners, under the rider and so behind him on the
/// road, where no lane ahead is covered; on a wide screen they sit on the grass at the sides.
void power_control(SceneObject& panel, Playercntl& p, std::string_view operation,
                   std::string_view stock, Color color) {
  const bool fire = operation == "Powera1";
  const float side = fire ? 0.0f : 1.0f;
  Button& button =
      ui::button(panel, UiLayout::at({side, 0}, {150, 150}, {fire ? 24.0f : -24.0f, 24}),
                 fire ? "FIRE" : "QUAKE", p.object(), operation, color);
  lay_out_landscape(button.object(),
                    UiLayout::at({side, 0.5f}, {150, 150}, {fire ? 24.0f : -24.0f, -90}));
  Text& caption = *descendant(button.object(), "Label").get_component<Text>();
  caption.object().get_component<UiRect>()->layout = UiLayout::at({0.5f, 1}, {150, 80}, {0, -14});
  Text& count = ui::label(button.object(), std::string(stock) + "label",
                          UiLayout::at({0.5f, 0}, {130, 50}, {0, 14}), "x 0", 30);
  count.bold = true;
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

/// The health bar with a heart-red cross before it, so it reads as health at a glance.
Slider& health_bar(SceneObject& ride) {
  SceneObject& icon =
      ui::panel(ride, "healthicon", UiLayout::at({0, 1}, {48, 48}, {24, -124}), Color::white(),
                {.corner_radius = 24, .border_width = 3, .border_color = Color::rgb8(150, 30, 30)});
  icon.get_component<Image>()->raycast_target = false;
  for (Vec2 arm : {Vec2{14, 32}, Vec2{32, 14}}) {
    ui::panel(icon, "cross", UiLayout::at({0.5f, 0.5f}, arm), Color::rgb8(220, 50, 50),
              {.corner_radius = 3})
        .get_component<Image>()
        ->raycast_target = false;
  }
  // The bar only shows health; it takes no input.
  SceneObject& bar = ui::panel(ride, "pbars", UiLayout::at({0, 1}, {146, 36}, {80, -130}),
                               Color::rgb8(40, 44, 60), {.corner_radius = 12});
  SceneObject& fill =
      ui::panel(bar, "Fill", UiLayout::stretch(), Color::rgb8(220, 50, 50), {.corner_radius = 12});
  Slider& health = bar.add_component<Slider>();
  health.interactable = false;
  health.fill = fill.get_component<UiRect>();
  health.set_value_without_notify(1);
  return health;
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

/// Over the first rides: how to steer and fight. It sits in the sky, clear of the road ahead;
/// only GOT IT takes a touch, so steering and swipes go on under it; the first attack, or ten
/// seconds of riding, ends it.
void first_play_hint(SceneObject& ride) {
  SceneObject& hint =
      ui::panel(ride, "runhint", UiLayout::at({0.5f, 1}, {420, 250}, {90, -150}),
                palette::sheet.with_alpha(0.85f),
                {.corner_radius = 28, .border_width = 4, .border_color = colour::gold});
  hint.get_component<Image>()->raycast_target = false;
  // On a screen on its side, between the pause button above it and QUAKE below.
  lay_out_landscape(hint, UiLayout::at({1, 1}, {460, 216}, {-24, -146}));
  Text& steer = ui::label(hint, "hintsteer", UiLayout::at({0.5f, 1}, {400, 50}, {0, -22}),
                          "TILT / ARROW KEYS: steer", 28, colour::gold);
  steer.bold = true;
  lay_out_landscape(steer.object(), UiLayout::at({0.5f, 1}, {400, 46}, {0, -14}));
  Text& swipe = ui::label(hint, "hintswipe", UiLayout::at({0.5f, 1}, {400, 50}, {0, -76}),
                          "SWIPE: punch and kick", 28, Color::white());
  swipe.bold = true;
  lay_out_landscape(swipe.object(), UiLayout::at({0.5f, 1}, {400, 46}, {0, -58}));
  Button& skip = ui::button(hint, UiLayout::at({0.5f, 0}, {200, 96}, {0, 18}), "GOT IT", hint,
                            "Skiphint", button_colour::go);
  lay_out_landscape(skip.object(), UiLayout::at({0.5f, 0}, {200, 96}, {0, 12}));
  descendant(skip.object(), "Label").get_component<Text>()->font_size = 30;
  auto& script = hint.add_component<Firstplayhint>();
  script.keyname = std::string(key::hintrunner);
  script.done_when = [] { return Playercntl::playerattacking; };
  script.seconds = 10;
}

SceneObject& build_ride(SceneObject& canvas, Playercntl& p) {
  SceneObject& ride = ui::group(canvas, "gameui", UiLayout::stretch());
  p.scoreuitext =
      backed_label(ride, "scoreuitext", UiLayout::at({0.5f, 1}, {260, 80}, {0, -60}), "0", 56);
  lay_out_landscape(descendant(ride, "scoreuitextbacking"),
                    UiLayout::at({0.5f, 1}, {260, 80}, {0, -24}));
  p.pbars = health_bar(ride);
  power_control(ride, p, "Powera1", key::power1, palette::power1);
  power_control(ride, p, "Powera2", key::power2, palette::power2);
  ride_feedback(ride, p);
  first_play_hint(ride);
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

/// The cheer for a new best score: a pulsing glow behind "NEW BEST!".
SceneObject& new_best_banner(SceneObject& over) {
  SceneObject& banner = ui::group(over, "newbest", UiLayout::at({0.5f, 1}, {560, 100}, {0, -410}));
  lay_out_landscape(banner, UiLayout::at({0.5f, 1}, {560, 100}, {-320, -320}));
  SceneObject& glow = ui::panel(banner, "newbestglow", UiLayout::stretch(-40), colour::gold);
  glow.get_component<Image>()->sprite = soft_glow();
  glow.get_component<Image>()->raycast_target = false;
  glow.add_component<Pulse>().period = 0.8f;
  ui::label(banner, "newbesttext", UiLayout::stretch(), "NEW BEST!", 72, Color::white()).bold =
      true;
  banner.set_active(false);
  return banner;
}

SceneObject& build_game_over(World& w, SceneObject& canvas, Playercntl& p, SceneObject& loader) {
  SceneObject& over = ui::panel(canvas, "goverui", UiLayout::stretch(), palette::shade);
  Text& title = ui::label(over, "gameovertitle", UiLayout::at({0.5f, 1}, {680, 120}, {0, -150}),
                          "GAME OVER", 80, Color::rgb8(255, 90, 70));
  title.bold = true;
  lay_out_landscape(title.object(), UiLayout::at({0.5f, 1}, {680, 110}, {0, -20}));
  // The ride's score and the best one, whether the ride goes on or not.
  Text& score = ui::label(over, "ridescore", UiLayout::at({0.5f, 1}, {680, 90}, {0, -270}),
                          "SCORE 0", 64, Color::white());
  score.bold = true;
  score.object().add_component<RideScoreLabel>().prefix = "SCORE ";
  lay_out_landscape(score.object(), UiLayout::at({0.5f, 1}, {600, 90}, {-320, -150}));
  Text& best = ui::label(over, "bestscore", UiLayout::at({0.5f, 1}, {680, 60}, {0, -350}), "BEST 0",
                         40, colour::gold);
  auto& stored = best.object().add_component<StoredIntLabel>();
  stored.keyname = std::string(key::hiscore);
  stored.prefix = "BEST ";
  lay_out_landscape(best.object(), UiLayout::at({0.5f, 1}, {600, 60}, {-320, -240}));
  w.create_object("Newbestcheer").add_component<Newbestcheer>().banner = new_best_banner(over);

  // The continue offer is the panel's first choice: big and green; playing again is the
  // second, smaller and blue. On a screen on its side the result stands at the left with
  // PLAY AGAIN under it, the offer at the right, and the other pages along the foot.
  SceneObject& offer =
      ui::group(over, "savemeui", UiLayout::at({0.5f, 0.5f}, {600, 380}, {0, -60}));
  lay_out_landscape(offer, UiLayout::at({0.5f, 0.5f}, {600, 380}, {320, 20}));
  Button& saveme = ride_control(offer, UiLayout::at({0.5f, 0.5f}, {560, 140}, {0, 40}), "CONTINUE",
                                p, "SavemePlay", loader, button_colour::go, "savemebut");
  saveme.object().add_component<Continueoffer>();
  descendant(saveme.object(), "Label").get_component<Text>()->font_size = 40;
  p.savemebut = saveme.object();
  p.savemetimer = ui::label(offer, "savemetimer", UiLayout::at({0.5f, 0.5f}, {400, 60}, {0, -66}),
                            "continue in 5", 40)
                      .object();
  // Pressed with no life saver left, CONTINUE gives way to a notice in its place and NEXT.
  SceneObject& shortage = ui::panel(
      offer, "coinshortui", UiLayout::at({0.5f, 0.5f}, {560, 140}, {0, 40}), palette::backing,
      {.corner_radius = 24, .border_width = 3, .border_color = Color::rgb8(255, 200, 80)});
  shortage.get_component<Image>()->raycast_target = false;
  ui::label(shortage, "coinshorttitle", UiLayout::at({0.5f, 1}, {520, 56}, {0, -18}),
            "NO LIFE SAVERS LEFT", 40, Color::rgb8(255, 200, 80))
      .bold = true;
  ui::label(shortage, "coinshorttext", UiLayout::at({0.5f, 0}, {520, 44}, {0, 20}),
            "Pick them up on the road", 30, palette::soft);
  shortage.set_active(false);
  p.coinshortui = shortage;
  SceneObject& next = ride_control(offer, UiLayout::at({0.5f, 0.5f}, {300, 110}, {0, -110}), "NEXT",
                                   p, "PlayAgain", loader, button_colour::nav, "nextbut")
                          .object();
  next.set_active(false);
  p.nextbut = next;
  Button& again = ride_control(over, UiLayout::at({0.5f, 0}, {360, 110}, {0, 200}), "PLAY AGAIN", p,
                               "PlayAgain", loader, button_colour::nav);
  lay_out_landscape(again.object(), UiLayout::at({0.5f, 0}, {360, 104}, {-320, 166}));
  over.set_active(false);
  return over;
}

}  // namespace

void build_panels(World& w, Hero& hero) {
  Playercntl& p = *hero.control;
  SceneObject& loader = w.create_object("Rideloader");
  loader.add_component<Rideloader>();
  SceneObject& canvas = ui::canvas(w, "Canvas");
  p.menuui = build_home(canvas, p);
  p.gameui = build_ride(canvas, p);
  p.goverui = build_game_over(w, canvas, p, loader);
  build_menus(w, hero, canvas);
  // Last, so the first layout finds every piece.
  fit_turning(canvas);
}

}  // namespace pa::runner
