#include "scenes/runner/menu_sounds.h"

#include "engine/audio/synth.h"

namespace pa::runner {
namespace {

using namespace synth;

// Eight bars of a bright lead over a walking bass and a light hat, in C major at 112 bpm.
ClipPtr menu_music() {
  constexpr float kBpm = 112;
  Melody lead{.voice = {.wave = Wave::square,
                        .volume = 0.16f,
                        .duty = 0.25f,
                        .lowpass = 3200,
                        .envelope = {.attack = 0.01f, .decay = 0.08f, .sustain = 0.6f}},
              .bpm = kBpm,
              .gate = 0.8f};
  for (const char* n : {"E5", "G5", "C6", "G5", "A5", "G5", "E5", "D5", "C5", "E5", "G5",
                        "E5", "F5", "E5", "D5", "-",  "E5", "G5", "C6", "D6", "E6", "D6",
                        "C6", "A5", "G5", "A5", "G5", "E5", "D5", "E5", "C5", "-"}) {
    lead.notes.push_back({note(n), 1});
  }
  Melody bass{.voice = {.wave = Wave::triangle, .volume = 0.3f}, .bpm = kBpm, .gate = 0.7f};
  for (const char* n : {"C3", "G3", "A2", "E3", "F2", "C3", "G2", "D3"}) {
    bass.notes.push_back({note(n), 2});
    bass.notes.push_back({note(n), 2});
  }
  Rhythm hat{.hit = Noise{.duration = 0.05f, .volume = 0.12f, .highpass = 6000},
             .pattern = "x.x. x.x. x.x. x.x. x.x. x.x. x.x. x.xX",
             .bpm = kBpm,
             .steps_per_beat = 1};
  constexpr float kLength = 32 * 60 / kBpm;  // every layer lasts 32 beats
  return clip("menumusic", Mix{.layers = {lead, bass, hat}, .length = kLength, .loop = true});
}

ClipPtr home_chime() {
  Envelope ring{.attack = 0.005f, .decay = 0.3f, .sustain = 0.3f, .release = 0.3f};
  return clip(
      "homechime",
      Mix{.layers = {Tone{.frequency = 784, .duration = 0.5f, .volume = 0.4f, .envelope = ring},
                     Tone{.frequency = 1175,
                          .duration = 0.6f,
                          .start = 0.1f,
                          .volume = 0.35f,
                          .envelope = ring}}});
}

ClipPtr buy() {
  return clip(
      "buy",
      Mix{.layers = {
              Tone{.wave = Wave::square, .frequency = 1319, .duration = 0.06f, .volume = 0.3f},
              Tone{.wave = Wave::square,
                   .frequency = 1760,
                   .duration = 0.25f,
                   .start = 0.06f,
                   .volume = 0.3f},
              Noise{.duration = 0.12f, .volume = 0.15f, .highpass = 4000}}});
}

}  // namespace

const MenuSounds& menu_sounds() {
  static const MenuSounds sounds{menu_music(), home_chime(), buy()};
  return sounds;
}

}  // namespace pa::runner
