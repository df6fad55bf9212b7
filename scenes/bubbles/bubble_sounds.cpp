/*
 * Synthesises the bubble game's eight effects from tones, noise, rhythms and note lists, so no
 * sound file is loaded. The builder fills a BubbleSounds field by field, and the accessor keeps
 * that one set in a static for the whole process. The scene's build_manager asks for the set and
 * hands each clip to the manager by name, so the synthesis is done while the scene is built, not
 * at the first shot.
 */
#include "scenes/bubbles/bubble_sounds.h"

#include "engine/audio/synth.h"

namespace pa::bubbles {

namespace {

using namespace synth;

// Each clip is given the same name as the field that holds it; keep the two in step when renaming.
// The designated initialisers must follow the order in which the fields are declared, or the code
// does not compile. The four noise layers have fixed, different seeds (11, 5, 3 and 9), so no two
// of them ask for the same noise.
BubbleSounds make_sounds() {
  BubbleSounds s;
  // A rising chirp with a puff of air.
  s.launch = clip("launch", Mix{.layers = {Tone{.wave = Wave::square,
                                                .frequency = 320,
                                                .end_frequency = 880,
                                                .duration = 0.12f,
                                                .volume = 0.3f,
                                                .lowpass = 3000,
                                                .envelope = {}},
                                           Noise{.duration = 0.08f,
                                                 .volume = 0.2f,
                                                 .lowpass = 2500,
                                                 .seed = 11,
                                                 .envelope = {}}}});
  // A short wooden knock.
  s.rebound = clip("rebound", Tone{.wave = Wave::triangle,
                                   .frequency = 620,
                                   .end_frequency = 480,
                                   .duration = 0.07f,
                                   .volume = 0.5f,
                                   .envelope = {}});
  // A soft low thud.
  s.stick = clip("stick", Mix{.layers = {Tone{.wave = Wave::sine,
                                              .frequency = 240,
                                              .end_frequency = 130,
                                              .duration = 0.12f,
                                              .volume = 0.6f,
                                              .envelope = {}},
                                         Noise{.duration = 0.04f,
                                               .volume = 0.15f,
                                               .lowpass = 1200,
                                               .seed = 5,
                                               .envelope = {}}}});
  // Pops over a bright rising arpeggio.
  s.destroyGroup = clip(
      "destroyGroup",
      Mix{.layers = {
              Rhythm{.hit = Noise{.duration = 0.05f,
                                  .volume = 0.4f,
                                  .lowpass = 5000,
                                  .highpass = 600,
                                  .seed = 3,
                                  .envelope = {}},
                     .pattern = "XxXx",
                     .bpm = 240},
              Melody{.voice =
                         Tone{.wave = Wave::square, .volume = 0.18f, .duty = 0.25f, .envelope = {}},
                     .notes = {{note("C5"), 0.5f},
                               {note("E5"), 0.5f},
                               {note("G5"), 0.5f},
                               {note("C6"), 1}},
                     .bpm = 480}}});
  // The ceiling grinds down one row.
  s.newRootSolo = clip("newRootSolo", Mix{.layers = {Tone{.wave = Wave::saw,
                                                          .frequency = 110,
                                                          .end_frequency = 55,
                                                          .duration = 0.45f,
                                                          .volume = 0.35f,
                                                          .lowpass = 900,
                                                          .envelope = {}},
                                                     Noise{.duration = 0.4f,
                                                           .volume = 0.25f,
                                                           .lowpass = 700,
                                                           .end_lowpass = 200,
                                                           .seed = 9,
                                                           .envelope = {}}}});
  // Three short beeps on one note. At 300 beats a minute a beat is 0.2 s, so each half-beat note
  // or rest takes 0.1 s and the whole clip 0.5 s. The rests keep the equal notes apart; without
  // them they would run together. No rest follows the last note.
  s.hurry =
      clip("hurry", Melody{.voice = Tone{.wave = Wave::square, .volume = 0.2f, .envelope = {}},
                           .notes = {{note("A5"), 0.5f},
                                     {kRest, 0.5f},
                                     {note("A5"), 0.5f},
                                     {kRest, 0.5f},
                                     {note("A5"), 0.5f}},
                           .bpm = 300});
  // A falling C minor chord, its last note held twice as long. At 200 beats a minute a beat is 0.3
  // s, so the four beats take 1.2 s, which fits within the scene's level end pause of 1.6 s.
  s.lose =
      clip("lose", Melody{.voice = Tone{.wave = Wave::triangle, .volume = 0.4f, .envelope = {}},
                          .notes = {{note("G4"), 1}, {note("Eb4"), 1}, {note("C4"), 2}},
                          .bpm = 200});
  // A low buzz that sags from 150 to 120 Hz. A saw wave is rich in overtones, and the low-pass at
  // 1500 Hz, ten times the starting pitch, dulls the upper ones.
  s.noh = clip("noh", Tone{.wave = Wave::saw,
                           .frequency = 150,
                           .end_frequency = 120,
                           .duration = 0.3f,
                           .volume = 0.3f,
                           .lowpass = 1500,
                           .envelope = {}});
  // A clip added to BubbleSounds has to be assigned above and also passed on in build_manager,
  // which copies the fields one by one.
  return s;
}

}  // namespace

const BubbleSounds& bubble_sounds() {
  // A function's static is initialised on the first call only, even if several threads arrive
  // together. Later calls cost no synthesis, and the returned reference stays good until the
  // program exits.
  static const BubbleSounds sounds = make_sounds();
  return sounds;
}

}  // namespace pa::bubbles
