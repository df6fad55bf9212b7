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
#include "game/runner/menus/Audiovolslider.h"
#include "game/runner/menus/Countdown.h"
#include "game/runner/menus/Gui_Man.h"
#include "game/runner/menus/Pauseresume.h"
#include "game/runner/menus/StoredIntLabel.h"
#include "game/runner/menus/Tiltoptions.h"
#include "game/shell/Addscript.h"
#include "game/shell/Hubnav.h"
#include "scenes/common/button_colours.h"
#include "scenes/common/card_pictures.h"
#include "scenes/common/oriented_layout.h"
#include "scenes/common/touch_size.h"
#include "scenes/runner/menu_sounds.h"
#include "scenes/runner/runner_build.h"

namespace pa::runner {
namespace {

namespace ui = ui_build;

// Pages hide what lies under them; only the pause page lets the halted ride show through.
constexpr float kPauseSheetAlpha = 0.85f;

/// One button of a row: its caption and the operation it calls on `target`.
struct Choice {
  std::string caption;
  SceneObject& target;
  std::string_view operation;
  Color color;
};

/// How big the buttons of a row are: each at most `width` wide, all within `span`.
struct RowSize {
  float width = 360, height = 104, span = 660, font = 34;
};

constexpr float kGap = 20;

/// The x of each of `n` buttons `width` wide side by side, centred on 0.
float row_x(size_t i, size_t n, float width) {
  return (static_cast<float>(i) - static_cast<float>(n - 1) / 2) * (width + kGap);
}

/// Buttons side by side, centred on `anchor` of the parent and raised by `y`.
std::vector<SceneObject*> row(SceneObject& parent, Vec2 anchor, float y,
                              std::initializer_list<Choice> choices, RowSize size = {}) {
  const float n = static_cast<float>(choices.size());
  const float width = std::min(size.width, (size.span - kGap * (n - 1)) / n);
  std::vector<SceneObject*> made;
  for (const Choice& c : choices) {
    const float x = row_x(made.size(), choices.size(), width);
    Button& b = ui::button(parent, UiLayout::at(anchor, {width, size.height}, {x, y}), c.caption,
                           c.target, c.operation, c.color);
    descendant(b.object(), "Label").get_component<Text>()->font_size = size.font;
    made.push_back(&b.object());
  }
  return made;
}

/// On a landscape screen, the row's buttons side by side at `anchor` of the parent, their
/// middle at `at`.
void landscape_row(const std::vector<SceneObject*>& buttons, Vec2 anchor, Vec2 at, Vec2 size) {
  for (size_t i = 0; i < buttons.size(); ++i) {
    lay_out_landscape(*buttons[i],
                      UiLayout::at(anchor, size, at + Vec2{row_x(i, buttons.size(), size.x), 0}));
  }
}

/// A full-screen menu page with its title; hidden until a button shows it.
SceneObject& sheet(SceneObject& canvas, std::string name, std::string title) {
  SceneObject& sheet = ui::panel(canvas, name, UiLayout::stretch(), palette::sheet);
  Text& t = ui::label(sheet, name + "title", UiLayout::at({0.5f, 1}, {680, 120}, {0, -130}),
                      std::move(title), 72, colour::gold);
  t.bold = true;
  lay_out_landscape(t.object(), UiLayout::at({0.5f, 1}, {900, 100}, {0, -24}));
  sheet.set_active(false);
  return sheet;
}

/// A row of buttons at the foot of a page, on either screen.
void page_buttons(SceneObject& page, std::initializer_list<Choice> choices) {
  landscape_row(row(page, {0.5f, 0}, 140, choices), {0.5f, 0}, {0, 30}, {360, 104});
}

/// Running text in the middle of a page; on a landscape screen `landscape` places it.
Text& body(SceneObject& page, std::string name, std::string text, float height, float y,
           UiLayout landscape) {
  Text& t = ui::label(page, std::move(name), UiLayout::at({0.5f, 0.5f}, {620, height}, {0, y}),
                      std::move(text), 36, palette::soft);
  lay_out_landscape(t.object(), landscape);
  return t;
}

/// The home page's other controls, smaller than RIDE and grouped: the four pages above RIDE
/// (two columns over the links in the bottom left corner on landscape screens), the arcade and
/// quit in the top corners, the rating and privacy links at the bottom.
void home_choices(SceneObject& home, SceneObject& gui, SceneObject& hubnav) {
  constexpr Vec2 kBottom{0.5f, 0};
  row(home, kBottom, 410,
      {{"STORE", gui, "Storeb", palette::coins},
       {"BEST", gui, "Topb", button_colour::nav},
       {"OPTIONS", gui, "Optionb", button_colour::nav},
       {"HELP", gui, "Helpb", button_colour::nav}},
      {.width = 156, .height = 100, .span = 680, .font = 28});
  row(home, kBottom, 24,
      {{"RATE US", gui, "Ratemy", button_colour::rate},
       {"PRIVACY", gui, "Privacypolicy", button_colour::quiet}},
      {.width = 210, .height = 100, .span = 440, .font = 28});
  // On a screen on its side: two columns in the bottom left corner, in line with ARCADE, the
  // pages over the links.
  const std::string_view grid[3][2] = {
      {"Storeb", "Topb"}, {"Optionb", "Helpb"}, {"Ratemy", "Privacypolicy"}};
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 2; ++c) {
      const Vec2 at{24 + 220 * static_cast<float>(c), 24 + 120 * static_cast<float>(2 - r)};
      lay_out_landscape(descendant(home, grid[r][c]), UiLayout::at({0, 0}, {200, 100}, at), 30);
    }
  }
  constexpr RowSize kCorner{.width = 190, .height = 100, .span = 190, .font = 28};
  row(home, {0, 1}, 0, {{"ARCADE", hubnav, "Backtohub", button_colour::quiet}}, kCorner);
  row(home, {1, 1}, 0, {{"QUIT", gui, "Showquitui", button_colour::stop}}, kCorner);
  descendant(home, "Backtohub").get_component<UiRect>()->layout.anchored_position = {24, -24};
  descendant(home, "Showquitui").get_component<UiRect>()->layout.anchored_position = {-24, -24};
  SoundSource& chime = home.add_component<SoundSource>();
  chime.set_clip(menu_sounds().homechime);
  // The menu music gives way to the ride's own sounds once a ride starts.
  descendant(home, "Rollcamcon").get_component<Button>()->add_on_click(gui, "StopBGM");
}

/// A slider of the options page with its caption above, in the middle upright and at `column`
/// on a landscape screen; its handle stays finger-sized on any screen.
Slider& option_slider(SceneObject& page, std::string name, std::string caption, float y,
                      float column, std::string_view operation) {
  Text& label = ui::label(page, name + "label", UiLayout::at({0.5f, 0.5f}, {600, 60}, {0, y + 90}),
                          std::move(caption), 40);
  label.bold = true;
  lay_out_landscape(label.object(), UiLayout::at({0.5f, 0.5f}, {540, 60}, {column, 150}));
  Slider& slider = ui::slider(page, name, UiLayout::at({0.5f, 0.5f}, {540, 100}, {0, y}), page,
                              operation, button_colour::go);
  lay_out_landscape(slider.object(), UiLayout::at({0.5f, 0.5f}, {500, 100}, {column, 60}));
  // The script sits on the slider's own object, so the slider tells that object.
  slider.clear_on_value_changed();
  slider.add_on_value_changed(slider.object(), std::string(operation));
  SceneObject& handle = descendant(slider.object(), "Handle");
  auto& touch = handle.add_component<TouchSize>();
  touch.size = {60, 60};
  handle.get_component<Image>()->panel.corner_radius = 200;  // round at any size
  return slider;
}

SceneObject& build_options(SceneObject& canvas, SceneObject& gui) {
  SceneObject& page = sheet(canvas, "optionui", "OPTIONS");
  Slider& volume =
      option_slider(page, "Soundvolslider", "SOUND VOLUME", 280, -300, "Soundvolslider");
  volume.object().add_component<Audiovolslider>();

  Slider& tilt = option_slider(page, "Tiltsensitivityslider", "TILT SENSITIVITY", 60, 300,
                               "Tiltsensitivityslider");
  auto& tilting = tilt.object().add_component<Tiltoptions>();
  tilting.sensitivity = tilt;
  Text& status = ui::label(page, "tiltstatus", UiLayout::at({0.5f, 0.5f}, {620, 50}, {0, -25}), "",
                           30, palette::soft);
  lay_out_landscape(status.object(), UiLayout::at({0.5f, 0.5f}, {560, 50}, {300, -10}));
  tilting.status = status;
  Text& how = ui::label(page, "calibratenote", UiLayout::at({0.5f, 0.5f}, {620, 50}, {0, -110}),
                        "Hold the phone as you play, then tap", 30, palette::soft);
  lay_out_landscape(how.object(), UiLayout::at({0.5f, 0.5f}, {560, 46}, {300, -72}));
  Button& calibrate = ui::button(page, UiLayout::at({0.5f, 0.5f}, {400, 104}, {0, -200}),
                                 "CALIBRATE", tilt.object(), "Calibratetilt", button_colour::nav);
  lay_out_landscape(calibrate.object(), UiLayout::at({0.5f, 0.5f}, {400, 96}, {300, -150}));
  page_buttons(page, {{"HOW TO PLAY", gui, "Helpb", button_colour::nav},
                      {"BACK", gui, "Homeb", button_colour::quiet}});
  return page;
}

SceneObject& build_help(SceneObject& canvas, SceneObject& gui) {
  SceneObject& page = sheet(canvas, "helpui", "HOW TO PLAY");
  body(page, "helptext",
       "Tilt your phone left or right to steer between the lanes.\n\n"
       "Swipe left or right to punch or kick the rider on that side.\n\n"
       "FIRE and QUAKE unleash a power attack; each use spends one from your stock.\n\n"
       "Grab coins on the road and spend them in the store.\n\n"
       "In OPTIONS, set how far you tilt to steer and how you hold the phone when level.",
       760, 20, UiLayout::at({0.5f, 0.5f}, {1100, 420}, {0, 0}));
  page_buttons(page, {{"OPTIONS", gui, "Optionb", button_colour::nav},
                      {"HOME", gui, "Homeb", button_colour::quiet}});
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
  body(page, "toptext", "Your longest ride so far", 60, 160,
       UiLayout::at({0.5f, 0.5f}, {620, 60}, {0, 120}));
  Text& number =
      stored_number(page, key::hiscore, "", UiLayout::at({0.5f, 0.5f}, {620, 180}, {0, 20}), 150);
  lay_out_landscape(number.object(), UiLayout::at({0.5f, 0.5f}, {620, 180}, {0, -20}));
  page_buttons(page, {{"HOME", gui, "Homeb", button_colour::quiet}});
  return page;
}

/// One shape of an offer's picture, drawn as a rounded panel inside a 96 x 96 square.
struct Stroke {
  Vec2 at, size;
  Color color;
  float border = 0;
  Color border_color = Color::clear();
};

struct Offer {
  std::string_view keyname;
  std::string caption;
  std::string detail;
  std::string unit;  ///< what the owned count "x N" counts
  int price;
  std::vector<Stroke> picture;
};

/// The offer's picture at the left of its card.
void offer_picture(SceneObject& card, const Offer& offer) {
  SceneObject& frame = ui::panel(card, std::string(offer.keyname) + "picture",
                                 UiLayout::at({0, 0.5f}, {96, 96}, {16, 0}),
                                 Color::rgb8(28, 32, 52), {.corner_radius = 20});
  for (const Stroke& s : offer.picture) {
    // The smaller side rounds fully, so bars stay bars and discs stay discs.
    ui::panel(frame, "stroke", UiLayout::at({0.5f, 0.5f}, s.size, s.at), s.color,
              {.corner_radius = std::min(s.size.x, s.size.y) / 2,
               .border_width = s.border,
               .border_color = s.border_color});
  }
}

/// One row of the store list: a picture, what it sells, how many are owned and what they
/// count, and a buy button. On a screen on its side the card is narrower (two columns), so its
/// middle closes up and the button's price is set a size smaller.
void build_offer(SceneObject& list, const Offer& offer, float y, UiLayout landscape,
                 SceneObject& coinshort) {
  const std::string key(offer.keyname);
  SceneObject& card = ui::panel(list, key + "offer", UiLayout::at({0.5f, 1}, {660, 128}, {0, y}),
                                palette::card, {.corner_radius = 16});
  lay_out_landscape(card, landscape);
  offer_picture(card, offer);
  Text& caption = ui::label(card, key + "caption", UiLayout::at({0, 0.5f}, {210, 50}, {128, 22}),
                            offer.caption, 34, Color::white(), TextAnchor::middle_left);
  caption.bold = true;
  lay_out_landscape(caption.object(), UiLayout::at({0, 0.5f}, {172, 50}, {120, 22}));
  Text& detail = ui::label(card, key + "detail", UiLayout::at({0, 0.5f}, {196, 60}, {128, -28}),
                           offer.detail, 28, palette::soft, TextAnchor::middle_left);
  detail.line_spacing = 0.9f;
  lay_out_landscape(detail.object(), UiLayout::at({0, 0.5f}, {172, 60}, {120, -28}));
  Text& count =
      ui::label(card, key + "count", UiLayout::at({1, 0.5f}, {100, 50}, {-234, 16}), "x 0", 36);
  count.bold = true;
  count.wrap = false;  // "x 1000" runs a little wide rather than breaking onto its unit
  lay_out_landscape(count.object(), UiLayout::at({0, 0.5f}, {110, 50}, {299, 16}));
  Text& unit = ui::label(card, key + "unit", UiLayout::at({1, 0.5f}, {120, 60}, {-226, -30}),
                         offer.unit, 28, palette::soft);
  unit.line_spacing = 0.9f;
  lay_out_landscape(unit.object(), UiLayout::at({0, 0.5f}, {110, 60}, {299, -30}));
  // "x N" is what the player holds; each purchase adds one.
  Button& buy =
      ui::button(card, UiLayout::at({1, 0.5f}, {200, 96}, {-18, 0}),
                 "+1\n" + std::to_string(offer.price) + " COINS", card, "OnBuybut", palette::coins);
  lay_out_landscape(buy.object(), UiLayout::at({1, 0.5f}, {170, 96}, {-14, 0}), 30);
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
  SceneObject& notice =
      ui::panel(store, "coinshort", UiLayout::at({0.5f, 0.5f}, {620, 400}), palette::card,
                {.corner_radius = 24, .border_width = 4, .border_color = palette::coins});
  ui::label(notice, "coinshorttitle", UiLayout::at({0.5f, 1}, {580, 70}, {0, -40}),
            "NOT ENOUGH COINS", 46, palette::coins)
      .bold = true;
  body(notice, "coinshorttext", "Ride and grab coins on the road, then come back.", 120, 10,
       UiLayout::at({0.5f, 0.5f}, {580, 100}, {0, 22}));
  row(notice, {0.5f, 0}, 30, {{"OK", gui, "Exitcoinshort", button_colour::go}});
  lay_out_landscape(notice, UiLayout::at({0.5f, 0.5f}, {620, 340}, {0, -30}));
  notice.set_active(false);
  return notice;
}

struct Store {
  SceneObject *page, *list, *coinshort;
};

Store build_store(SceneObject& canvas, SceneObject& gui) {
  SceneObject& page = sheet(canvas, "storeui", "STORE");
  Text& purse = stored_number(page, key::totalcoin, "COINS  ",
                              UiLayout::at({0.5f, 1}, {620, 60}, {0, -250}), 44);
  lay_out_landscape(purse.object(), UiLayout::at({0.5f, 1}, {620, 56}, {0, -134}));
  SceneObject& coinshort = build_coin_short(page, gui);
  // Between the coin count under the title and the buttons at the bottom; two columns on a
  // landscape screen. Upright it hangs under the coin count, so on a tall phone the spare
  // height goes to the thumb's side, above the buttons.
  SceneObject& list = ui::group(page, "scrolllist", UiLayout::at({0.5f, 1}, {660, 688}, {0, -336}));
  lay_out_landscape(list, UiLayout::at({0.5f, 0.5f}, {1240, 380}, {0, -10}));
  constexpr Color kFire = Color::rgb8(240, 110, 40), kFlame = Color::rgb8(255, 210, 70);
  constexpr Color kQuake = Color::rgb8(80, 140, 255), kBubble = Color::rgb8(120, 220, 255);
  constexpr Color kSteel = Color::rgb8(180, 186, 196), kClear = Color::clear();
  const Offer offers[] = {
      {key::power1,
       "FIRE",
       "a ring of fire burns riders",
       "attacks",
       50,
       {{{0, 0}, {76, 76}, kClear, 9, kFire}, {{0, 0}, {36, 36}, kFlame}}},
      {key::power2,
       "QUAKE",
       "a wide blast fells riders",
       "attacks",
       80,
       {{{0, 0}, {80, 80}, kClear, 5, kQuake},
        {{0, 0}, {52, 52}, kClear, 5, kQuake},
        {{0, 0}, {22, 22}, kQuake}}},
      {key::shieldtime,
       "SHIELD",
       "shields last longer",
       "seconds",
       100,
       {{{0, 0}, {72, 72}, kBubble.with_alpha(0.5f), 4, kBubble},
        {{-14, 14}, {18, 18}, Color::white()}}},
      {key::healvalue,
       "HEAL",
       "armour heals more",
       "points",
       100,
       {{{0, 0}, {72, 72}, Color::white()},
        {{0, 0}, {20, 54}, Color::rgb8(220, 50, 50)},
        {{0, 0}, {54, 20}, Color::rgb8(220, 50, 50)}}},
      {key::armourkey,
       "ARMOUR",
       "blows cost less health",
       "points",
       150,
       {{{0, 4}, {64, 70}, kSteel, 4, Color::rgb8(110, 116, 126)},
        {{0, 4}, {14, 56}, Color::rgb8(110, 116, 126)}}},
  };
  for (size_t i = 0; i < std::size(offers); ++i) {
    const float column = i < 3 ? -315.0f : 315.0f;
    const float y = -130.0f * static_cast<float>(i < 3 ? i : i - 3);
    build_offer(list, offers[i], -140.0f * static_cast<float>(i),
                UiLayout::at({0.5f, 1}, {610, 120}, {column, y}), coinshort);
  }
  landscape_row(row(page, {0.5f, 0}, 100,
                    {{"GET COINS", gui, "Getmoreb", button_colour::go},
                     {"BACK", gui, "Homeb", button_colour::quiet}}),
                {0.5f, 0}, {0, 16}, {360, 104});
  return {&page, &list, &coinshort};
}

SceneObject& build_purchase(SceneObject& canvas, SceneObject& gui) {
  SceneObject& page = sheet(canvas, "purchaseui", "GET COINS");
  body(page, "purchasetext",
       "Coins come from riding.\n\n"
       "Every coin you grab on the road goes to your purse when the ride ends, and "
       "gifts and beaten riders add to your score.\n\nRide longer, earn more!",
       620, 20, UiLayout::at({0.5f, 0.5f}, {1000, 360}, {0, 10}));
  page_buttons(page, {{"BACK TO STORE", gui, "Storeb", palette::coins}});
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
  ui::button(ride, UiLayout::at({1, 1}, {110, 110}, {-24, -24}), "II", gui, "Pauseg",
             button_colour::quiet);
  SceneObject& page = sheet(canvas, "pauseui", "PAUSED");
  page.get_component<Image>()->color.a = kPauseSheetAlpha;
  body(page, "pausetext", "Take a breath. The road will wait.", 120, 80,
       UiLayout::at({0.5f, 0.5f}, {900, 80}, {0, 60}));
  SceneObject& count = build_resume_count(ride, pauseresume, hero, page);
  landscape_row(row(page, {0.5f, 0.5f}, -120, {{"RESUME", count, "Startcount", button_colour::go}}),
                {0.5f, 0.5f}, {0, -100}, {360, 104});
  return page;
}

SceneObject& build_quit(SceneObject& canvas, SceneObject& gui) {
  SceneObject& page = sheet(canvas, "quitui", "QUIT?");
  body(page, "quittext", "Leave Pocket Arcade?", 80, 80,
       UiLayout::at({0.5f, 0.5f}, {900, 80}, {0, 60}));
  landscape_row(row(page, {0.5f, 0.5f}, -100,
                    {{"YES", gui, "QuitYesbut", button_colour::stop},
                     {"NO", gui, "QuitNobut", button_colour::go}}),
                {0.5f, 0.5f}, {0, -100}, {320, 104});
  return page;
}

/// The store, best score and home choices after a ride ends. Home starts the scene afresh: the
/// ride that just ended cannot go on behind the home menu.
void game_over_choices(SceneObject& over, SceneObject& gui, SceneObject& hubnav, Playercntl& hero) {
  landscape_row(row(over, {0.5f, 0}, 60,
                    {{"STORE", gui, "Storebgover", palette::coins},
                     {"BEST", gui, "Topbgover", button_colour::nav},
                     {"HOME", gui, "Homeb", button_colour::quiet}}),
                {0.5f, 0}, {0, 24}, {200, 100});
  descendant(over, "Homeb").get_component<Button>()->add_on_click(hubnav, "Playrunner");
  // The continue offer's count ends by offering the way on.
  SceneObject& timer = *hero.savemetimer.get();
  auto& countdown = timer.add_component<Countdown>();
  countdown.seconds = 5;
  countdown.label = *timer.get_component<Text>();
  countdown.prefix = "continue in ";
  countdown.on_done = {{gui, "Disabletimer"}};
}

}  // namespace

void build_menus(World& w, Hero& hero, SceneObject& canvas) {
  Playercntl& p = *hero.control;
  w.create_object(std::string(name::Admobman)).add_component<Addscript>().cards =
      illustrated_house_cards();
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

}  // namespace pa::runner
