/*
 * Builds clips whose samples are all finite, checking them once so the mixer need not.
 */
#include "engine/audio/sound_clip.h"

#include <cmath>

#include "engine/core/log.h"

namespace pa {

SoundClip::SoundClip(std::string name, std::vector<float> samples)
    : name_(std::move(name)), samples_(std::move(samples)) {
  int bad = 0;
  for (float& s : samples_) {
    if (!std::isfinite(s)) {
      // A NaN left here would turn each mixed sample it is added to into NaN, drowning the other
      // voices.
      s = 0;
      ++bad;
    }
  }
  if (bad > 0) {
    log::warning("audio", "clip \"" + name_ + "\": " + std::to_string(bad) +
                              " non-finite samples replaced by silence");
  }
}

ClipPtr make_clip(std::string name, std::vector<float> samples) {
  return std::make_shared<const SoundClip>(std::move(name), std::move(samples));
}

}  // namespace pa
