// A bare world with the sound service, constant-level clips and frame stepping at 60 Hz.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/audio/master_volume.h"
#include "engine/audio/sound_source.h"
#include "engine/scene/world.h"

namespace pa::test {

inline constexpr float kFrame = 1.0f / 60.0f;
/// Mixed frames per 60 Hz frame.
inline constexpr int kFramesPerFrame = kSampleRate / 60;

/// A clip holding `value` throughout, so the mix's peak reads its gain directly.
inline ClipPtr constant_clip(std::string name, float seconds, float value) {
  return make_clip(std::move(name),
                   std::vector<float>(static_cast<size_t>(seconds * kSampleRate + 0.5f), value));
}

class AudioTest : public ::testing::Test {
 protected:
  void TearDown() override { set_master_volume(1); }

  void frames(int n) {
    for (int i = 0; i < n; ++i) world.frame(kFrame);
  }
  float peak() const { return audio().meter().peak; }
  SoundSource& source(ClipPtr clip, bool loop = false, std::string name = "speaker") {
    auto& s = world.create_object(std::move(name)).add_component<SoundSource>();
    s.set_clip(std::move(clip));
    s.set_loop(loop);
    return s;
  }

  World world;
};

}  // namespace pa::test
