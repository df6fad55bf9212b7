// Names of the animation clips the runner's scripts play; the scene's content carries clips of
// exactly these names (some contain a space before the underscore).
#pragma once

#include <string_view>

namespace pa::clip {

// Character model.
inline constexpr std::string_view varnakidle1 = "varnakidle1";
inline constexpr std::string_view varnakcrouch = "varnakcrouch";
// Horse and its neck.
inline constexpr std::string_view horse_galloping = "horse_galloping";
inline constexpr std::string_view horse_jump = "horse_jump";
inline constexpr std::string_view horse_death = "horse_death";
inline constexpr std::string_view neck_rotate = "neck rotate";
// Collision objects that follow the neck and the body.
inline constexpr std::string_view nechcolanim = "nechcolanim";
inline constexpr std::string_view bodycolanim = "bodycolanim";
// Mount.
inline constexpr std::string_view bike_wheele = "bike _wheele";
// Rider (the hero's and the bike enemies').
inline constexpr std::string_view right_punch = "right _punch";
inline constexpr std::string_view left_punch = "left _punch";
inline constexpr std::string_view right_kick = "right _kick";
inline constexpr std::string_view left_kick = "left _kick";
inline constexpr std::string_view head_down = "head_down";
inline constexpr std::string_view bike_idle1 = "bike _idle1";
inline constexpr std::string_view left_hit = "left _hit";
inline constexpr std::string_view right_hit = "right _hit";
// Hero root.
inline constexpr std::string_view player_go_up = "player go up";
// Melee enemy.
inline constexpr std::string_view run = "run";
inline constexpr std::string_view attack1 = "attack1";
inline constexpr std::string_view die2 = "die2";
// Bike enemy's hand: its length is the strike's wind-up.
inline constexpr std::string_view smhand1 = "smhand1";
// Hammer monster's hammer.
inline constexpr std::string_view snowmanattack1 = "snowmanattack1";

}  // namespace pa::clip
