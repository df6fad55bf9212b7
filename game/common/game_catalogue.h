// The app's games as the hub and the house advertisements present them: one entry per game,
// read by both, so a title, a line or a colour is written once.
#pragma once

#include <string_view>

#include "engine/ads/house_ads.h"
#include "engine/core/math.h"
#include "game/common/vocabulary.h"

namespace pa {

struct GameEntry {
  std::string_view title;
  std::string_view scene;      ///< where the game is played: its advertisement skips it there
  std::string_view opener;     ///< the Hubnav operation that opens the game
  std::string_view card_line;  ///< the hub card's one line
  std::string_view pitch;      ///< the house advertisement's longer pitch
  Color color;
  bool ready = true;  ///< playable: its hub card can be pressed
};

/// In the hub's order.
inline constexpr GameEntry kGameCatalogue[] = {
    {.title = "Runner",
     .scene = scene::varnak1,
     .opener = "Playrunner",
     .card_line = "Ride, steer by tilting, swipe to punch and kick.",
     .pitch = "Ride the endless road. Punch and kick the riders beside you, dodge the hammers "
              "and grab every coin.",
     .color = Color::rgb8(232, 120, 40)},
    {.title = "Tilt-ball",
     .scene = scene::tiltlevels,
     .opener = "Playtiltball",
     .card_line = "Roll through rings to the gate, for three stars.",
     .pitch = "Roll the ball through rings, gates and checkpoints, 24 levels in three lands, "
              "for three stars and a gold medal.",
     .color = Color::rgb8(110, 90, 150)},
    {.title = "Bubbles",
     .scene = scene::bubbles,
     .opener = "Playbubbles",
     .card_line = "Aim, bounce and burst three of a colour.",
     .pitch = "Aim the cannon, bounce off the walls and burst three of a colour before the "
              "ceiling comes down.",
     .color = Color::rgb8(30, 160, 180)},
};

/// The playable games as house advertisement cards.
inline HouseCards house_cards() {
  HouseCards cards;
  for (const GameEntry& game : kGameCatalogue) {
    if (!game.ready) continue;
    cards.push_back({.scene = std::string(game.scene),
                     .title = std::string(game.title),
                     .blurb = std::string(game.pitch),
                     .color = game.color});
  }
  return cards;
}

}  // namespace pa
