#include "scenes/hub/hub_layout.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "scenes/common/card_pictures.h"

namespace pa::hub {
namespace {

/// One orientation's measures, in canvas units of its reference resolution.
struct Measures {
  Vec2 reference;
  float title_y, subtitle_y, hint_y;
  /// The glow behind the title: its size and its top's offset from the screen's top.
  Vec2 glow;
  float glow_y;
  Vec2 card;
  /// Offset of the first card from the middle of the screen, and from one card to the next.
  Vec2 first, step;
  float card_title_size, blurb_size;
  /// The picture beside the card's text (portrait) or above it (landscape).
  bool picture_above;
  Vec2 picture;
};

constexpr Measures kPortrait{.reference = {720, 1280},
                             .title_y = -120,
                             .subtitle_y = -240,
                             .hint_y = 50,
                             .glow = {680, 560},
                             .glow_y = -30,
                             .card = {620, 250},
                             .first = {0, 210},
                             .step = {0, -290},
                             .card_title_size = 56,
                             .blurb_size = 28,
                             .picture_above = false,
                             .picture = {240, 150}};
constexpr Measures kLandscape{.reference = {1280, 720},
                              .title_y = -20,
                              .subtitle_y = -140,
                              .hint_y = 20,
                              .glow = {1200, 520},
                              .glow_y = -20,
                              .card = {370, 410},
                              .first = {-405, -62},
                              .step = {405, 0},
                              .card_title_size = 52,
                              .blurb_size = 28,
                              .picture_above = true,
                              .picture = {330, 190}};

/// The portrait measures for a screen `extra` units taller than the reference: the cards take
/// the height (and a little more width), their pictures and texts grow with them, the title
/// comes down a little and the gaps open, so a tall phone shows no empty bands.
Measures tall_portrait(float extra) {
  Measures m = kPortrait;
  constexpr float kTallest = 320;  // extra height of a 9:20 phone; beyond it only gaps grow
  constexpr float kBandTop = 305, kBandBottom = 145;  // the cards' band, from the screen's edges
  const float grow = std::min(extra, kTallest);
  const float lower = grow * 0.15f;
  m.title_y -= lower;
  m.subtitle_y -= lower;
  m.glow_y -= lower;
  const float band = m.reference.y + extra - kBandTop - lower - kBandBottom;
  m.card = {620 + grow / kTallest * 40, 250 + grow * 0.25f};
  const float gap = (band - 3 * m.card.y) / 2;
  m.step = {0, -(m.card.y + gap)};
  m.first = {0, (kBandBottom - kBandTop - lower) / 2 + m.card.y + gap};
  m.picture.y = 150 + (m.card.y - 250) * 0.4f;
  m.picture.x = m.picture.y * kPictureAspect;
  m.card_title_size = 56 + grow * 0.02f;
  m.blurb_size = 28 + grow * 0.0125f;
  return m;
}

constexpr float kInset = 30;  // card text from the card's left, top and bottom edges
constexpr float kPictureInset = 20;
constexpr float kTitleHeight = 80;

UiRect* rect_of(const Ref<Text>& text) {
  return text ? text->object().get_component<UiRect>() : nullptr;
}

void lay_out_card(const CardPieces& card, const Measures& m, int index) {
  if (!card.face) return;
  const float i = static_cast<float>(index);
  card.face->layout = UiLayout::at({0.5f, 0.5f}, m.card, m.first + m.step * i);
  if (card.picture) {
    card.picture->layout = m.picture_above
                               ? UiLayout::at({0.5f, 1}, m.picture, {0, -kPictureInset})
                               : UiLayout::at({1, 0.5f}, m.picture, {-kPictureInset, 0});
  }
  // The text takes the card's width beside the picture, or all of it under the picture.
  const float text_width =
      m.picture_above ? m.card.x - 2 * kInset : m.card.x - kInset - m.picture.x - 2 * kPictureInset;
  // Beside the picture, the title and three lines of blurb stand in the card's middle.
  const float title_top = m.picture_above
                              ? m.picture.y + kPictureInset + 10
                              : std::max(25.0f, (m.card.y - kTitleHeight - 3 * m.blurb_size) / 2);
  if (UiRect* r = rect_of(card.title)) {
    r->layout = UiLayout::at({0, 1}, {text_width, kTitleHeight}, {kInset, -title_top});
    card.title->font_size = m.card_title_size;
  }
  if (card.blurb) card.blurb->font_size = m.blurb_size;
  // The blurb fills what the title leaves, so long lines wrap inside the card.
  if (UiRect* r = rect_of(card.blurb)) {
    const float height = m.card.y - title_top - kTitleHeight - 20;
    r->layout = UiLayout::at({0, 0}, {text_width, height}, {kInset, 20});
  }
}

}  // namespace

void lay_out(const HubPieces& pieces, bool landscape, Vec2 units) {
  const Measures m = landscape ? kLandscape : tall_portrait(std::max(0.0f, units.y - 1280));
  if (pieces.canvas) pieces.canvas->reference_resolution = m.reference;
  if (pieces.title) pieces.title->layout.anchored_position = {0, m.title_y};
  if (pieces.subtitle) pieces.subtitle->layout.anchored_position = {0, m.subtitle_y};
  if (pieces.hint) pieces.hint->layout.anchored_position = {0, m.hint_y};
  if (pieces.glow) pieces.glow->layout = UiLayout::at({0.5f, 1}, m.glow, {0, m.glow_y});
  for (int i = 0; i < kCards; ++i) lay_out_card(pieces.cards[static_cast<size_t>(i)], m, i);
}

}  // namespace pa::hub

namespace pa::hub {

void HubFit::every_frame() {
  Canvas* canvas = pieces.canvas.get();
  if (!canvas) return;
  const Screen& screen = world().screen();
  const bool landscape = screen.width > screen.height;
  canvas->reference_resolution = landscape ? kLandscape.reference : kPortrait.reference;
  fit_to_screen(*canvas, screen);
  const float scale = canvas->scale_factor();
  if (scale <= 0) return;
  const Vec2 units{static_cast<float>(screen.width) / scale,
                   static_cast<float>(screen.height) / scale};
  if (laid_out_ && landscape == landscape_ && units == units_) return;
  laid_out_ = true, landscape_ = landscape, units_ = units;
  lay_out(pieces, landscape, units);
}

}  // namespace pa::hub
