// The sound service: keeps the sources and listeners of the world, mixes every frame on real
// (unscaled) time and hands the mix to the process-wide output.
#pragma once

#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/audio/mixer.h"
#include "engine/audio/sound_clip.h"
#include "engine/core/math.h"
#include "engine/scene/service.h"

namespace pa {

class SoundSource;
class AudioListener;
class SceneObject;

class AudioSystem : public Service {
 public:
  static constexpr ServiceOrder kOrder = ServiceOrder::audio;
  /// Longest block mixed at once; longer frames are mixed in several blocks.
  static constexpr int kBlockFrames = 16384;

  AudioSystem();

  Mixer& mixer() { return mixer_; }
  const Mixer& mixer() const { return mixer_; }
  /// Peak and RMS of the last mixed block.
  const LevelMeter& meter() const { return mixer_.meter(); }
  /// The listener that counts (first active one), or nullptr.
  AudioListener* active_listener() const;
  /// Without an output (headless runs) sounds still play on, end and free their objects in
  /// step with time, but nothing is mixed and the meter stays at rest.
  void set_output_enabled(bool enabled) { output_enabled_ = enabled; }

  /// Mixes `unscaled_dt` seconds of sound (a time scale of 0 does not stop sounds), queues it
  /// for the device and removes finished temporary sound objects.
  void on_frame(float scaled_dt, float unscaled_dt) override;

 private:
  friend class SoundSource;
  friend class AudioListener;
  uint32_t add_source(SoundSource& s);
  void remove_source(SoundSource& s);
  void add_listener(AudioListener& l);
  void remove_listener(AudioListener& l);
  void update_params(float dt);
  void remove_finished_temporaries();

  Mixer mixer_;
  std::vector<SoundSource*> sources_;
  std::vector<AudioListener*> listeners_;
  std::vector<float> block_;
  double frame_carry_ = 0;
  const AudioListener* last_listener_ = nullptr;  ///< the listener of the last mix
  Vec3 last_listener_position_{};
  bool warned_no_listener_ = false;
  bool output_enabled_ = true;
};

/// The world's sound service.
AudioSystem& audio();

/// Plays `clip` once at a world position on a temporary object ("One shot audio") carrying a
/// spatial source; the object removes itself when the clip has played (on real time).
/// Returns the source, or nullptr (with a log line) for a missing clip.
SoundSource* play_clip_at_point(const ClipPtr& clip, Vec3 position, float volume = 1);

}  // namespace pa
