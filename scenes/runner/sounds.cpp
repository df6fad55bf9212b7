// The runner's sounds, made by the synthesiser from short recipes.
#include "engine/audio/synth.h"
#include "scenes/runner/runner_build.h"

namespace pa::runner {
namespace {

using synth::Envelope;
using synth::Melody;
using synth::Mix;
using synth::Noise;
using synth::note;
using synth::Note;
using synth::Rhythm;
using synth::Tone;
using synth::Wave;

std::vector<Note> notes(std::initializer_list<const char*> names, float beats) {
  std::vector<Note> out;
  for (const char* n : names) out.push_back({.key = note(n), .beats = beats});
  return out;
}

Sounds make() {
  Sounds s;
  s.ridemusic = synth::clip(
      "ridemusic",
      Mix{.layers = {Melody{.voice = {.wave = Wave::square, .volume = 0.18f, .duty = 0.25f},
                            .notes = notes({"E4", "G4", "A4", "B4", "A4", "G4", "E4", "D4", "E4",
                                            "G4", "B4", "D5", "B4", "A4", "G4", "A4"},
                                           0.5f),
                            .bpm = 150},
                     Melody{.voice = {.wave = Wave::triangle, .volume = 0.3f},
                            .notes = notes({"E2", "E2", "C3", "D3"}, 2),
                            .bpm = 150},
                     Rhythm{.hit = Noise{.duration = 0.06f, .volume = 0.25f, .highpass = 5000},
                            .pattern = "x.x.X.x.x.x.X.x.x.x.X.x.x.x.X.xX",
                            .bpm = 150}},
          .length = 6.4f,
          .loop = true});
  s.engine = synth::clip("engine", Mix{.layers = {Tone{.wave = Wave::saw,
                                                       .frequency = 55,
                                                       .duration = 2,
                                                       .volume = 0.25f,
                                                       .lowpass = 400},
                                                  Tone{.wave = Wave::square,
                                                       .frequency = 110,
                                                       .duration = 2,
                                                       .volume = 0.08f,
                                                       .duty = 0.3f,
                                                       .lowpass = 600}},
                                       .length = 2,
                                       .loop = true});
  s.blade = synth::clip("bladesound", Noise{.duration = 0.25f,
                                            .volume = 0.5f,
                                            .lowpass = 8000,
                                            .end_lowpass = 1500,
                                            .highpass = 600});
  s.hit = synth::clip(
      "hitsound",
      Mix{.layers = {Tone{.frequency = 140, .end_frequency = 60, .duration = 0.2f, .volume = 0.7f},
                     Noise{.duration = 0.12f, .volume = 0.4f, .lowpass = 2500}}});
  s.die = synth::clip(
      "diesound",
      Mix{.layers = {Noise{.duration = 1.2f,
                           .volume = 0.6f,
                           .lowpass = 3000,
                           .end_lowpass = 200,
                           .envelope = {.decay = 0.8f, .sustain = 0.3f, .release = 0.3f}},
                     Tone{.wave = Wave::saw,
                          .frequency = 300,
                          .end_frequency = 40,
                          .duration = 1.0f,
                          .volume = 0.4f,
                          .lowpass = 1200}}});
  s.enemydie = synth::clip(
      "enemydiesound", Mix{.layers = {Tone{.wave = Wave::square,
                                           .frequency = 600,
                                           .end_frequency = 150,
                                           .duration = 0.35f,
                                           .volume = 0.35f},
                                      Noise{.duration = 0.3f, .volume = 0.35f, .lowpass = 4000}}});
  s.coin = synth::clip(
      "coinsound",
      Mix{.layers = {
              Tone{.wave = Wave::square, .frequency = 988, .duration = 0.07f, .volume = 0.3f},
              Tone{.wave = Wave::square,
                   .frequency = 1319,
                   .duration = 0.25f,
                   .start = 0.07f,
                   .volume = 0.3f}}});
  s.power1 = synth::clip(
      "power1sound",
      Mix{.layers = {
              Tone{.wave = Wave::saw,
                   .frequency = 110,
                   .end_frequency = 880,
                   .duration = 0.8f,
                   .volume = 0.4f,
                   .lowpass = 3000},
              Noise{.duration = 0.9f, .volume = 0.3f, .lowpass = 500, .end_lowpass = 6000}}});
  s.power2 = synth::clip("power2sound", Mix{.layers = {Tone{.wave = Wave::sine,
                                                            .frequency = 80,
                                                            .end_frequency = 40,
                                                            .duration = 1.0f,
                                                            .volume = 0.7f},
                                                       Tone{.wave = Wave::triangle,
                                                            .frequency = 660,
                                                            .end_frequency = 1320,
                                                            .duration = 0.6f,
                                                            .volume = 0.3f}}});
  s.item = synth::clip("itemsound", Melody{.voice = {.wave = Wave::triangle, .volume = 0.4f},
                                           .notes = notes({"C5", "E5", "G5", "C6"}, 0.25f),
                                           .bpm = 240});
  s.enemyattack = synth::clip(
      "enemyattack", Mix{.layers = {Tone{.wave = Wave::saw,
                                         .frequency = 220,
                                         .end_frequency = 330,
                                         .duration = 0.3f,
                                         .volume = 0.35f,
                                         .lowpass = 1500},
                                    Noise{.duration = 0.3f, .volume = 0.2f, .lowpass = 1200}}});
  s.santaho =
      synth::clip("santaho", Melody{.voice = {.wave = Wave::saw,
                                              .volume = 0.35f,
                                              .lowpass = 900,
                                              .envelope = {.attack = 0.02f, .release = 0.1f}},
                                    .notes = notes({"G3", "E3", "C3"}, 0.5f),
                                    .bpm = 140});
  s.monster = synth::clip(
      "monstersound",
      Mix{.layers = {Noise{.duration = 0.4f, .volume = 0.4f, .lowpass = 600, .end_lowpass = 3000},
                     Tone{.frequency = 70,
                          .end_frequency = 35,
                          .duration = 0.5f,
                          .start = 0.35f,
                          .volume = 0.8f}}});
  return s;
}

}  // namespace

const Sounds& runner_sounds() {
  static const Sounds sounds = make();
  return sounds;
}

}  // namespace pa::runner
