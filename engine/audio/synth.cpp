/*
 * Renders layers of tones, noise, melodies and rhythms into one float buffer and makes a clip of
 * it. clip() first measures the layers to size the buffer, then visits each in turn; melodies and
 * rhythms break down into single tones or noise bursts, so add_tone and add_noise do the actual
 * rendering. Both add to the samples already there, which is how layers mix. Loop wrapping, gain
 * and peak scaling follow once all layers are in, because they need the finished sum. Values
 * passed through Context::check are replaced with a log line instead of failing the recipe.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/math.h"

namespace pa::synth {
namespace {

constexpr float kSr = static_cast<float>(kSampleRate);
constexpr float kNyquist = kSr / 2;

// Deterministic noise of its own, so sound making never disturbs the game's random numbers.
class Noise32 {
 public:
  // A zero state would stay zero through the shifts and xors below, so seed 0 is replaced by a
  // fixed nonzero one.
  explicit Noise32(uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
  float next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Dividing by 2^31 and subtracting 1 maps the 32-bit state to about -1..1; a state of 2^31
    // gives 0.
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
  }

 private:
  uint32_t state_;
};

// Where a recipe's bad values are reported.
struct Context {
  const std::string& clip;
  size_t layer;
  // A finite value moves to the nearest bound, while NaN or infinity takes the fallback: for a
  // tone's frequency, 0.5 becomes 1 but NaN becomes 440.
  float check(float v, float lo, float hi, float fallback, const char* what) const {
    if (std::isfinite(v) && v >= lo && v <= hi) return v;
    float fixed = std::isfinite(v) ? std::clamp(v, lo, hi) : fallback;
    log::warning("audio", "synth \"" + clip + "\" layer " + std::to_string(layer) + ": " + what +
                              " " + std::to_string(v) + " out of range; using " +
                              std::to_string(fixed));
    return fixed;
  }
};

float envelope_level(float t, float duration, const Envelope& e) {
  float a = std::max(0.0f, e.attack), d = std::max(0.0f, e.decay), r = std::max(0.0f, e.release);
  const float stages = a + d + r;
  if (stages > duration && stages > 0) {
    // All stages shrink by one factor: attack 0.1, decay 0.1 and release 0.2 in a 0.2 s sound give
    // k = 0.5, so 0.05, 0.05 and 0.1.
    const float k = duration / stages;
    a *= k, d *= k, r *= k;
  }
  const float sustain = std::clamp(e.sustain, 0.0f, 1.0f);
  // A stage of length zero is never selected by these comparisons, so there is no division by a
  // zero attack or decay.
  float level = t < a ? t / a : t < a + d ? 1.0f - (1.0f - sustain) * (t - a) / d : sustain;
  // The release scales the level reached so far, so it fades from there to 0 without a jump even
  // when it overlaps the decay.
  if (r > 0 && t > duration - r) level *= std::max(0.0f, duration - t) / r;
  return level;
}

// Softens the jumps of square and saw waves so high notes do not alias into hiss.
float poly_blep(float t, float dt) {
  // Only phases within one step of the wrap are corrected: the result climbs from -1 to 0 just
  // after it and from 0 towards 1 just before it.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0f;
  }
  if (t > 1.0f - dt) {
    t = (t - 1.0f) / dt;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}

// The phase is in cycles, from 0 up to 1, and step is its advance per sample, which sets the width
// of the smoothing around each jump.
float oscillator(Wave wave, float phase, float step, float duty) {
  switch (wave) {
    case Wave::sine:
      return std::sin(2.0f * kPi * phase);
    case Wave::square: {
      float x = phase < duty ? 1.0f : -1.0f;
      // The wave rises at phase 0 and falls at phase duty. Shifting the phase by 1 - duty puts the
      // fall at 0 for poly_blep, and the correction is subtracted because that jump goes down.
      return x + poly_blep(phase, step) - poly_blep(std::fmod(phase + 1.0f - duty, 1.0f), step);
    }
    case Wave::saw:
      return 2.0f * phase - 1.0f - poly_blep(phase, step);
    case Wave::triangle:
      return 1.0f - 4.0f * std::fabs(phase - 0.5f);
  }
  return 0.0f;
}

// One-pole low-pass coefficient for a cutoff in Hz.
float lowpass_coefficient(float cutoff) { return 1.0f - std::exp(-2.0f * kPi * cutoff / kSr); }

// Equal progress multiplies the frequency by equal ratios: 200 to 800 is at 400 halfway. An end of
// 0 keeps the start value.
float sweep(float from, float to, float progress) {
  return to > 0 && from > 0 ? from * std::pow(to / from, progress) : from;
}

void add_tone(const Tone& in, const Context& cx, std::vector<float>& out) {
  const float duration = cx.check(in.duration, 0, kMaxLength, 0, "duration");
  const float start = cx.check(in.start, 0, kMaxLength, 0, "start");
  const float f0 = cx.check(in.frequency, 1, kNyquist, 440, "frequency");
  const float f1 =
      in.end_frequency == 0 ? 0 : cx.check(in.end_frequency, 1, kNyquist, f0, "end frequency");
  const float volume = cx.check(in.volume, 0, 4, 0.5f, "volume");
  const float duty = cx.check(in.duty, 0.01f, 0.99f, 0.5f, "duty");
  const float cutoff = in.lowpass == 0 ? 0 : cx.check(in.lowpass, 1, kNyquist, kNyquist, "lowpass");
  const int first = static_cast<int>(start * kSr);
  const int frames = static_cast<int>(duration * kSr);
  const float k = cutoff > 0 ? lowpass_coefficient(cutoff) : 1.0f;
  float phase = 0, filtered = 0;
  // The buffer's end also bounds the loop, so a sound reaching past it is cut. A zero duration
  // gives no frames, so t / duration is never evaluated with it.
  for (int i = 0; i < frames && first + i < static_cast<int>(out.size()); ++i) {
    const float t = static_cast<float>(i) / kSr;
    const float step = sweep(f0, f1, t / duration) / kSr;
    // With no low-pass k is 1, and the filter passes the oscillator through.
    filtered += k * (oscillator(in.wave, phase, step, duty) - filtered);
    out[first + i] += filtered * volume * envelope_level(t, duration, in.envelope);
    // The phase is accumulated rather than computed from t, so the wave stays continuous while a
    // sweep changes the step.
    phase += step;
    phase -= std::floor(phase);
  }
}

void add_noise(const Noise& in, const Context& cx, std::vector<float>& out) {
  const float duration = cx.check(in.duration, 0, kMaxLength, 0, "duration");
  const float start = cx.check(in.start, 0, kMaxLength, 0, "start");
  const float volume = cx.check(in.volume, 0, 4, 0.5f, "volume");
  const float lp0 = in.lowpass == 0 ? 0 : cx.check(in.lowpass, 1, kNyquist, kNyquist, "lowpass");
  const float lp1 =
      in.end_lowpass == 0 ? 0 : cx.check(in.end_lowpass, 1, kNyquist, lp0, "end lowpass");
  const float hp = in.highpass == 0 ? 0 : cx.check(in.highpass, 1, kNyquist, 0, "highpass");
  const int first = static_cast<int>(start * kSr);
  const int frames = static_cast<int>(duration * kSr);
  const float khp = hp > 0 ? lowpass_coefficient(hp) : 0.0f;
  // Each burst starts its own generator from the seed, so the same recipe renders the same
  // samples.
  Noise32 rng(in.seed);
  float low = 0, rumble = 0;
  for (int i = 0; i < frames && first + i < static_cast<int>(out.size()); ++i) {
    const float t = static_cast<float>(i) / kSr;
    float x = rng.next();
    if (lp0 > 0) {
      low += lowpass_coefficient(sweep(lp0, lp1, t / duration)) * (x - low);
      x = low;
    }
    if (hp > 0) {
      // The high-pass is made by tracking the low part with a one-pole low-pass and subtracting
      // it.
      rumble += khp * (x - rumble);
      x -= rumble;
    }
    out[first + i] += x * volume * envelope_level(t, duration, in.envelope);
  }
}

float beat_seconds(float bpm) { return bpm > 0 && std::isfinite(bpm) ? 60.0f / bpm : 0.5f; }

// Twelve keys double the frequency: key 57 gives 220 Hz and key 81 gives 880 Hz.
float midi_to_hz(float key) { return 440.0f * std::pow(2.0f, (key - 69.0f) / 12.0f); }

void add_melody(const Melody& in, const Context& cx, std::vector<float>& out) {
  const float beat = beat_seconds(cx.check(in.bpm, 1, 1000, 120, "bpm"));
  const float gate = cx.check(in.gate, 0, 1, 0.9f, "gate");
  float at = cx.check(in.start, 0, kMaxLength, 0, "start");
  // The voice's sweep is kept as a ratio so that it follows each note: a voice from 440 to 220
  // makes a note at 880 end at 440.
  const float ratio = in.voice.end_frequency > 0 && in.voice.frequency > 0
                          ? in.voice.end_frequency / in.voice.frequency
                          : 0;
  for (const Note& n : in.notes) {
    const float length = std::max(0.0f, n.beats) * beat;
    if (n.key != kRest) {
      Tone t = in.voice;
      t.frequency = midi_to_hz(cx.check(n.key, 0, 127, 69, "note key"));
      t.end_frequency = ratio > 0 ? std::min(t.frequency * ratio, kNyquist) : 0;
      t.start = at;
      t.duration = length * gate;
      t.volume = in.voice.volume * std::max(0.0f, n.volume);
      add_tone(t, cx, out);
    }
    // Time advances by the full length, for rests as well; the gate shortens only the sound. At
    // 120 bpm and gate 0.9, a one-beat note sounds for 0.45 s of its 0.5 s.
    at += length;
  }
}

// Spaces and bars only group a pattern for reading.
bool is_step(char c) { return c != ' ' && c != '|'; }

void add_rhythm(const Rhythm& in, const Context& cx, std::vector<float>& out) {
  const int per_beat = std::max(1, in.steps_per_beat);
  // At 120 bpm with 4 steps per beat, a step lasts 0.125 s.
  const float step = beat_seconds(cx.check(in.bpm, 1, 1000, 120, "bpm")) / per_beat;
  float at = cx.check(in.start, 0, kMaxLength, 0, "start");
  uint32_t index = 0;
  for (char c : in.pattern) {
    if (!is_step(c)) continue;
    float accent = c == 'X' ? 1.0f : c == 'x' ? 0.6f : 0.0f;
    if (accent == 0 && c != '.' && c != '-') {
      log::warning("audio", "synth \"" + cx.clip + "\" layer " + std::to_string(cx.layer) +
                                ": pattern step '" + std::string(1, c) + "' read as a rest");
    }
    if (accent > 0) {
      std::visit(
          [&](auto hit) {
            hit.start = at;
            hit.volume *= accent;
            // The index counts rests too, so a noise hit's seed depends on its step: hits differ
            // from one another, yet repeat exactly on the next render.
            if constexpr (std::is_same_v<decltype(hit), Noise>) hit.seed += index;
            if constexpr (std::is_same_v<decltype(hit), Tone>) {
              add_tone(hit, cx, out);
            } else {
              add_noise(hit, cx, out);
            }
          },
          in.hit);
    }
    at += step;
    ++index;
  }
}

// Musical layers end with their last beat (so loops keep time); a hit's tail may ring past it.
float rhythm_length(const Rhythm& r) {
  const auto steps = std::count_if(r.pattern.begin(), r.pattern.end(), is_step);
  return static_cast<float>(steps) * beat_seconds(r.bpm) / std::max(1, r.steps_per_beat);
}

// Only a rhythm can outlast its end_time. At 120 bpm with 4 steps per beat, "...X" ends at 0.5 s,
// but a 0.3 s hit starting at 0.375 rings until 0.675.
float tail_end(const Layer& layer) {
  const float end = end_time(layer);
  const auto* r = std::get_if<Rhythm>(&layer);
  if (!r) return end;
  int step = 0, last_hit = -1;
  for (char c : r->pattern) {
    if (!is_step(c)) continue;
    if (c == 'X' || c == 'x') last_hit = step;
    ++step;
  }
  if (last_hit < 0) return end;
  const float hit_length = std::visit([](const auto& hit) { return hit.duration; }, r->hit);
  const float at = std::max(0.0f, r->start) + static_cast<float>(last_hit) * beat_seconds(r->bpm) /
                                                  std::max(1, r->steps_per_beat);
  return std::max(end, at + hit_length);
}

}  // namespace

float note(std::string_view name) {
  if (name == "-") return kRest;
  static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  size_t i = 0;
  if (name.empty() || name[0] < 'A' || name[0] > 'G') {
    log::warning("audio", "note \"" + std::string(name) + "\" not understood; read as a rest");
    return kRest;
  }
  int semitone = kSemitones[name[i++] - 'A'];
  if (i < name.size() && (name[i] == '#' || name[i] == 'b')) semitone += name[i++] == '#' ? 1 : -1;
  bool negative = i < name.size() && name[i] == '-';
  if (negative) ++i;
  // Exactly one digit must remain here, so a missing octave, a two-digit octave or trailing text
  // is rejected.
  if (i + 1 != name.size() || name[i] < '0' || name[i] > '9') {
    log::warning("audio", "note \"" + std::string(name) + "\" not understood; read as a rest");
    return kRest;
  }
  const int octave = (name[i] - '0') * (negative ? -1 : 1);
  // Octave -1 starts at key 0: "C4" gives 12 * 5 + 0 = 60, and "Bb2" gives 12 * 3 + 10 = 46.
  return static_cast<float>(12 * (octave + 1) + semitone);
}

float end_time(const Layer& layer) {
  struct {
    float operator()(const Tone& t) const { return std::max(0.0f, t.start + t.duration); }
    float operator()(const Noise& n) const { return std::max(0.0f, n.start + n.duration); }
    float operator()(const Melody& m) const {
      float beats = 0;
      for (const Note& n : m.notes) beats += std::max(0.0f, n.beats);
      return std::max(0.0f, m.start) + beats * beat_seconds(m.bpm);
    }
    float operator()(const Rhythm& r) const { return std::max(0.0f, r.start) + rhythm_length(r); }
  } visitor;
  const float end = std::visit(visitor, layer);
  return std::isfinite(end) ? end : 0.0f;
}

ClipPtr clip(std::string name, const Mix& mix) {
  float length = mix.length > 0 && std::isfinite(mix.length) ? mix.length : 0.0f;
  // length is what the clip keeps, while rendered also covers tails, so that a loop has them
  // available to wrap.
  float rendered = length;
  for (const Layer& l : mix.layers) {
    // A one-off sound keeps its tails; a loop keeps time and wraps them instead.
    if (mix.length <= 0) length = std::max(length, mix.loop ? end_time(l) : tail_end(l));
    rendered = std::max(rendered, tail_end(l));
  }
  if (length > kMaxLength) {
    log::warning("audio", "synth \"" + name + "\" is " + std::to_string(length) +
                              " s long; cut to " + std::to_string(kMaxLength) + " s");
    length = kMaxLength;
  }
  // length has already been cut to kMaxLength, which keeps the bounds of this clamp in order.
  rendered = std::clamp(rendered, length, kMaxLength);
  std::vector<float> buffer(static_cast<size_t>(rendered * kSr), 0.0f);
  for (size_t i = 0; i < mix.layers.size(); ++i) {
    const Context cx{name, i};
    std::visit(
        [&](const auto& layer) {
          using T = std::decay_t<decltype(layer)>;
          if constexpr (std::is_same_v<T, Tone>) add_tone(layer, cx, buffer);
          if constexpr (std::is_same_v<T, Noise>) add_noise(layer, cx, buffer);
          if constexpr (std::is_same_v<T, Melody>) add_melody(layer, cx, buffer);
          if constexpr (std::is_same_v<T, Rhythm>) add_rhythm(layer, cx, buffer);
        },
        mix.layers[i]);
  }
  const size_t frames = static_cast<size_t>(length * kSr);
  if (mix.loop && frames > 0) {
    // The modulo also wraps tails longer than the loop: with 100 frames, sample 250 is added to
    // sample 50.
    for (size_t i = frames; i < buffer.size(); ++i) buffer[i % frames] += buffer[i];
  }
  buffer.resize(frames);
  if (buffer.empty()) log::warning("audio", "synth \"" + name + "\" makes an empty clip");

  const float gain = std::isfinite(mix.gain) ? std::max(0.0f, mix.gain) : 1.0f;
  float peak = 0;
  for (float& x : buffer) peak = std::max(peak, std::fabs(x *= gain));
  // Only a sum that is too loud is scaled, to a peak of 1; quieter clips keep their level.
  if (peak > 1.0f) {
    for (float& x : buffer) x /= peak;
  }
  return make_clip(std::move(name), std::move(buffer));
}

ClipPtr clip(std::string name, const Layer& layer) {
  return clip(std::move(name), Mix{.layers = {layer}});
}

}  // namespace pa::synth
