// The ball's sounds, made by the synthesiser: a bright coin blip, a shimmering ring, a falling
// kill-zone whistle, a finish fanfare, a checkpoint chime and a soft pop when the ball appears.
#include "engine/audio/synth.h"
#include "scenes/tiltball/level_scene_build.h"

namespace pa::tiltball {
namespace {

using synth::Melody;
using synth::Mix;
using synth::Noise;
using synth::note;
using synth::Tone;
using synth::Wave;

Sounds make() {
  Sounds s;
  s.coin = synth::clip(
      "tilt_coin",
      Mix{.layers = {
              Tone{.wave = Wave::square, .frequency = 988, .duration = 0.07f, .volume = 0.3f},
              Tone{.wave = Wave::square,
                   .frequency = 1319,
                   .duration = 0.18f,
                   .start = 0.07f,
                   .volume = 0.3f,
                   .envelope = {.decay = 0.15f, .sustain = 0}}}});
  s.ring =
      synth::clip("tilt_ring", Mix{.layers = {Tone{.frequency = 660,
                                                   .end_frequency = 1320,
                                                   .duration = 0.35f,
                                                   .volume = 0.35f,
                                                   .envelope = {.decay = 0.3f, .sustain = 0}},
                                              Tone{.wave = Wave::triangle,
                                                   .frequency = 1980,
                                                   .duration = 0.3f,
                                                   .start = 0.05f,
                                                   .volume = 0.15f,
                                                   .envelope = {.decay = 0.25f, .sustain = 0}}}});
  s.kill =
      synth::clip("tilt_kill", Mix{.layers = {Tone{.wave = Wave::triangle,
                                                   .frequency = 880,
                                                   .end_frequency = 110,
                                                   .duration = 0.9f,
                                                   .volume = 0.4f},
                                              Noise{.duration = 0.5f,
                                                    .start = 0.4f,
                                                    .volume = 0.3f,
                                                    .lowpass = 900,
                                                    .end_lowpass = 200,
                                                    .envelope = {.decay = 0.45f, .sustain = 0}}}});
  s.win = synth::clip(
      "tilt_win",
      Melody{
          .voice = {.wave = Wave::square, .volume = 0.25f, .duty = 0.3f},
          .notes = {{note("C5"), 0.5f}, {note("E5"), 0.5f}, {note("G5"), 0.5f}, {note("C6"), 1.5f}},
          .bpm = 200});
  s.checkpoint =
      synth::clip("tilt_checkpoint", Melody{.voice = {.wave = Wave::triangle, .volume = 0.35f},
                                            .notes = {{note("G5"), 0.5f}, {note("D6"), 1}},
                                            .bpm = 240});
  s.spawn =
      synth::clip("tilt_spawn", Tone{.frequency = 220,
                                     .end_frequency = 660,
                                     .duration = 0.25f,
                                     .volume = 0.35f,
                                     .envelope = {.attack = 0.02f, .decay = 0.2f, .sustain = 0}});
  return s;
}

}  // namespace

const Sounds& tilt_sounds() {
  static const Sounds sounds = make();
  return sounds;
}

}  // namespace pa::tiltball
