// The runner menus' sounds, synthesised once per process.
#pragma once

#include "engine/audio/sound_clip.h"

namespace pa::varnak1 {

struct ShellSounds {
  ClipPtr menumusic;  ///< a seamless loop under the home menu
  ClipPtr homechime;  ///< coming back to the home menu
  ClipPtr buy;        ///< a store purchase
};
const ShellSounds& menu_sounds();

}  // namespace pa::varnak1
