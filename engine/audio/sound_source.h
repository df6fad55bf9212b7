// A sound source plays one main clip (optionally looping) and any number of one-shot clips
// over it, in 2D or placed in the world with distance roll-off and Doppler shift.
#pragma once

#include <cstdint>

#include "engine/audio/mixer.h"
#include "engine/audio/sound_clip.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace pa {

class AudioSystem;

class SoundSource : public Component {
 public:
  /// The main clip. Changing it stops the main clip if it was playing another one.
  const ClipPtr& clip() const { return clip_; }
  void set_clip(ClipPtr clip);
  /// 0..1 (clamped); applies to the main clip and every one-shot.
  float volume() const { return volume_; }
  void set_volume(float volume);
  /// Looping applies at once to a main clip already playing.
  bool loop() const { return loop_; }
  void set_loop(bool loop);
  /// Playback speed of everything the source plays, 0..3 (clamped).
  float pitch() const { return pitch_; }
  void set_pitch(float pitch);
  /// Starts the main clip whenever the source becomes active (enabled on an active object);
  /// set it while the scene or template is built, before the source first becomes active.
  bool play_on_awake() const { return play_on_awake_; }
  void set_play_on_awake(bool on) { play_on_awake_ = on; }

  /// Spatial sources are heard from the active listener with roll-off, balance and Doppler;
  /// others play at full gain in both channels.
  bool spatial() const { return spatial_; }
  /// See spatial().
  void set_spatial(bool on) { spatial_ = on; }
  /// Within this distance a spatial source plays at full gain (default 1).
  float min_distance() const { return min_distance_; }
  /// Beyond this distance the roll-off stops falling (default 500).
  float max_distance() const { return max_distance_; }
  /// Roll-off distances (see rolloff_gain); min > 0 and max >= min are enforced with a log line.
  void set_distances(float min_distance, float max_distance);
  /// Strength of the Doppler shift, 0..5 (0 = none).
  float doppler_level() const { return doppler_level_; }
  void set_doppler_level(float level);

  /// Starts the main clip from its beginning (also when paused: use unpause to resume).
  /// No effect, with a log line, without a clip or while the source is inactive.
  void play();
  /// Stops the main clip and every one-shot: the source falls silent.
  void stop();
  /// Holds the main clip and the one-shots where they are; one-shots started while paused
  /// wait too. play() and unpause() release the hold.
  void pause();
  /// Resumes what pause() held, from where it was.
  void unpause();
  /// The main clip is playing (started, not ended, stopped or paused).
  bool is_playing() const;
  /// pause() was called and not yet released.
  bool is_paused() const { return paused_; }
  /// Plays `clip` once over whatever plays, at volume × volume_scale; it does not touch the
  /// main clip and plays to its end unless the source is stopped, disabled or destroyed.
  void play_one_shot(const ClipPtr& clip, float volume_scale = 1);
  /// Seconds into the main clip (0 when it is not playing).
  float playback_position() const;
  /// Live one-shots of this source.
  int one_shot_count() const;

  /// Shows clip name, playing, volume and loop.
  void inspect(Inspector& in) const override;

 protected:
  void on_attach() override;
  void on_detach() override;
  void on_activation_changed(bool now_active) override;

 private:
  friend class AudioSystem;
  friend SoundSource* play_clip_at_point(const ClipPtr& clip, Vec3 position, float volume);
  bool can_play(const ClipPtr& clip, const char* what);

  AudioSystem* system_ = nullptr;
  uint32_t owner_ = 0;
  VoiceId main_voice_;
  ClipPtr clip_;
  float volume_ = 1;
  float pitch_ = 1;
  float min_distance_ = 1;
  float max_distance_ = 500;
  float doppler_level_ = 1;
  bool loop_ = false;
  bool play_on_awake_ = false;
  bool spatial_ = false;
  bool paused_ = false;
  bool warned_ = false;            ///< one log line per source for bad play calls
  bool remove_when_done_ = false;  ///< the temporary object of play_clip_at_point
  bool has_last_position_ = false;
  Vec3 last_position_{};  ///< world position at the last mix, for the Doppler velocity
};

}  // namespace pa
