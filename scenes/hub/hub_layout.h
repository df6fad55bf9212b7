// Where the hub's pieces sit: cards in a column on portrait screens (taller on a tall phone), in a
// row on landscape ones.
#pragma once

#include <array>

#include "engine/scene/handle.h"
#include "engine/scene/script.h"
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

/// Lays the hub out for a landscape or a portrait screen `units` canvas units large, the
/// canvas's reference included; a portrait screen taller than the reference gets taller cards.
void lay_out(const HubPieces& pieces, bool landscape, Vec2 units);

/// Keeps the hub's canvas fitted to the screen and lays the hub out afresh whenever the screen
/// turns or changes its shape.
class HubFit : public Script {
 public:
  HubPieces pieces;

  void on_enable() override {
    laid_out_ = false;
    every_frame();
  }
  void every_frame() override;

 private:
  bool laid_out_ = false, landscape_ = false;
  Vec2 units_{};
};

}  // namespace pa::hub
