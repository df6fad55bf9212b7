/*
 * Turns the calls on one source into mixer calls and keeps the little state needed to find its
 * voices again. Attaching obtains the audio system and an owner id; system_ is null outside that
 * span, so uses of the mixer depend on a check of it. The main clip is tracked by its own voice
 * id, while the ids of one-shots are not kept, so pause() and stop() act on the whole owner. The
 * paused_ flag mirrors the hold on the owner and also decides how later one-shots start.
 */
#include "engine/audio/sound_source.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/scene/inspector.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace pa {
namespace {

// std::clamp lets NaN through because comparisons with it are false, so the setters test here
// first and keep the old value on failure.
bool usable(float value, const char* what, const SoundSource& s) {
  if (std::isfinite(value)) return true;
  log::warning("audio", std::string(what) + " of the sound source on \"" + s.object().path() +
                            "\" is not a number; kept as it was");
  return false;
}

}  // namespace

void SoundSource::on_attach() {
  system_ = &world().ensure_service<AudioSystem>();
  owner_ = system_->add_source(*this);
}

void SoundSource::on_detach() {
  if (system_) system_->remove_source(*this);
  system_ = nullptr;
  main_voice_ = {};
}

void SoundSource::on_activation_changed(bool now_active) {
  if (!now_active) {
    // stop() also clears paused_, so a source disabled while paused does not come back with the
    // hold still set.
    stop();
  } else if (play_on_awake_ && clip_) {
    play();
  }
}

void SoundSource::set_clip(ClipPtr clip) {
  // Setting the same clip again returns early and leaves it playing; a different one stops the
  // main voice but not the one-shots.
  if (clip == clip_) return;
  if (system_) system_->mixer().stop(main_voice_);
  main_voice_ = {};
  clip_ = std::move(clip);
}

void SoundSource::set_volume(float volume) {
  if (usable(volume, "volume", *this)) volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void SoundSource::set_loop(bool loop) {
  loop_ = loop;
  if (system_) system_->mixer().set_loop(main_voice_, loop);
}

void SoundSource::set_pitch(float pitch) {
  if (usable(pitch, "pitch", *this)) pitch_ = std::clamp(pitch, 0.0f, 3.0f);
}

// The minimum is repaired first because the maximum is then compared with the repaired value. From
// the defaults, (0, 0.5) keeps 1 as the minimum and raises the maximum to 1; a non-finite argument
// leaves both fields unchanged.
void SoundSource::set_distances(float min_distance, float max_distance) {
  if (!usable(min_distance, "min distance", *this) || !usable(max_distance, "max distance", *this))
    return;
  if (min_distance <= 0) {
    log::warning("audio", "min distance " + std::to_string(min_distance) + " on \"" +
                              object().path() + "\" must be above 0; kept " +
                              std::to_string(min_distance_));
    min_distance = min_distance_;
  }
  if (max_distance < min_distance) {
    log::warning("audio", "max distance " + std::to_string(max_distance) + " on \"" +
                              object().path() + "\" is below the min distance; raised to it");
    max_distance = min_distance;
  }
  min_distance_ = min_distance;
  max_distance_ = max_distance;
}

void SoundSource::set_doppler_level(float level) {
  if (usable(level, "Doppler level", *this)) doppler_level_ = std::clamp(level, 0.0f, 5.0f);
}

bool SoundSource::can_play(const ClipPtr& clip, const char* what) {
  const char* problem = !system_                ? "is detached"
                        : !active_and_enabled() ? "is disabled or on an inactive object"
                        : !clip                 ? "has no clip to play"
                                                : nullptr;
  if (!problem) return true;
  if (!warned_) {
    log::warning("audio", std::string(what) + ": the sound source on \"" + object().path() + "\" " +
                              problem + "; nothing played");
    warned_ = true;
  }
  return false;
}

void SoundSource::play() {
  if (!can_play(clip_, "play")) return;
  Mixer& m = system_->mixer();
  m.stop(main_voice_);
  main_voice_ = m.start(clip_, owner_, loop_);
  // Starting the main clip releases the hold on the whole owner, so one-shots held by pause()
  // resume too.
  if (paused_) m.pause_owner(owner_, false);
  paused_ = false;
}

void SoundSource::stop() {
  if (system_) system_->mixer().stop_owner(owner_);
  main_voice_ = {};
  paused_ = false;
}

void SoundSource::pause() {
  if (!system_) return;
  system_->mixer().pause_owner(owner_, true);
  paused_ = true;
}

void SoundSource::unpause() {
  if (!system_) return;
  system_->mixer().pause_owner(owner_, false);
  paused_ = false;
}

bool SoundSource::is_playing() const {
  return system_ && !paused_ && system_->mixer().alive(main_voice_);
}

void SoundSource::play_one_shot(const ClipPtr& clip, float volume_scale) {
  if (!can_play(clip, "play_one_shot")) return;
  if (!std::isfinite(volume_scale)) volume_scale = 1;
  Mixer& m = system_->mixer();
  VoiceId v = m.start(clip, owner_, false, volume_scale);
  // The pause_owner call that set paused_ came before this voice existed, so the new voice is held
  // individually.
  if (paused_) m.set_paused(v, true);
}

float SoundSource::playback_position() const {
  return system_ ? system_->mixer().position(main_voice_) : 0.0f;
}

int SoundSource::one_shot_count() const {
  if (!system_) return 0;
  const Mixer& m = system_->mixer();
  // The owner's voices include the main one: 3 voices with the main clip alive means 2 one-shots.
  return m.owner_voice_count(owner_) - (m.alive(main_voice_) ? 1 : 0);
}

void SoundSource::inspect(Inspector& in) const {
  in.field("clip", clip_ ? std::string_view(clip_->name()) : std::string_view());
  in.field("playing", is_playing());
  in.field("volume", volume_);
  in.field("loop", loop_);
}

}  // namespace pa
