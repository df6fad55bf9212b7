/*
 * Drives sound once per frame from on_frame. Positions first become gains and rates for each
 * source, then the mixer renders or just advances the frames due, and finished one-shot objects
 * are removed last, so a voice that ended in this frame is already seen as gone. Sources and
 * listeners are held as raw pointers, so each must be unregistered before it dies.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_listener.h"
#include "engine/audio/sound_source.h"
#include "engine/audio/spatial.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace pa {
namespace {

// Velocity from two positions a frame apart; a jump faster than sound is a teleport (a pooled
// object moved ahead, a respawn) and must not howl, so it counts as standing still.
Vec3 velocity(Vec3 from, Vec3 to, float dt) {
  if (dt <= 0) return {};
  Vec3 v = (to - from) / dt;
  return v.length() > kSpeedOfSound ? Vec3{} : v;
}

}  // namespace

AudioSystem::AudioSystem() : block_(2 * kBlockFrames, 0.0f) {
  sources_.reserve(256);
  listeners_.reserve(8);
}

uint32_t AudioSystem::add_source(SoundSource& s) {
  sources_.push_back(&s);
  return mixer_.add_owner();
}

void AudioSystem::remove_source(SoundSource& s) {
  mixer_.remove_owner(s.owner_);
  std::erase(sources_, &s);
}

void AudioSystem::add_listener(AudioListener& l) { listeners_.push_back(&l); }

void AudioSystem::remove_listener(AudioListener& l) { std::erase(listeners_, &l); }

AudioListener* AudioSystem::active_listener() const {
  for (AudioListener* l : listeners_) {
    if (l->active_and_enabled()) return l;
  }
  return nullptr;
}

void AudioSystem::update_params(float dt) {
  const AudioListener* listener = active_listener();
  // Without an active listener the ear rests at the origin with the default right direction.
  Vec3 ear{}, ear_right = Vec3::right(), ear_velocity{};
  if (listener) {
    ear = listener->placement().position();
    ear_right = listener->placement().right();
    // A hand-over to another listener is a jump, not a movement.
    if (listener == last_listener_) ear_velocity = velocity(last_listener_position_, ear, dt);
    last_listener_position_ = ear;
  }
  last_listener_ = listener;

  for (SoundSource* s : sources_) {
    // Forgetting the position here means a source that is enabled or made spatial again starts at
    // rest, instead of getting a Doppler shift from the distance it moved meanwhile.
    if (!s->active_and_enabled() || !s->spatial_) s->has_last_position_ = false;
    // An inactive source keeps the params it last had in the mixer.
    if (!s->active_and_enabled()) continue;
    OwnerParams p{s->volume_, s->volume_, s->pitch_};
    if (s->spatial_) {
      if (!listener && !warned_no_listener_) {
        log::warning("audio", "no active audio listener; spatial sounds are heard from the origin");
        warned_no_listener_ = true;
      }
      const Vec3 at = s->placement().position();
      const Vec3 offset = at - ear;
      const float gain =
          s->volume_ * rolloff_gain(offset.length(), s->min_distance_, s->max_distance_);
      const StereoGains balance = stereo_balance(offset, ear_right);
      // The first spatial frame has no earlier position to compare with, so the source counts as
      // standing still.
      const Vec3 v = s->has_last_position_ ? velocity(s->last_position_, at, dt) : Vec3{};
      p.gain_left = gain * balance.left;
      p.gain_right = gain * balance.right;
      p.rate *= doppler_factor(offset, v, ear_velocity, s->doppler_level_);
      s->last_position_ = at;
      s->has_last_position_ = true;
    }
    mixer_.set_owner_params(s->owner_, p);
  }
}

void AudioSystem::remove_finished_temporaries() {
  for (SoundSource* s : sources_) {
    if (s->remove_when_done_ && !mixer_.alive(s->main_voice_)) {
      // Cleared first, so destruction is requested only once even if the source is still listed
      // next frame.
      s->remove_when_done_ = false;
      s->world().destroy(s->object());
    }
  }
}

void AudioSystem::on_frame(float /*scaled_dt*/, float unscaled_dt) {
  update_params(unscaled_dt);
  // The fraction of a frame left over is carried to the next call, so sound does not drift from
  // real time: 0.0166 s is 732.06 frames, of which 732 are mixed now and 0.06 is kept. A negative
  // time counts as zero.
  frame_carry_ += static_cast<double>(std::max(0.0f, unscaled_dt)) * kSampleRate;
  int frames = static_cast<int>(frame_carry_);
  frame_carry_ -= frames;
  while (frames > 0) {
    // A frame of 0.5 s needs 22050 frames and is mixed as 16384 and then 5666; the meter then
    // describes only the second block.
    const int n = std::min(frames, kBlockFrames);
    if (output_enabled_) {
      mixer_.mix(block_.data(), n);
      audio_output().write(block_.data(), n);
    } else {
      mixer_.advance(n);
    }
    frames -= n;
  }
  remove_finished_temporaries();
}

AudioSystem& audio() { return world().ensure_service<AudioSystem>(); }

SoundSource* play_clip_at_point(const ClipPtr& clip, Vec3 position, float volume) {
  if (!clip) {
    log::warning("audio", "play_clip_at_point without a clip; nothing played");
    return nullptr;
  }
  SceneObject& o = world().create_object("One shot audio");
  o.placement().set_position(position);
  auto& s = o.add_component<SoundSource>();
  s.set_clip(clip);
  s.set_volume(volume);
  s.set_spatial(true);
  // If no voice is alive after play, the next on_frame removes the object just as if the clip had
  // ended.
  s.remove_when_done_ = true;
  s.play();
  return &s;
}

}  // namespace pa
