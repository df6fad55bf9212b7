// The runner menus' sounds, synthesised once per process.
#pragma once

#include "engine/audio/sound_clip.h"

namespace pa::runner {

struct MenuSounds {
  ClipPtr menumusic;  ///< a seamless loop under the home menu
  ClipPtr homechime;  ///< coming back to the home menu
  ClipPtr buy;        ///< a store purchase
};
const MenuSounds& menu_sounds();

}  // namespace pa::runner
