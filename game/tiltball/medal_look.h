// How a medal of the level profile is drawn: its metal's colour and its name as the player reads
// it. The level select screen and the finish card show medals alike.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "game/common/vocabulary.h"

namespace pa {

/// The metal's colour; a soft grey for no medal (or a name the profile should not hold).
inline Color medal_colour(std::string_view medal) {
  if (medal == profile::gold) return Color::rgb8(255, 204, 60);
  if (medal == profile::silver) return Color::rgb8(200, 210, 226);
  if (medal == profile::bronze) return Color::rgb8(210, 130, 70);
  return Color::rgb8(120, 126, 150);
}

/// "GOLD", "SILVER", "BRONZE"; empty for no medal.
inline std::string medal_caption(std::string_view medal) {
  if (medal != profile::gold && medal != profile::silver && medal != profile::bronze) return {};
  std::string caption(medal);
  for (char& c : caption) c = static_cast<char>(c - 'a' + 'A');
  return caption;
}

}  // namespace pa
