// The panels of a play: the level and coin labels with the pause button, the steering buttons
// on their own canvas, pause, failed and help panels, the first-play hint, and the finish card
// with its level texts, result texts, star displays, the coins and medal at rest and the way on.
// Upright screens are laid out on 720 x 1280 units, screens on their side on 1280 x 720.
#include <cmath>
#include <optional>
#include <string>

#include "engine/levels/level_sprite.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_builder.h"
#include "game/common/Firstplayhint.h"
#include "game/common/vocabulary.h"
#include "game/tiltball/Finishcard.h"
#include "game/tiltball/Game_man.h"
#include "game/tiltball/Mousedragmy.h"
#include "game/tiltball/Playnotes.h"
#include "game/tiltball/Ringslabel.h"
#include "scenes/common/button_colours.h"
#include "scenes/common/canvas_fit.h"
#include "scenes/common/oriented_layout.h"
#include "scenes/common/pulse.h"
#include "scenes/common/soft_glow.h"
#include "scenes/tiltball/level_scene_build.h"
#include "scenes/tiltball/pad_frame.h"
#include "scenes/tiltball/tilt_ui.h"
#include "scenes/tiltball/view_fit.h"

namespace pa::tiltball {
namespace {

namespace ui = ui_build;

constexpr Color kSteer = Color::rgb8(255, 255, 255, 150);
constexpr Color kBar = Color::rgb8(16, 22, 40, 150);
constexpr Color kPad = Color::rgb8(22, 29, 52);
constexpr Color kPadEdge = Color::rgb8(74, 92, 146);
/// The top bar's height and the upright steering buttons' size and margin, in canvas units.
constexpr float kTopBar = 110;
constexpr float kSteerSize = 250;
constexpr float kSteerMargin = 40;

/// A full-screen page with a title, hidden until shown; the title sits lower on a tall screen.
SceneObject& sheet(SceneObject& canvas, std::string name, std::string title, float landscape_y) {
  SceneObject& page = ui::panel(canvas, name, UiLayout::stretch(), kPageSheet);
  Text& t = ui::label(page, name + "title", UiLayout::at({0.5f, 0.5f}, {680, 120}, {0, 330}),
                      std::move(title), 76, kGold);
  t.bold = true;
  lay_out_landscape(t.object(), UiLayout::at({0.5f, 0.5f}, {900, 110}, {0, landscape_y}));
  page.set_active(false);
  return page;
}

struct Choice {
  std::string caption;
  std::string_view operation;
  Color color;
};

/// Buttons stacked in the middle of a page, from `top` down (portrait and landscape).
void choices(SceneObject& page, SceneObject& target, std::initializer_list<Choice> items,
             float top = 120, float landscape_top = 100) {
  float y = top, ly = landscape_top;
  for (const Choice& c : items) {
    Button& b = tilt_button(page, UiLayout::at({0.5f, 0.5f}, {460, 110}, {0, y}), c.caption, target,
                            c.operation, c.color);
    lay_out_landscape(b.object(), UiLayout::at({0.5f, 0.5f}, {460, 104}, {0, ly}));
    y -= 140;
    ly -= 124;
  }
}

/// The coins collected and the level's total beside them, where they meet a little right of the
/// middle upright (clear of "LEVEL : 24" at the left, of the pause button at the right).
void coin_labels(SceneObject& gameui, Game_man& gm) {
  gm.coinui = &ui::label(gameui, "coinui", UiLayout::at({0.5f, 1}, {300, 100}, {-70, -5}),
                         "COINS : 0", 40, kGold, TextAnchor::middle_right);
  Text& total = ui::label(gameui, "coinstotal", UiLayout::at({0.5f, 1}, {140, 100}, {162, -5}),
                          "/ 0", 40, kGold, TextAnchor::middle_left);
  total.object().add_component<Coinstotal>().label = total;
  lay_out_landscape(gm.coinui->object(), UiLayout::at({0.5f, 1}, {300, 96}, {-130, 0}));
  lay_out_landscape(total.object(), UiLayout::at({0.5f, 1}, {140, 96}, {102, 0}));
}

/// The rings still keeping the gate shut, under the top bar: a ring and "3 left".
void rings_label(SceneObject& gameui) {
  SceneObject& plate = ui::panel(gameui, "ringsui", UiLayout::at({0.5f, 1}, {250, 64}, {0, -122}),
                                 kBar, {.corner_radius = 32});
  plate.get_component<Image>()->raycast_target = false;
  lay_out_landscape(plate, UiLayout::at({0.5f, 1}, {250, 64}, {0, -108}));
  ring_icon(plate, UiLayout::at({0, 0.5f}, {40, 40}, {20, 0}));
  plate.add_component<Ringslabel>().label =
      &ui::label(plate, "ringstext", UiLayout::at({0, 0.5f}, {170, 60}, {72, 0}), "", 34,
                 Color::white(), TextAnchor::middle_left);
}

/// How far along the level the ball has rolled once the first-play hint may go by itself.
constexpr float kHintRoll = 2;

/// Over the first level played: what the arrows and the rings are for, in a card that hides no
/// play: just above the arrows upright, pointing down at each; in the left pad on a screen on
/// its side, pointing at the button under it. Its halos circle the steering buttons; only GOT IT
/// takes a touch, the arrows stay free. It goes by itself once the ball has rolled a little.
void first_play_hint(SceneObject& gameui, SceneObject& controls, Ref<SceneObject> ball) {
  SceneObject& hint = ui::group(gameui, "tilthint", UiLayout::stretch());
  constexpr Color kCard = Color::rgb8(26, 34, 62);
  constexpr PanelStyle kEdge{.corner_radius = 6, .border_width = 4, .border_color = kGold};
  // The tails, under the card so that only their points show below it.
  for (float x : {-195.0f, 195.0f}) {
    SceneObject& tail =
        ui::panel(hint, "hinttail", UiLayout::at({0.5f, 0}, {40, 40}, {x, 298}), kCard, kEdge);
    tail.get_component<Image>()->raycast_target = false;
    tail.placement().set_local_euler_angles({0, 0, 45});
    lay_out_landscape(tail, UiLayout::at({0, 0}, {40, 40}, {120, 256}));
  }
  SceneObject& card =
      ui::panel(hint, "hintcard", UiLayout::at({0.5f, 0}, {660, 270}, {0, 318}), kCard,
                {.corner_radius = 28, .border_width = 4, .border_color = kGold});
  card.get_component<Image>()->raycast_target = false;
  lay_out_landscape(card, UiLayout::at({0, 0}, {256, 320}, {12, 276}));
  // One line upright; on the narrow card the words break before "TO ROLL" only.
  Text& hold = ui::label(card, "hinthold", UiLayout::at({0.5f, 1}, {620, 56}, {0, -24}),
                         "HOLD\u00a0<\u00a0OR\u00a0> TO\u00a0ROLL", 40, kGold);
  hold.bold = true;
  lay_out_landscape(hold.object(), UiLayout::at({0.5f, 1}, {240, 76}, {0, -18}), 32);
  Text& rings = ui::label(card, "hintrings", UiLayout::at({0.5f, 1}, {620, 50}, {0, -90}),
                          "Pass every ring to open the gate", 32, Color::white());
  lay_out_landscape(rings.object(), UiLayout::at({0.5f, 1}, {236, 66}, {0, -104}), 28);
  Button& got = tilt_button(card, UiLayout::at({0.5f, 0}, {240, 100}, {0, 22}), "GOT IT", hint,
                            "Skiphint", button_colour::go);
  lay_out_landscape(got.object(), UiLayout::at({0.5f, 0}, {200, 96}, {0, 18}));
  // A pulsing halo round each steering button, on the buttons' own canvas so it sits on them;
  // the halos come and go with the hint.
  auto& script = hint.add_component<Firstplayhint>();
  script.keyname = std::string(key::hinttiltball);
  script.done_when = [ball, start = std::optional<float>()]() mutable {
    if (!ball) return false;
    const float x = ball->placement().position().x;
    if (!start) start = x;
    return std::abs(x - *start) >= kHintRoll;
  };
  for (std::string_view name : {"Leftbutton", "Rightbutton"}) {
    Placement* button = controls.placement().find_child(name);
    if (!button) continue;
    SceneObject& halo =
        ui::panel(button->object(), "hinthalo", UiLayout::stretch(-14), Color::clear(),
                  {.corner_radius = 200, .border_width = 10, .border_color = kGold});
    halo.get_component<Image>()->raycast_target = false;
    halo.add_component<Pulse>();
    halo.set_active(false);
    script.also.emplace_back(&halo);
  }
}

void build_game_ui(SceneObject& canvas, Game_man& gm, SceneObject& manager, SceneObject& controls) {
  SceneObject& gameui = ui::group(canvas, "gameui", UiLayout::stretch());
  SceneObject& bar = ui::panel(gameui, "topbar",
                               UiLayout{.anchor_min = {0, 1},
                                        .anchor_max = {1, 1},
                                        .pivot = {0.5f, 1},
                                        .size_delta = {0, kTopBar}},
                               kBar);
  bar.get_component<Image>()->raycast_target = false;
  lay_out_landscape(
      bar,
      UiLayout{
          .anchor_min = {0, 1}, .anchor_max = {1, 1}, .pivot = {0.5f, 1}, .size_delta = {0, 96}});
  gm.levelnameui = &ui::label(gameui, "levelnameui", UiLayout::at({0, 1}, {300, 100}, {30, -5}),
                              "LEVEL : ", 40, Color::white(), TextAnchor::middle_left);
  lay_out_landscape(gm.levelnameui->object(), UiLayout::at({0, 1}, {300, 96}, {30, 0}));
  coin_labels(gameui, gm);
  Button& pause = tilt_button(gameui, UiLayout::at({1, 1}, {120, 100}, {-16, -5}), "II", manager,
                              "Pausebut", button_colour::quiet);
  lay_out_landscape(pause.object(), UiLayout::at({1, 1}, {120, 96}, {-16, 0}));
  rings_label(gameui);
  first_play_hint(gameui, controls, gm.g_player);
  gameui.set_active(false);
  gm.gameui = gameui;
}

SceneObject& steering_button(SceneObject& canvas, std::string name, bool right) {
  const float side = right ? 1.0f : 0.0f;
  const float x = right ? -kSteerMargin : kSteerMargin;
  SceneObject& b = ui::panel(canvas, std::move(name),
                             UiLayout::at({side, 0}, {kSteerSize, kSteerSize}, {x, kSteerMargin}),
                             kSteer, {.corner_radius = kSteerSize / 2});
  // On a screen on its side, in the pad at its edge, off the level.
  lay_out_landscape(b, UiLayout::at({side, 0}, {230, 230}, {right ? -25.0f : 25.0f, 30}));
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

/// On a screen on its side, the pads down both edges that the steering buttons stand in: a frame
/// round the level, which the camera draws between them. A canvas of its own under the buttons,
/// shown whatever panel is up, so the frame stays while the play pauses or ends.
void build_pad_frame(World& w, Game_man& gm) {
  SceneObject& frame = ui::canvas(w, "padframe", -1);
  auto& script = frame.add_component<Padframe>();
  script.canvas = frame.get_component<Canvas>();
  script.camera = gm.m_cam ? gm.m_cam->get_component<Camera>() : nullptr;
  for (int i = 0; i < 2; ++i) {
    const float side = static_cast<float>(i);
    SceneObject& pad = ui::panel(frame, i ? "rightpad" : "leftpad",
                                 UiLayout{.anchor_min = {side, 0},
                                          .anchor_max = {side, 1},
                                          .pivot = {side, 0.5f},
                                          .size_delta = {script.pad_width, 0}},
                                 kPad);
    pad.get_component<Image>()->raycast_target = false;
    // A lit edge along the level's side, as a frame has.
    SceneObject& edge = ui::panel(pad, "padedge",
                                  UiLayout{.anchor_min = {1 - side, 0},
                                           .anchor_max = {1 - side, 1},
                                           .pivot = {1 - side, 0.5f},
                                           .size_delta = {6, 0}},
                                  kPadEdge);
    edge.get_component<Image>()->raycast_target = false;
    script.pads[static_cast<size_t>(i)] = pad;
  }
  fit_turning(frame);
}

/// The steering buttons, in the bottom corners upright and in the pads on a screen on its side.
SceneObject& build_controls(World& w, Game_man& gm) {
  SceneObject& controls = ui::canvas(w, "gamecntlui", 0);
  steering_button(controls, "Leftbutton", false);
  steering_button(controls, "Rightbutton", true);
  fit_turning(controls);
  // Upright, the level is framed for the room between the top bar and the arrows.
  if (auto* fit = gm.m_cam ? gm.m_cam->get_component<ViewFit>() : nullptr) {
    fit->canvas = controls.get_component<Canvas>();
    fit->top_band = kTopBar;
    fit->foot_band = kSteerMargin + kSteerSize;
  }
  controls.set_active(false);
  gm.gamecntlui = controls;
  return controls;
}

LevelTextSprite& text_sprite(SceneObject& parent, std::string name, UiLayout layout,
                             std::string text, float size, Color color) {
  Text& t = ui::label(parent, std::move(name), layout, std::move(text), size, color);
  t.bold = true;
  return t.object().add_component<LevelTextSprite>();
}

// The finish card, in units of its canvas, which keeps an upright reference on every screen:
// the stars' flight is 700 units tall. Each star flies from its place in a cluster at the
// bottom to its slot at the top, k-th star to the k-th slot; the title sits above the slots and
// the lines shown at rest in the space the stars have flown through.
constexpr float kStarSize = 110;
constexpr float kSlotRow = 330;
constexpr float kSlotGap = 220;
constexpr float kStarRise = 700;
constexpr float kStarStep = 150;  // the flight's sideways step per star
constexpr float kTitleRow = 470;
constexpr float kStarTurn = 240;

float slot_x(int k) { return kSlotGap * static_cast<float>(k - 1); }

/// A star display: a plate with `count` stars, each laid out so that its flight ends in its slot.
LevelSprite& star_display(SceneObject& card, int count) {
  // The display's own picture is a glow the stars leave from; it fades once they have landed.
  SceneObject& plate = ui::panel(card, "stars" + std::to_string(count),
                                 UiLayout::at({0.5f, 0.5f}, {460, 240}, {0, kSlotRow - kStarRise}),
                                 kGold.with_alpha(0.9f));
  plate.get_component<Image>()->sprite = soft_glow();
  plate.get_component<Image>()->raycast_target = false;
  LevelSprite& display = plate.add_component<LevelSprite>();
  for (int k = 0; k < count; ++k) {
    const float flight_x = -kStarStep + kStarStep * static_cast<float>(k);
    Image& s =
        star(plate, "star" + std::to_string(k + 1),
             UiLayout::at({0.5f, 0.5f}, {kStarSize, kStarSize}, {slot_x(k) - flight_x, 0}), kGold);
    s.object().add_component<LevelSprite>();
  }
  if (count == 0) {
    ui::label(plate, "nostars", UiLayout::stretch(), "", 40, kSoft)
        .object()
        .add_component<LevelTextSprite>();
  }
  return display;
}

/// The run's time under the medal: "TIME" and the time, the best time under it; on a new best
/// a gold NEW BEST! mark stands in the caption's place, a glow pulsing behind it at rest.
void time_line(SceneObject& lines, Finishcard& script) {
  SceneObject& glow =
      ui::panel(lines, "newbestglow", UiLayout::at({0.5f, 1}, {440, 200}, {-150, -195}),
                kGold.with_alpha(0.8f));
  glow.get_component<Image>()->sprite = soft_glow();
  glow.get_component<Image>()->raycast_target = false;
  glow.add_component<Pulse>().faint = 0.2f;
  glow.set_active(false);
  script.newbestglow = glow;
  script.timecaption = &ui::label(
      lines, "timecaption", UiLayout::at({0.5f, 1}, {300, 60}, {-150, -270}), "TIME", 52, kSoft);
  script.timecaption->bold = true;
  script.timeline = &ui::label(lines, "timeline", UiLayout::at({0.5f, 1}, {300, 80}, {150, -260}),
                               "0:00.00", 60, Color::white());
  script.timeline->bold = true;
  script.time_colour = Color::white();
  script.best_colour = kGold;
  script.bestline =
      &ui::label(lines, "bestline", UiLayout::at({0.5f, 1}, {340, 56}, {150, -336}), "", 50, kSoft);
  SceneObject& mark =
      ui::panel(lines, "newbestmark", UiLayout::at({0.5f, 1}, {300, 76}, {-150, -262}), kGold,
                {.corner_radius = 38});
  mark.get_component<Image>()->raycast_target = false;
  ui::label(mark, "newbesttext", UiLayout::stretch(), "NEW BEST!", 50, Color::rgb8(34, 44, 78))
      .bold = true;
  mark.set_active(false);
  script.newbestmark = mark;
}

/// The lines the card shows at rest, one under the other.
void rest_lines(SceneObject& card, Finishcard& script) {
  SceneObject& lines =
      ui::group(card, "cardlines", UiLayout::at({0.5f, 0.5f}, {600, 400}, {0, 30}));
  ui::label(lines, "coinscaption", UiLayout::at({0.5f, 1}, {300, 60}, {-150, -10}), "COINS", 52,
            kSoft)
      .bold = true;
  script.coinsline = &ui::label(lines, "coinsline", UiLayout::at({0.5f, 1}, {300, 80}, {150, 0}),
                                "0 / 0", 64, kGold);
  script.coinsline->bold = true;
  ui::label(lines, "medalcaption", UiLayout::at({0.5f, 1}, {300, 60}, {-150, -140}), "MEDAL", 52,
            kSoft)
      .bold = true;
  script.medalbadge =
      &medal_badge(lines, "cardmedal", UiLayout::at({0.5f, 1}, {96, 110}, {60, -110})).disc;
  script.medalword = &ui::label(lines, "medalword", UiLayout::at({0.5f, 1}, {200, 80}, {210, -125}),
                                "", 52, Color::white(), TextAnchor::middle_left);
  script.medalword->bold = true;
  time_line(lines, script);
  script.lines = lines;
}

/// RETRY, LEVELS and NEXT: along the card's foot upright; beside the card on a wide screen, in
/// the steering pads (this canvas's unit there is 0.5625 of the pads' own, whose 280 hold 400
/// of these with a margin).
void finish_buttons(SceneObject& over, SceneObject& manager) {
  struct Place {
    std::string caption;
    std::string_view operation;
    Color color;
    float x;
    UiLayout landscape;
  };
  const Place places[] = {
      {"RETRY", "Restartbut", button_colour::nav, -225,
       UiLayout::at({0, 0.5f}, {400, 190}, {44, -130})},
      {"LEVELS", "Menubut", button_colour::quiet, 0,
       UiLayout::at({0, 0.5f}, {400, 190}, {44, 130})},
      {"NEXT >", "OnNextlevelbut", button_colour::go, 225,
       UiLayout::at({1, 0.5f}, {400, 220}, {-44, 0})},
  };
  for (const Place& p : places) {
    Button& b = tilt_button(over, UiLayout::at({0.5f, 0}, {205, 120}, {p.x, 50}), p.caption,
                            manager, p.operation, p.color, 38);
    lay_out_landscape(b.object(), p.landscape, 64);
  }
}

void build_finish(World& w, Game_man& gm, SceneObject& manager) {
  // A canvas of its own, upright on any screen (CanvasFit keeps its whole reference in view).
  SceneObject& over = ui::canvas(w, "gameoverui", 2);
  over.add_component<CanvasFit>().canvas = over.get_component<Canvas>();
  ui::panel(over, "finishsheet", UiLayout::stretch(), kPageSheet);
  // The card holds the title, the slots and the lines at rest; the stars rise into it from
  // below. Its foot leaves room for one line more than it shows.
  SceneObject& card =
      ui::panel(over, "finishcard", UiLayout::at({0.5f, 0.5f}, {680, 740}, {0, 210}),
                Color::rgb8(34, 44, 78, 240),
                {.corner_radius = 40, .border_width = 5, .border_color = kGold});
  card.get_component<Image>()->raycast_target = false;
  SceneObject& root = ui::group(over, "finishrootui", UiLayout::stretch());
  // The level's own texts fade out under the slots, where the lines come at rest.
  gm.levelNameText = &text_sprite(
      root, "levelNameText", UiLayout::at({0.5f, 0.5f}, {600, 100}, {0, 200}), "LEVEL", 72, kGold);
  gm.argumentsText = &text_sprite(root, "argumentsText",
                                  UiLayout::at({0.5f, 0.5f}, {600, 60}, {0, 120}), "", 52, kSoft);
  LevelTextSprite& back = text_sprite(
      root, "backToMenu", UiLayout::at({0.5f, 0.5f}, {360, 70}, {0, 50}), "< LEVELS", 52, kSoft);
  back.label()->raycast_target = true;
  back.object().add_component<Button>().add_on_click(manager, "Menubut");
  gm.backToMenu = &back;
  gm.levelCompletedText = &text_sprite(root, "levelCompletedText",
                                       UiLayout::at({0.5f, 0.5f}, {640, 110}, {0, kTitleRow}),
                                       "LEVEL COMPLETE!", 62, Color::white());
  gm.levelNotCompletedText = &text_sprite(root, "levelNotCompletedText",
                                          UiLayout::at({0.5f, 0.5f}, {640, 110}, {0, kTitleRow}),
                                          "NOT COMPLETED", 62, Color::white());
  gm.levelCompletedText->set_visible(false);
  gm.levelNotCompletedText->set_visible(false);
  // The empty slots the stars fly to: the stars missed stay dim.
  for (int k = 0; k < 3; ++k) {
    // Turned as the stars end their spin (240 degrees), so a landed star covers its slot.
    star(root, "starslot" + std::to_string(k + 1),
         UiLayout::at({0.5f, 0.5f}, {kStarSize, kStarSize}, {slot_x(k), kSlotRow}),
         Color::rgb8(70, 78, 110))
        .placement()
        .set_local_euler_angles({0, 0, kStarTurn});
  }
  auto& script = root.add_component<Finishcard>();
  rest_lines(root, script);
  for (int i = 0; i < 4; ++i) gm.other[static_cast<size_t>(i)] = &star_display(root, i);
  Text& win = ui::label(root, "winetextui", UiLayout::at({0.5f, 0.5f}, {600, 80}, {0, -200}),
                        "WELL ROLLED!", 52, kGold);
  win.set_enabled(false);
  gm.winetextui = &win;
  finish_buttons(over, manager);
  over.set_active(false);
  root.set_active(false);
  gm.gameoverui = over;
  gm.finishrootui = root;
}

}  // namespace

void build_panels(World& w, Game_man& gm) {
  SceneObject& manager = gm.object();
  build_pad_frame(w, gm);
  SceneObject& controls = build_controls(w, gm);
  SceneObject& canvas = ui::canvas(w, "Canvas", 1);
  build_game_ui(canvas, gm, manager, controls);

  SceneObject& pause = sheet(canvas, "pausemenu", "PAUSED", 250);
  choices(pause, manager,
          {{"RESUME", "Resumebit", button_colour::go},
           {"RESTART", "Restartbut", button_colour::nav},
           {"LEVELS", "Menubut", button_colour::quiet}});
  gm.pausemenu = pause;

  SceneObject& failed = sheet(canvas, "gamefailedui", "YOU FELL!", 270);
  Text& note = ui::label(failed, "continuenote", UiLayout::at({0.5f, 0.5f}, {620, 100}, {0, 230}),
                         "", 36, kSoft);
  lay_out_landscape(note.object(), UiLayout::at({0.5f, 0.5f}, {900, 60}, {0, 190}));
  note.object().add_component<Continuenote>().label = note;
  choices(failed, manager,
          {{"CONTINUE", "Restart_check_but", button_colour::go},
           {"RESTART", "Restartbut", button_colour::nav},
           {"LEVELS", "Menubut", button_colour::quiet}},
          100, 90);
  gm.gamefailedui = failed;

  SceneObject& help = sheet(canvas, "gamehelpui", "HOW TO ROLL", 270);
  Text& text = ui::label(help, "helptext", UiLayout::at({0.5f, 0.5f}, {620, 360}, {0, 80}),
                         "Hold < or > (or tilt the phone) to roll the ball while it rests on the "
                         "ground.\n\nPass every ring to open the gate, and collect the coins for "
                         "stars.",
                         36, kSoft);
  lay_out_landscape(text.object(), UiLayout::at({0.5f, 0.5f}, {860, 240}, {0, 60}));
  Button& go = tilt_button(help, UiLayout::at({0.5f, 0.5f}, {480, 110}, {0, -200}),
                           "TAP TO CONTINUE", manager, "Taptocontinuebut", button_colour::go);
  lay_out_landscape(go.object(), UiLayout::at({0.5f, 0.5f}, {480, 104}, {0, -190}));
  gm.gamehelpui = help;

  // Added once every piece is there, so the first layout finds them all.
  fit_turning(canvas);
  build_finish(w, gm, manager);
}

}  // namespace pa::tiltball
