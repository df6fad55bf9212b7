// The show / hide steps of menu panels and the player's sound switches, shared by the runner's
// menus and pause controllers and by the tilt-ball game's run manager and menus.
#pragma once

#include <string_view>

#include "engine/scene/handle.h"

namespace pa {

class SceneObject;

/// Makes a panel active; a missing reference is skipped.
void show(const Ref<SceneObject>& panel);
/// Makes a panel inactive; a missing reference is skipped.
void hide(const Ref<SceneObject>& panel);
/// Enables or disables the first sound source of `player`; enabling also starts its clip.
void set_player_sound(const Ref<SceneObject>& player, bool on);
/// Sends a message without argument when the target exists.
void send_to(const Ref<SceneObject>& target, std::string_view message);

}  // namespace pa
