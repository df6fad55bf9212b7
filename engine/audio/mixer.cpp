/*
 * Turns live voices into one stereo block. A call to start claims a free slot and returns its
 * index and generation; mix then adds each unpaused voice through render, scales the sum by the
 * master volume, clamps it and measures it. In place of mix, advance moves the voices through
 * skip, with the same positions but no sound. Voices read their owner's gains and rate when a
 * block is processed, so set_owner_params must come before it. Nothing here locks, so calls must
 * stay on one thread.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/master_volume.h"
#include "engine/core/log.h"

namespace pa {
namespace {

// Moves `gain` linearly to `target` over the first kRampFrames frames of a block; returns the
// per-frame step and how many frames the glide lasts.
struct Glide {
  float step;
  int frames;
};
Glide glide(float from, float to, int block) {
  // A block shorter than the ramp still reaches the target by its end: 100 frames from 0 to 1 go
  // in steps of 0.01.
  int n = std::min(block, Mixer::kRampFrames);
  return {n > 0 ? (to - from) / static_cast<float>(n) : 0.0f, n};
}

}  // namespace

Mixer::Mixer() : voices_(kMaxVoices) {
  owners_.reserve(256);
  owner_used_.reserve(256);
  free_owners_.reserve(256);
}

uint32_t Mixer::add_owner() {
  if (!free_owners_.empty()) {
    uint32_t id = free_owners_.back();
    free_owners_.pop_back();
    // A reused id starts with default params, not those of its former owner.
    owners_[id] = {};
    owner_used_[id] = true;
    return id;
  }
  owners_.push_back({});
  owner_used_.push_back(true);
  return static_cast<uint32_t>(owners_.size() - 1);
}

void Mixer::remove_owner(uint32_t owner) {
  if (owner >= owners_.size() || !owner_used_[owner]) return;
  // Voices stop before the id is freed; otherwise they would play on under the params of the next
  // owner to get it.
  stop_owner(owner);
  owner_used_[owner] = false;
  free_owners_.push_back(owner);
}

void Mixer::set_owner_params(uint32_t owner, const OwnerParams& params) {
  if (owner < owners_.size()) owners_[owner] = params;
}

VoiceId Mixer::start(const ClipPtr& clip, uint32_t owner, bool loop, float scale) {
  if (!clip || owner >= owners_.size() || !owner_used_[owner]) return {};
  auto it = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.live; });
  if (it == voices_.end()) {
    if (!warned_full_) {
      log::warning("audio", "all " + std::to_string(kMaxVoices) + " voices busy; \"" +
                                clip->name() + "\" not played");
      warned_full_ = true;
    }
    return {};
  }
  static uint32_t next_generation = 0;
  // Generation 0 means no voice, so it is skipped when the counter wraps. The counter is shared by
  // all mixers in the process, so an id from one mixer does not match a voice of another by
  // accident.
  if (++next_generation == 0) ++next_generation;
  Voice& v = *it;
  v.clip = clip;
  v.position = 0;
  v.owner = owner;
  v.generation = next_generation;
  v.scale = std::max(0.0f, scale);
  v.live = true;
  v.loop = loop;
  v.paused = false;
  // Makes the first block start at its target gain, not glide from the gains the slot's last voice
  // left behind.
  v.fresh = true;
  return {static_cast<uint32_t>(it - voices_.begin()), v.generation};
}

Mixer::Voice* Mixer::find(VoiceId id) {
  if (!id || id.index >= voices_.size()) return nullptr;
  Voice& v = voices_[id.index];
  // The generation test rejects an old id once its slot has been given to a new voice, so stopping
  // a finished sound cannot cut off another.
  return v.live && v.generation == id.generation ? &v : nullptr;
}

const Mixer::Voice* Mixer::find(VoiceId id) const { return const_cast<Mixer*>(this)->find(id); }

// Frees the slot and drops its share of the clip. A free slot also rearms the warning, so the next
// time the pool fills up it is logged again.
void Mixer::release(Voice& v) {
  v.live = false;
  v.clip.reset();
  warned_full_ = false;
}

void Mixer::stop(VoiceId voice) {
  if (Voice* v = find(voice)) release(*v);
}

void Mixer::stop_owner(uint32_t owner) {
  for (Voice& v : voices_) {
    if (v.live && v.owner == owner) release(v);
  }
}

void Mixer::pause_owner(uint32_t owner, bool paused) {
  for (Voice& v : voices_) {
    if (v.live && v.owner == owner) v.paused = paused;
  }
}

void Mixer::set_paused(VoiceId voice, bool paused) {
  if (Voice* v = find(voice)) v->paused = paused;
}

void Mixer::set_loop(VoiceId voice, bool loop) {
  if (Voice* v = find(voice)) v->loop = loop;
}

bool Mixer::alive(VoiceId voice) const { return find(voice) != nullptr; }

bool Mixer::paused(VoiceId voice) const {
  const Voice* v = find(voice);
  return v && v->paused;
}

float Mixer::position(VoiceId voice) const {
  const Voice* v = find(voice);
  return v ? static_cast<float>(v->position / kSampleRate) : 0.0f;
}

int Mixer::owner_voice_count(uint32_t owner) const {
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [owner](const Voice& v) {
    return v.live && v.owner == owner;
  }));
}

int Mixer::live_voice_count() const {
  return static_cast<int>(
      std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.live; }));
}

void Mixer::render(Voice& v, const OwnerParams& p, float* out, int frames) {
  const float* s = v.clip->samples().data();
  const int n = v.clip->frame_count();
  const float target_left = p.gain_left * v.scale;
  const float target_right = p.gain_right * v.scale;
  if (v.fresh) {
    v.gain_left = target_left;
    v.gain_right = target_right;
    v.fresh = false;
  }
  // A negative rate is treated as 0: clips do not play backwards, and the voice stays alive at its
  // position.
  const double rate = std::max(0.0f, p.rate);
  if (rate == 0) {  // held in place, silent
    v.gain_left = target_left;
    v.gain_right = target_right;
    return;
  }
  const Glide gl = glide(v.gain_left, target_left, frames);
  const Glide gr = glide(v.gain_right, target_right, frames);
  const int ramp_end = gl.frames;  // both glides span the same frames
  float left = v.gain_left, right = v.gain_right;
  double pos = v.position;
  bool ended = n == 0;
  // Runs of frames that share one way of reading: the glide or steady gains, a straight copy
  // at rate 1 or interpolation, and never across the clip's end.
  for (int i = 0; i < frames && !ended;) {
    const bool gliding = i < ramp_end;
    const float step_left = gliding ? gl.step : 0.0f, step_right = gliding ? gr.step : 0.0f;
    // A run stops where the ramp ends, so the steps are constant within it.
    const int limit = gliding ? ramp_end : frames;
    const int i0 = static_cast<int>(pos);
    int run = 0;
    // On a whole position at rate 1, output frames fall exactly on samples and need no
    // interpolation.
    if (rate == 1.0 && pos == i0) {
      run = std::min(limit - i, n - i0);
      const float* in = s + i0;
      float* o = out + 2 * i;
      if (gliding) {
        for (int k = 0; k < run; ++k) {
          left += step_left;
          right += step_right;
          o[2 * k] += in[k] * left;
          o[2 * k + 1] += in[k] * right;
        }
      } else {  // the common case, kept free of dependencies so it vectorises
        for (int k = 0; k < run; ++k) {
          o[2 * k] += in[k] * left;
          o[2 * k + 1] += in[k] * right;
        }
      }
      pos += run;
    } else {
      // While the next sample is inside the clip no wrap test is needed.
      const double inside = pos < n - 1 ? std::ceil((n - 1 - pos) / rate) : 0.0;
      // With n = 100, pos = 95 and rate 1.5, inside is 3: reads at 95, 96.5 and 98 all have a next
      // sample. The position is then 99.5, which the loop below handles.
      for (const int m = static_cast<int>(std::min<double>(limit - i, inside)); run < m; ++run) {
        left += step_left;
        right += step_right;
        const int j = static_cast<int>(pos);
        const float frac = static_cast<float>(pos - j);
        const float x = s[j] + (s[j + 1] - s[j]) * frac;
        out[2 * (i + run)] += x * left;
        out[2 * (i + run) + 1] += x * right;
        pos += rate;
      }
      for (; i + run < limit && pos < n; ++run) {
        left += step_left;
        right += step_right;
        const int j = static_cast<int>(pos);
        const float frac = static_cast<float>(pos - j);
        const float a = s[j];
        // Past the last sample a looping clip blends into its first one, which avoids a jump at
        // the seam, and a clip played once fades towards silence.
        const float b = j + 1 < n ? s[j + 1] : (v.loop ? s[0] : 0.0f);
        const float x = a + (b - a) * frac;
        out[2 * (i + run)] += x * left;
        out[2 * (i + run) + 1] += x * right;
        pos += rate;
      }
    }
    i += run;
    if (pos >= n) {
      if (v.loop) {
        // The remainder keeps the fractional overshoot, so loops stay in time: 101 in a clip of
        // 100 frames continues at 1.
        pos = std::fmod(pos, static_cast<double>(n));
      } else {
        ended = true;
      }
    }
  }
  // Storing the exact targets discards the rounding error of the added steps, so it does not build
  // up over blocks.
  v.gain_left = target_left;
  v.gain_right = target_right;
  v.position = pos;
  // Comes last because release may drop the last share of the clip whose samples were being read.
  if (ended) release(v);
}

// Follows render()'s position arithmetic step for step, so a voice ends on the same frame.
void Mixer::skip(Voice& v, const OwnerParams& p, int frames) {
  const int n = v.clip->frame_count();
  // Gains jump straight to the target, so a later mix does not glide from values that went stale
  // while nothing was heard.
  v.gain_left = p.gain_left * v.scale;
  v.gain_right = p.gain_right * v.scale;
  v.fresh = false;
  const double rate = std::max(0.0f, p.rate);
  if (rate == 0) return;
  double pos = v.position;
  bool ended = n == 0;
  // Whole positions at rate 1 can be added in one go, and the remainder covers a block that spans
  // several loops.
  if (rate == 1.0 && pos == std::floor(pos)) {
    pos += frames;
    if (pos >= n && !ended) {
      if (v.loop) {
        pos = std::fmod(pos, static_cast<double>(n));
      } else {
        ended = true;
      }
    }
  } else {
    // One addition per frame, because a single multiplication could round differently and move the
    // end by a frame.
    for (int i = 0; i < frames && !ended; ++i) {
      pos += rate;
      if (pos < n) continue;
      if (v.loop) {
        pos = std::fmod(pos, static_cast<double>(n));
      } else {
        ended = true;
      }
    }
  }
  v.position = pos;
  if (ended) release(v);
}

void Mixer::advance(int frames) {
  if (frames <= 0) return;
  for (Voice& v : voices_) {
    // The index needs no check: start accepts only owners in use, and owners_ never shrinks.
    if (v.live && !v.paused) skip(v, owners_[v.owner], frames);
  }
  master_gain_ = master_volume();
}

void Mixer::mix(float* interleaved, int frames) {
  if (frames <= 0) return;
  std::fill(interleaved, interleaved + 2 * frames, 0.0f);
  for (Voice& v : voices_) {
    if (v.live && !v.paused) render(v, owners_[v.owner], interleaved, frames);
  }
  const float target = master_volume();
  // The first block starts at the set volume without a glide from the -1 marker.
  if (master_gain_ < 0) master_gain_ = target;
  const Glide g = glide(master_gain_, target, frames);
  float gain = master_gain_;
  for (int i = 0; i < g.frames; ++i) {
    gain += g.step;
    for (int c = 0; c < 2; ++c) interleaved[2 * i + c] *= gain;
  }
  const int samples = 2 * frames;
  for (int i = 2 * g.frames; i < samples; ++i) interleaved[i] *= gain;
  // Independent lanes let the limiter and the meter vectorise; the samples are clean floats,
  // so single precision is plenty for a block's mean square.
  constexpr int kLanes = 8;
  float peaks[kLanes] = {}, squares[kLanes] = {};
  int i = 0;
  for (; i + kLanes <= samples; i += kLanes) {
    for (int l = 0; l < kLanes; ++l) {
      float& x = interleaved[i + l];
      // Limits sums that exceed full scale: two voices at 0.8 and 0.7 add up to 1.5 and leave as
      // 1. Measuring comes after this, so the peak never exceeds 1.
      x = std::clamp(x, -1.0f, 1.0f);
      peaks[l] = std::max(peaks[l], std::fabs(x));
      squares[l] += x * x;
    }
  }
  // Handles what is left after the groups of eight: 735 frames are 1470 samples, so 1464 go
  // through the lanes and 6 through here.
  for (; i < samples; ++i) {
    float& x = interleaved[i];
    x = std::clamp(x, -1.0f, 1.0f);
    peaks[0] = std::max(peaks[0], std::fabs(x));
    squares[0] += x * x;
  }
  float peak = 0, sum_squares = 0;
  for (int l = 0; l < kLanes; ++l) {
    peak = std::max(peak, peaks[l]);
    sum_squares += squares[l];
  }
  master_gain_ = target;
  // The mean is taken over the samples of both channels; the early return for zero frames keeps
  // the divisor above 0.
  meter_ = {peak, std::sqrt(sum_squares / static_cast<float>(samples))};
}

}  // namespace pa
