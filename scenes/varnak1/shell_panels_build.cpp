// The runner's menus around the ride: the home menu's choices, options, help, best score, the
// store with its coin notices, pause with the resume count, the quit question and the game-over
// choices, all answered by one Gui_Man and one Pauseresume.
#include <initializer_list>
#include <string>

#include "engine/audio/sound_source.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_builder.h"
#include "game/common/vocabulary.h"
#include "game/runner/hero/Playercntl.h"
#include "game/runner/hero/PowerAttackbuy.h"
#include "game/shell/Addscript.h"
#include "game/shell/Audiovolslider.h"
#include "game/shell/Countdown.h"
#include "game/shell/Gui_Man.h"
#include "game/shell/Hubnav.h"
#include "game/shell/Pauseresume.h"
#include "game/shell/StoredIntLabel.h"
#include "scenes/varnak1/shell_sounds.h"
#include "scenes/varnak1/varnak1_build.h"

namespace pa::varnak1 {
namespace {

namespace ui = ui_build;

constexpr Color kSheet = Color::rgb8(20, 24, 40, 235);
constexpr Color kCard = Color::rgb8(44, 50, 78);
constexpr Color kSoft = Color::rgb8(200, 206, 225);
constexpr Color kGo = Color::rgb8(60, 170, 80);
constexpr Color kNav = Color::rgb8(60, 110, 220);
constexpr Color kCoins = Color::rgb8(225, 150, 30);
constexpr Color kRate = Color::rgb8(150, 90, 200);
constexpr Color kQuiet = Color::rgb8(90, 96, 120);
constexpr Color kStop = Color::rgb8(200, 70, 60);

/// One button of a row: its caption and the operation it calls on `target`.
struct Choice {
  std::string caption;
  SceneObject& target;
  std::string_view operation;
  Color color;
};

/// Buttons side by side, centred on `anchor` of the parent and raised by `y`.
void row(SceneObject& parent, Vec2 anchor, float y, std::initializer_list<Choice> choices) {
  constexpr float kGap = 20, kSpan = 660, kHeight = 104;
  const float n = static_cast<float>(choices.size());
  const float width = std::min(360.0f, (kSpan - kGap * (n - 1)) / n);
  float x = -(width + kGap) * (n - 1) / 2;
  for (const Choice& c : choices) {
    ui::button(parent, UiLayout::at(anchor, {width, kHeight}, {x, y}), c.caption, c.target,
               c.operation, c.color);
    x += width + kGap;
  }
}

/// A full-screen menu page with its title; hidden until a button shows it.
SceneObject& sheet(SceneObject& canvas, std::string name, std::string title) {
  SceneObject& sheet = ui::panel(canvas, name, UiLayout::stretch(), kSheet);
  ui::label(sheet, name + "title", UiLayout::at({0.5f, 1}, {680, 120}, {0, -130}), std::move(title),
            72, colour::gold)
      .bold = true;
  sheet.set_active(false);
  return sheet;
}

/// Running text in the middle of a page.
Text& body(SceneObject& page, std::string name, std::string text, float height, float y = 0) {
  return ui::label(page, std::move(name), UiLayout::at({0.5f, 0.5f}, {620, height}, {0, y}),
                   std::move(text), 36, kSoft);
}

void home_choices(SceneObject& home, SceneObject& gui, SceneObject& hubnav) {
  constexpr Vec2 kMiddle{0.5f, 0.5f};
  row(home, kMiddle, 200, {{"STORE", gui, "Storeb", kCoins}, {"BEST SCORE", gui, "Topb", kNav}});
  row(home, kMiddle, 80, {{"OPTIONS", gui, "Optionb", kNav}, {"HOW TO PLAY", gui, "Helpb", kNav}});
  row(home, kMiddle, -40,
      {{"RATE US", gui, "Ratemy", kRate}, {"PRIVACY", gui, "Privacypolicy", kQuiet}});
  row(home, kMiddle, -160,
      {{"ARCADE", hubnav, "Backtohub", kQuiet}, {"QUIT", gui, "Showquitui", kStop}});
  SoundSource& chime = home.add_component<SoundSource>();
  chime.set_clip(menu_sounds().homechime);
  // The menu music gives way to the ride's own sounds once a ride starts.
  descendant(home, "Rollcamcon").get_component<Button>()->add_on_click(gui, "StopBGM");
}

SceneObject& build_options(SceneObject& canvas, SceneObject& gui) {
  SceneObject& page = sheet(canvas, "optionui", "OPTIONS");
  ui::label(page, "volumelabel", UiLayout::at({0.5f, 0.5f}, {600, 60}, {0, 120}), "SOUND VOLUME",
            40)
      .bold = true;
  Slider& volume =
      ui::slider(page, "Soundvolslider", UiLayout::at({0.5f, 0.5f}, {540, 44}, {0, 30}), page,
                 "Soundvolslider", kGo);
  // The volume script sits on the slider's own object, so the slider tells that object.
  volume.clear_on_value_changed();
  volume.add_on_value_changed(volume.object(), "Soundvolslider");
  volume.object().add_component<Audiovolslider>();
  row(page, {0.5f, 0}, 140, {{"HOW TO PLAY", gui, "Helpb", kNav}, {"BACK", gui, "Homeb", kQuiet}});
  return page;
}

SceneObject& build_help(SceneObject& canvas, SceneObject& gui) {
  SceneObject& page = sheet(canvas, "helpui", "HOW TO PLAY");
  body(page, "helptext",
       "Tilt your phone left or right to steer between the lanes.\n\n"
       "Swipe left or right to punch or kick the rider on that side.\n\n"
       "FIRE and QUAKE unleash a power attack; each use spends one from your stock.\n\n"
       "Grab coins on the road and spend them in the store.",
       760, 20);
  row(page, {0.5f, 0}, 140, {{"OPTIONS", gui, "Optionb", kNav}, {"HOME", gui, "Homeb", kQuiet}});
  return page;
}

/// A label that shows a stored number whenever its page is up.
Text& stored_number(SceneObject& page, std::string_view key, std::string prefix, UiLayout layout,
                    float font_size) {
  Text& t = ui::label(page, std::string(key), layout, prefix + "0", font_size, colour::gold);
  t.bold = true;
  auto& shown = t.object().add_component<StoredIntLabel>();
  shown.keyname = std::string(key);
  shown.prefix = std::move(prefix);
  return t;
}

SceneObject& build_top(SceneObject& canvas, SceneObject& gui) {
  SceneObject& page = sheet(canvas, "topui", "BEST SCORE");
  body(page, "toptext", "Your longest ride so far", 60, 160);
  stored_number(page, key::hiscore, "", UiLayout::at({0.5f, 0.5f}, {620, 180}, {0, 20}), 150);
  row(page, {0.5f, 0}, 140, {{"HOME", gui, "Homeb", kQuiet}});
  return page;
}

struct Offer {
  std::string_view keyname;
  std::string caption;
  std::string detail;
  int price;
};

/// One row of the store list: what it sells, how many are owned and a buy button.
void build_offer(SceneObject& list, const Offer& offer, float y, SceneObject& coinshort) {
  const std::string key(offer.keyname);
  SceneObject& card = ui::panel(list, key + "offer", UiLayout::at({0.5f, 1}, {660, 128}, {0, y}),
                                kCard, {.corner_radius = 16});
  ui::label(card, key + "caption", UiLayout::at({0, 0.5f}, {290, 50}, {24, 20}), offer.caption, 34,
            Color::white(), TextAnchor::middle_left)
      .bold = true;
  ui::label(card, key + "detail", UiLayout::at({0, 0.5f}, {290, 40}, {24, -26}), offer.detail, 26,
            kSoft, TextAnchor::middle_left);
  Text& count =
      ui::label(card, key + "count", UiLayout::at({1, 0.5f}, {110, 50}, {-236, 0}), "x 0", 34);
  ui::button(card, UiLayout::at({1, 0.5f}, {210, 96}, {-20, 0}),
             std::to_string(offer.price) + " COINS", card, "OnBuybut", kCoins);
  card.add_component<SoundSource>();
  auto& entry = card.add_component<PowerAttackbuy>();
  entry.coinshort = coinshort;
  entry.buysound = menu_sounds().buy;
  entry.scrolllist = list;
  entry.keyname = key;
  entry.attacknolebel = count.object();
  entry.powerprice = offer.price;
}

SceneObject& build_coin_short(SceneObject& store, SceneObject& gui) {
  SceneObject& notice = ui::panel(store, "coinshort", UiLayout::at({0.5f, 0.5f}, {620, 400}), kCard,
                                  {.corner_radius = 24, .border_width = 4, .border_color = kCoins});
  ui::label(notice, "coinshorttitle", UiLayout::at({0.5f, 1}, {580, 70}, {0, -40}),
            "NOT ENOUGH COINS", 46, kCoins)
      .bold = true;
  body(notice, "coinshorttext", "Ride and grab coins on the road, then come back.", 120, 10);
  row(notice, {0.5f, 0}, 36, {{"OK", gui, "Exitcoinshort", kGo}});
  notice.set_active(false);
  return notice;
}

struct Store {
  SceneObject *page, *list, *coinshort;
};

Store build_store(SceneObject& canvas, SceneObject& gui) {
  SceneObject& page = sheet(canvas, "storeui", "STORE");
  stored_number(page, key::totalcoin, "COINS  ", UiLayout::at({0.5f, 1}, {620, 60}, {0, -250}), 44);
  SceneObject& coinshort = build_coin_short(page, gui);
  // Between the coin count under the title and the buttons at the bottom.
  SceneObject& list =
      ui::group(page, "scrolllist", UiLayout::at({0.5f, 0.5f}, {660, 688}, {0, -40}));
  const Offer offers[] = {
      {key::power1, "FIRE", "power attack", 50},
      {key::power2, "QUAKE", "power attack", 80},
      {key::shieldtime, "SHIELD", "+1 second of shield", 100},
      {key::healvalue, "HEAL", "stronger healing", 100},
      {key::armourkey, "ARMOUR", "tougher armour", 150},
  };
  float y = 0;
  for (const Offer& offer : offers) {
    build_offer(list, offer, y, coinshort);
    y -= 140;
  }
  row(page, {0.5f, 0}, 100, {{"GET COINS", gui, "Getmoreb", kGo}, {"BACK", gui, "Homeb", kQuiet}});
  return {&page, &list, &coinshort};
}

SceneObject& build_purchase(SceneObject& canvas, SceneObject& gui) {
  SceneObject& page = sheet(canvas, "purchaseui", "GET COINS");
  body(page, "purchasetext",
       "Coins come from riding.\n\n"
       "Every coin you grab on the road goes to your purse when the ride ends, and "
       "gifts and beaten riders add to your score.\n\nRide longer, earn more!",
       620, 20);
  row(page, {0.5f, 0}, 140, {{"BACK TO STORE", gui, "Storeb", kCoins}});
  return page;
}

/// The 3-2-1 before a paused ride goes on: shown over the ride, it resumes the game at zero.
SceneObject& build_resume_count(SceneObject& ride, SceneObject& pauseresume, SceneObject& hero,
                                SceneObject& pause) {
  Text& digits = ui::label(ride, "resumetimer", UiLayout::at({0.5f, 0.5f}, {400, 300}), "3", 220,
                           colour::gold);
  digits.bold = true;
  SceneObject& count = digits.object();
  auto& countdown = count.add_component<Countdown>();
  countdown.seconds = 3;
  countdown.label = digits;
  countdown.start_on_enable = false;
  countdown.show_on_start = {ride};
  countdown.hide_on_start = {pause};
  countdown.on_done = {{pauseresume, "Resumenow"}, {hero, std::string(msg::EnginesoundOn)}};
  count.set_active(false);
  return count;
}

SceneObject& build_pause(SceneObject& canvas, SceneObject& ride, SceneObject& pauseresume,
                         SceneObject& hero, SceneObject& gui) {
  ui::button(ride, UiLayout::at({1, 1}, {110, 110}, {-24, -24}), "II", gui, "Pauseg", kQuiet);
  SceneObject& page = sheet(canvas, "pauseui", "PAUSED");
  body(page, "pausetext", "Take a breath. The road will wait.", 120, 80);
  SceneObject& count = build_resume_count(ride, pauseresume, hero, page);
  row(page, {0.5f, 0.5f}, -120, {{"RESUME", count, "Startcount", kGo}});
  return page;
}

SceneObject& build_quit(SceneObject& canvas, SceneObject& gui) {
  SceneObject& page = sheet(canvas, "quitui", "QUIT?");
  body(page, "quittext", "Leave Pocket Arcade?", 80, 80);
  row(page, {0.5f, 0.5f}, -100, {{"YES", gui, "QuitYesbut", kStop}, {"NO", gui, "QuitNobut", kGo}});
  return page;
}

/// The store, best score and home choices after a ride ends. Home starts the scene afresh: the
/// ride that just ended cannot go on behind the home menu.
void game_over_choices(SceneObject& over, SceneObject& gui, SceneObject& hubnav, Playercntl& hero) {
  row(over, {0.5f, 0}, 60,
      {{"STORE", gui, "Storebgover", kCoins},
       {"BEST", gui, "Topbgover", kNav},
       {"HOME", gui, "Homeb", kQuiet}});
  descendant(over, "Homeb").get_component<Button>()->add_on_click(hubnav, "Playrunner");
  // The continue offer's count ends by offering the way on.
  SceneObject& timer = *hero.savemetimer.get();
  auto& countdown = timer.add_component<Countdown>();
  countdown.seconds = 5;
  countdown.label = *timer.get_component<Text>();
  countdown.on_done = {{gui, "Disabletimer"}};
}

}  // namespace

void build_shell_panels(World& w, Hero& hero, SceneObject& canvas) {
  Playercntl& p = *hero.control;
  w.create_object(std::string(name::Admobman)).add_component<Addscript>();
  SceneObject& hubnav = w.create_object("Hubnav");
  hubnav.add_component<Hubnav>();

  SceneObject& gui_object = w.create_object("Gui_Man");
  Gui_Man& gui = gui_object.add_component<Gui_Man>();
  SoundSource& music = gui_object.add_component<SoundSource>();
  music.set_clip(menu_sounds().menumusic);
  music.set_loop(true);
  music.set_volume(0.5f);
  SceneObject& pauseresume = w.create_object("Pauseresume");
  Pauseresume& pauser = pauseresume.add_component<Pauseresume>();

  home_choices(*p.menuui.get(), gui_object, hubnav);
  game_over_choices(*p.goverui.get(), gui_object, hubnav, p);
  Store store = build_store(canvas, gui_object);
  SceneObject& pause = build_pause(canvas, *p.gameui.get(), pauseresume, *hero.root, gui_object);

  gui.homeui = p.menuui;
  gui.goverui = p.goverui;
  gui.gameui = p.gameui;
  gui.pauseui = pause;
  gui.storeui = *store.page;
  gui.scrolllist = *store.list;
  gui.coinshort = *store.coinshort;
  gui.savemeui = descendant(*p.goverui.get(), "savemeui");
  gui.savemetimer = p.savemetimer;
  gui.nextbut = p.nextbut;
  gui.purchaseui = build_purchase(canvas, gui_object);
  gui.topui = build_top(canvas, gui_object);
  gui.optionui = build_options(canvas, gui_object);
  gui.helpui = build_help(canvas, gui_object);
  gui.quitui = build_quit(canvas, gui_object);
  gui.mplayer = *hero.root;

  pauser.pmenu = pause;
  pauser.gameui = p.gameui;
  pauser.mplayer = *hero.root;
  pauser.resumetimer = descendant(*p.gameui.get(), "resumetimer");
}

}  // namespace pa::varnak1
