#include "scenes/bubbles/bubble_display.h"

#include <array>
#include <string>
#include <tuple>

#include "engine/scene/scene_object.h"
#include "engine/ui/ui_builder.h"
#include "game/bubbles/BubbleHud.h"
#include "game/shell/Hubnav.h"
#include "scenes/common/canvas_fit.h"

namespace pa::bubbles {
namespace {

/// One reading of the display: a caption and the value under or beside it.
struct Item {
  Ref<Text> caption, value;
};

/// Where an item sits: the caption's and the value's layouts and sizes.
struct ItemPlace {
  UiLayout caption, value;
  float caption_size, value_size;
  TextAnchor caption_align, value_align;
};

// Portrait: one line across the top of the screen, over the ceiling press (canvas 720 x 1280).
constexpr float kStripHeight = 46;
ItemPlace strip_place(float x, float caption_width) {
  return {UiLayout::at({0, 1}, {caption_width, kStripHeight}, {x, 0}),
          UiLayout::at({0, 1}, {110, kStripHeight}, {x + caption_width, 0}),
          22,
          32,
          TextAnchor::middle_left,
          TextAnchor::middle_left};
}
// Landscape: captions over big values, in the side space left and right of the board (canvas
// 1280 x 720; the board takes the middle 380).
ItemPlace side_place(float side, float y) {
  const Vec2 anchor{side < 0 ? 0.0f : 1.0f, 0.5f};
  const float x = side < 0 ? 70.0f : -70.0f;
  return {UiLayout::at(anchor, {300, 40}, {x, y + 50}),
          UiLayout::at(anchor, {300, 80}, {x, y}),
          30,
          72,
          TextAnchor::middle_center,
          TextAnchor::middle_center};
}

void place(const Item& item, const ItemPlace& p) {
  for (auto [text, layout, size, align] :
       {std::tuple{item.caption, p.caption, p.caption_size, p.caption_align},
        std::tuple{item.value, p.value, p.value_size, p.value_align}}) {
    if (!text) continue;
    if (UiRect* r = text->rect()) r->layout = layout;
    text->font_size = size;
    text->alignment = align;
  }
}

Item item(SceneObject& canvas, const std::string& name, const std::string& caption) {
  Text& c = ui_build::label(canvas, name + "Caption", UiLayout::at({0, 1}, {100, 40}), caption, 22,
                            Color{0.75f, 0.8f, 0.95f, 1});
  Text& v = ui_build::label(canvas, name, UiLayout::at({0, 1}, {100, 40}), "", 32);
  v.bold = true;
  return {&c, &v};
}

}  // namespace

void build_display(World& w, BubbleManager& manager, SceneObject& next_label) {
  SceneObject& nav = w.create_object("Hubnav");
  nav.add_component<Hubnav>().back_key_to_hub = true;

  SceneObject& canvas = ui_build::canvas(w, "Canvas");
  const Ref<Image> strip =
      ui_build::panel(canvas, "DisplayStrip", UiLayout::at({0.5f, 1}, {720, kStripHeight}),
                      Color{0.05f, 0.06f, 0.1f, 0.78f})
          .get_component<Image>();
  const std::array<Ref<Image>, 2> sides = {
      ui_build::panel(canvas, "LeftPanel", UiLayout::at({0, 0.5f}, {320, 300}, {60, 30}),
                      Color{0.05f, 0.06f, 0.12f, 0.6f}, {.corner_radius = 24})
          .get_component<Image>(),
      ui_build::panel(canvas, "RightPanel", UiLayout::at({1, 0.5f}, {320, 300}, {-60, 30}),
                      Color{0.05f, 0.06f, 0.12f, 0.6f}, {.corner_radius = 24})
          .get_component<Image>()};
  const Item score = item(canvas, "ScoreValue", "SCORE");
  const Item level = item(canvas, "LevelValue", "LEVEL");
  const Item shots = item(canvas, "ShotsValue", "DROP IN");

  // The way back to the hub: the back key, or the small button in the bottom right corner,
  // beside the cannon, where it covers no bubble.
  ui_build::button(canvas, UiLayout::at({1, 0}, {150, 70}, {-30, 30}), "< Hub", nav, "Backtohub",
                   Color::rgb8(60, 70, 110));

  SceneObject& banner = ui_build::panel(
      canvas, "LevelBanner", UiLayout::at({0.5f, 0.5f}, {520, 170}, {0, 60}),
      Color{0.06f, 0.07f, 0.14f, 0.9f},
      {.corner_radius = 28, .border_width = 4, .border_color = Color::rgb8(255, 214, 90)});
  Text& banner_detail =
      ui_build::label(banner, "BannerDetail", UiLayout::at({0.5f, 0}, {480, 40}, {0, 18}), "", 30,
                      Color{0.85f, 0.88f, 1, 1});
  Text& banner_text =
      ui_build::label(banner, "BannerText", UiLayout::at({0.5f, 1}, {500, 100}, {0, -10}), "", 72,
                      Color::rgb8(255, 230, 140));
  banner_text.bold = true;
  banner.set_active(false);

  // The display's backings are not buttons: a touch on them aims like one on the board.
  for (const Ref<Image>& backing : {strip, sides[0], sides[1]})
    if (backing) backing->raycast_target = false;
  if (Image* backing = banner.get_component<Image>()) backing->raycast_target = false;

  auto& hud = canvas.add_component<BubbleHud>();
  hud.manager = &manager;
  hud.score = score.value;
  hud.level = level.value;
  hud.shots = shots.value;
  hud.banner = &banner;
  hud.bannerText = &banner_text;
  hud.bannerDetail = &banner_detail;
  hud.nextLabel = &next_label;

  CanvasFit& fit = canvas.add_component<CanvasFit>();
  fit.canvas = canvas.get_component<Canvas>();
  fit.on_turn = [fit_canvas = fit.canvas, strip, sides, score, level, shots](bool landscape) {
    if (fit_canvas)
      fit_canvas->reference_resolution = landscape ? Vec2{1280, 720} : Vec2{720, 1280};
    if (strip) strip->set_enabled(!landscape);
    for (const Ref<Image>& side : sides)
      if (side) side->set_enabled(landscape);
    if (shots.caption) shots.caption->text = landscape ? "CEILING DROPS IN" : "DROP IN";
    if (landscape) {
      place(score, side_place(-1, 70));
      place(level, side_place(-1, -70));
      place(shots, side_place(1, 0));
    } else {
      place(score, strip_place(16, 84));
      place(level, strip_place(270, 84));
      place(shots, strip_place(500, 110));
    }
  };
}

}  // namespace pa::bubbles
