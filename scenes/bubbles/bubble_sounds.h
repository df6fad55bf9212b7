// The bubble scene's sound set, synthesised once per process.
#pragma once

#include "engine/audio/sound_clip.h"

namespace pa::bubbles {

struct BubbleSounds {
  ClipPtr launch, rebound, stick, destroyGroup, newRootSolo, hurry, lose, noh;
};

/// The clips, made on first use and shared afterwards.
const BubbleSounds& bubble_sounds();

}  // namespace pa::bubbles
