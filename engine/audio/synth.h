// The synthesiser: builds clips from short recipes (tones, noise, sweeps, envelopes, layers,
// melodies and drum patterns), so every sound of the games is made at start-up, with a real
// length and no sound files. Deterministic: noise comes from its own seeded generator.
//
//   auto coin = synth::clip("coin", synth::Mix{.layers = {
//       synth::Tone{.wave = synth::Wave::square, .frequency = 988, .duration = 0.07f},
//       synth::Tone{.wave = synth::Wave::square, .frequency = 1319, .duration = 0.3f,
//                   .start = 0.07f}}});
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/audio/sound_clip.h"

namespace pa::synth {

enum class Wave { sine, square, saw, triangle };

/// Attack from 0 to 1, decay to the sustain level, hold, release to 0 at the end of the sound.
/// When the stages do not fit the duration they are shortened in proportion.
struct Envelope {
  float attack = 0.005f;
  float decay = 0;
  float sustain = 1;
  float release = 0.02f;
};

/// One oscillator note, optionally sweeping its pitch.
struct Tone {
  Wave wave = Wave::sine;
  float frequency = 440;    ///< Hz at the start
  float end_frequency = 0;  ///< Hz at the end (exponential sweep); 0 keeps `frequency`
  float duration = 0.2f;    ///< seconds, release included
  float start = 0;          ///< seconds into the clip
  float volume = 0.5f;
  float duty = 0.5f;  ///< square wave only: the high part of each period
  float lowpass = 0;  ///< Hz; 0 leaves the tone unfiltered
  Envelope envelope{};
};

/// A noise burst: white, or filtered by a low-pass (sweepable) and a high-pass.
struct Noise {
  float duration = 0.2f;
  float start = 0;
  float volume = 0.5f;
  float lowpass = 0;      ///< Hz; 0 = white
  float end_lowpass = 0;  ///< Hz at the end (sweep); 0 keeps `lowpass`
  float highpass = 0;     ///< Hz; 0 = none
  uint32_t seed = 1;
  Envelope envelope{};
};

/// Marks a rest in a melody.
inline constexpr float kRest = -1;

/// One note of a melody: a MIDI key (69 = A4 at 440 Hz) or kRest, a length in beats.
struct Note {
  float key = kRest;
  float beats = 1;
  float volume = 1;
};

/// The MIDI key of a note name such as "C4", "F#3" or "Bb2"; "-" is a rest. A bad name is
/// logged and reads as a rest.
float note(std::string_view name);

/// Notes played one after another by one instrument.
struct Melody {
  /// The instrument: wave, envelope, volume, duty, lowpass, and a sweep as a ratio of
  /// end_frequency / frequency; each note takes its own pitch, start and length.
  Tone voice{};
  std::vector<Note> notes{};
  float bpm = 120;
  float gate = 0.9f;  ///< part of each note's length that sounds
  float start = 0;
};

/// A drum pattern: one character per step, 'X' a full hit, 'x' a soft one, '.' or '-' a rest;
/// spaces and '|' only group the steps for reading.
struct Rhythm {
  std::variant<Tone, Noise> hit{};
  std::string pattern{};
  float bpm = 120;
  int steps_per_beat = 4;
  float start = 0;
};

using Layer = std::variant<Tone, Noise, Melody, Rhythm>;

/// Layers summed into one clip.
struct Mix {
  std::vector<Layer> layers{};
  float length = 0;   ///< seconds; 0 = until the last layer ends
  bool loop = false;  ///< sound past `length` wraps to the start, so the clip loops seamlessly
  float gain = 1;     ///< applied to the sum; a sum beyond full scale is scaled down to fit
};

/// Longest clip the synthesiser makes; longer recipes are cut there with a log line.
inline constexpr float kMaxLength = 120;

/// Seconds from the clip's start to the end of the layer.
float end_time(const Layer& layer);
/// Renders the recipe into a named clip.
ClipPtr clip(std::string name, const Mix& mix);
ClipPtr clip(std::string name, const Layer& layer);

}  // namespace pa::synth
