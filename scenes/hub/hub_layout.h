// Where the hub's pieces sit: cards in a column on portrait screens, in a row on landscape ones.
#pragma once

#include <array>

#include "engine/scene/handle.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"
#include "engine/ui/ui_rect.h"

namespace pa::hub {

constexpr int kCards = 3;

/// The pieces of a game card that move when the screen turns.
struct CardPieces {
  Ref<UiRect> face;
  Ref<UiRect> picture;
  Ref<Text> title;
  Ref<Text> blurb;
};

/// Every piece of the hub that moves when the screen turns.
struct HubPieces {
  Ref<Canvas> canvas;
  Ref<UiRect> title;
  Ref<UiRect> subtitle;
  Ref<UiRect> hint;
  Ref<UiRect> glow;
  std::array<CardPieces, kCards> cards;
};

/// Lays the hub out for a landscape or a portrait screen, the canvas's reference included.
void lay_out(const HubPieces& pieces, bool landscape);

}  // namespace pa::hub
