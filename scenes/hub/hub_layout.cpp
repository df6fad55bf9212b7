#include "scenes/hub/hub_layout.h"

#include "engine/scene/scene_object.h"

namespace pa::hub {
namespace {

/// One orientation's measures, in canvas units of its reference resolution.
struct Measures {
  Vec2 reference;
  float title_y, subtitle_y;
  Vec2 card;
  /// Offset of the first card from the middle of the screen, and from one card to the next.
  Vec2 first, step;
  float card_title_size;
};

constexpr Measures kPortrait{.reference = {720, 1280},
                             .title_y = -120,
                             .subtitle_y = -240,
                             .card = {620, 250},
                             .first = {0, 210},
                             .step = {0, -290},
                             .card_title_size = 64};
constexpr Measures kLandscape{.reference = {1280, 720},
                              .title_y = -40,
                              .subtitle_y = -160,
                              .card = {370, 330},
                              .first = {-405, -50},
                              .step = {405, 0},
                              .card_title_size = 56};

constexpr float kInset = 30;  // card text from the card's left, top and bottom edges

UiRect* rect_of(const Ref<Text>& text) {
  return text ? text->object().get_component<UiRect>() : nullptr;
}

void lay_out_card(const CardPieces& card, const Measures& m, int index) {
  if (!card.face) return;
  const float i = static_cast<float>(index);
  card.face->layout = UiLayout::at({0.5f, 0.5f}, m.card, m.first + m.step * i);
  const float text_width = m.card.x - 2 * kInset;
  if (UiRect* r = rect_of(card.title)) {
    r->layout = UiLayout::at({0, 1}, {text_width, 90}, {kInset, -25});
    card.title->font_size = m.card_title_size;
  }
  // The blurb fills what the title leaves, so long lines wrap inside the card.
  if (UiRect* r = rect_of(card.blurb)) {
    r->layout = UiLayout::at({0, 0}, {text_width, m.card.y - 140}, {kInset, 20});
  }
}

}  // namespace

void lay_out(const HubPieces& pieces, bool landscape) {
  const Measures& m = landscape ? kLandscape : kPortrait;
  if (pieces.canvas) pieces.canvas->reference_resolution = m.reference;
  if (pieces.title) pieces.title->layout.anchored_position = {0, m.title_y};
  if (pieces.subtitle) pieces.subtitle->layout.anchored_position = {0, m.subtitle_y};
  for (int i = 0; i < kCards; ++i) lay_out_card(pieces.cards[static_cast<size_t>(i)], m, i);
}

}  // namespace pa::hub
