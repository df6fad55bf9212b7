// The mixer: a fixed pool of voices, each playing one clip, summed into interleaved stereo.
// Runs on the main thread; it allocates only when constructed or when owners are added.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/sound_clip.h"

namespace pa {

/// A voice slot with its generation; a default VoiceId names no voice.
struct VoiceId {
  uint32_t index = 0;
  uint32_t generation = 0;
  explicit operator bool() const { return generation != 0; }
  bool operator==(const VoiceId&) const = default;
};

/// What the owner of some voices (a sound source) sets every frame before mixing.
struct OwnerParams {
  float gain_left = 1;   ///< volume × roll-off × balance, left channel
  float gain_right = 1;  ///< same, right channel
  float rate = 1;        ///< playback speed: pitch × Doppler
};

/// Peak and RMS of the last mixed block over both channels, after the master volume.
struct LevelMeter {
  float peak = 0;
  float rms = 0;
};

class Mixer {
 public:
  static constexpr int kMaxVoices = 64;
  /// Gain changes glide over this many frames, so volume moves do not click.
  static constexpr int kRampFrames = 256;

  Mixer();

  /// A new owner id with default params; its voices share its params.
  uint32_t add_owner();
  /// Stops the owner's voices and frees its id.
  void remove_owner(uint32_t owner);
  void set_owner_params(uint32_t owner, const OwnerParams& params);

  /// Starts `clip` from its beginning for `owner`, its gain scaled by `scale`. Returns no voice
  /// (and logs) when every voice is busy; an empty clip finishes at once.
  VoiceId start(const ClipPtr& clip, uint32_t owner, bool loop, float scale = 1);
  void stop(VoiceId voice);
  /// Stops every voice of the owner.
  void stop_owner(uint32_t owner);
  /// Pauses or resumes every voice of the owner.
  void pause_owner(uint32_t owner, bool paused);
  void set_paused(VoiceId voice, bool paused);
  void set_loop(VoiceId voice, bool loop);
  /// True while the voice has not ended or been stopped (paused voices are alive).
  bool alive(VoiceId voice) const;
  bool paused(VoiceId voice) const;
  /// Playback position in seconds of the clip (0 for no voice).
  float position(VoiceId voice) const;
  /// Live voices of the owner, playing or paused.
  int owner_voice_count(uint32_t owner) const;
  int live_voice_count() const;

  /// Mixes `frames` frames into `interleaved` (2 × frames floats), advancing every voice,
  /// then applies the master volume and measures the block.
  void mix(float* interleaved, int frames);
  const LevelMeter& meter() const { return meter_; }
  /// Moves every voice on by `frames` frames exactly as mix() would, without producing sound
  /// (for runs whose output goes nowhere); the meter stays as it was.
  void advance(int frames);

 private:
  struct Voice {
    ClipPtr clip;
    double position = 0;  ///< in frames, fractional when the rate is not 1
    uint32_t owner = 0;
    uint32_t generation = 0;
    float scale = 1;
    float gain_left = 0, gain_right = 0;  ///< gains reached at the end of the last block
    bool live = false, loop = false, paused = false, fresh = true;
  };
  Voice* find(VoiceId id);
  const Voice* find(VoiceId id) const;
  void release(Voice& v);
  void render(Voice& v, const OwnerParams& p, float* out, int frames);
  void skip(Voice& v, const OwnerParams& p, int frames);

  std::vector<Voice> voices_;
  std::vector<OwnerParams> owners_;
  std::vector<bool> owner_used_;
  std::vector<uint32_t> free_owners_;
  float master_gain_ = -1;  ///< master gain reached at the end of the last block; -1 = none yet
  bool warned_full_ = false;
  LevelMeter meter_;
};

}  // namespace pa
