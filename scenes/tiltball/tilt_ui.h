// The look the tilt-ball game's screens share: colours, pages with a title, medals drawn as
// medals and stars.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/ui/ui_builder.h"

namespace pa::tiltball {

inline constexpr Color kGold = Color::rgb8(255, 214, 80);
inline constexpr Color kSoft = Color::rgb8(214, 222, 240);
inline constexpr Color kPageSheet = Color::rgb8(16, 22, 40, 225);

/// A button of a tilt-ball screen, its caption at `font_size`.
Button& tilt_button(SceneObject& parent, UiLayout layout, std::string caption, SceneObject& target,
                    std::string_view operation, Color color, float font_size = 36);
/// A medal: a disc in its metal (`disc`, coloured by the scripts) on a ribbon, all under `mark`.
struct MedalBadge {
  SceneObject& mark;
  Image& disc;
};
MedalBadge medal_badge(SceneObject& parent, std::string name, UiLayout layout);
/// A star image of that colour.
Image& star(SceneObject& parent, std::string name, UiLayout layout, Color color);
/// A ring as the level draws it, for labels that count rings.
void ring_icon(SceneObject& parent, UiLayout layout);

}  // namespace pa::tiltball
