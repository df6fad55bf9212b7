/*
 * Builds short clips from recipes and measures the samples that come out. The checks compare
 * loudness, zero crossings and sample-to-sample steps with values worked out from the recipe, so
 * no stored reference audio is needed. Three helpers do the measuring, and two shared layers, a
 * beep and a delayed noise burst, feed several of the tests. Recipes with bad values are rendered
 * under a log capture, so both the warnings and the replacement sound can be checked.
 */
#include "engine/audio/synth.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"

namespace pa::synth {
namespace {

// Root mean square of the samples in [from, to). The end is clamped to the clip, so the default
// covers everything up to the last sample, and an empty range gives 0 instead of dividing by zero.
float rms(const std::vector<float>& s, size_t from = 0, size_t to = SIZE_MAX) {
  to = std::min(to, s.size());
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
  return to > from ? static_cast<float>(std::sqrt(sum / double(to - from))) : 0.0f;
}

// Counts sign changes between neighbours in [from, to), with zero taken as positive. The end is
// not clamped here, so callers must keep it within the clip.
int zero_crossings(const std::vector<float>& s, size_t from, size_t to) {
  int n = 0;
  for (size_t i = from + 1; i < to; ++i) n += (s[i - 1] < 0) != (s[i] < 0);
  return n;
}

// Mean size of sample-to-sample steps relative to the level: high for hiss, low for rumble.
float roughness(const std::vector<float>& s) {
  double d = 0;
  for (size_t i = 1; i < s.size(); ++i) d += std::fabs(s[i] - s[i - 1]);
  // Dividing by the level lets clips of different loudness be compared, since a filter changes the
  // level as well. The clip must be neither empty nor silent.
  return static_cast<float>(d / double(s.size())) / rms(s);
}

const Tone kBeep{.wave = Wave::square, .frequency = 660, .duration = 0.25f};
const Noise kBurst{.duration = 0.2f, .start = 0.1f, .lowpass = 2000};

TEST(Synth, ClipsHaveTheirRecipesLengthAndAreNotSilent) {
  // The notes and the rest add up to 0.5 + 0.5 + 1 + 2 = 4 beats, and at 120 bpm a beat takes half
  // a second, which gives 2 s.
  const Melody tune{.voice = {.wave = Wave::triangle},
                    .notes = {{note("C5"), 0.5f}, {note("E5"), 0.5f}, {kRest, 1}, {note("G5"), 2}},
                    .bpm = 120};
  // Without the spaces the pattern has 16 steps, 0.125 s each when they fill 2 s. The last hit is
  // on step 14, counted from 0, so it starts at 1.75 s and its 0.3 s tail ends at 2.05 s unless
  // the clip loops.
  const Rhythm beat{.hit = Noise{.duration = 0.3f, .highpass = 3000},
                    .pattern = "X... x... X... x.x.",
                    .bpm = 120};
  struct Case {
    const char* name;
    Mix mix;
    float length;
  };
  const Case cases[] = {
      {"tone", {.layers = {kBeep}}, 0.25f},
      {"noise with a delay", {.layers = {kBurst}}, 0.3f},
      {"layers", {.layers = {kBeep, kBurst}}, 0.3f},
      {"melody: 4 beats at 120 bpm", {.layers = {tune}}, 2.0f},
      {"drum loop keeps time", {.layers = {beat}, .loop = true}, 2.0f},
      {"drum one-off keeps its last tail", {.layers = {beat}}, 1.75f + 0.3f},
      {"fixed length", {.layers = {tune}, .length = 1.5f}, 1.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClipPtr clip = synth::clip(c.name, c.mix);
    EXPECT_EQ(clip->name(), c.name);
    EXPECT_EQ(clip->frame_count(), static_cast<int>(c.length * kSampleRate));
    EXPECT_GT(rms(clip->samples()), 0.01f);
    float peak = 0;
    for (float x : clip->samples()) peak = std::max(peak, std::fabs(x));
    EXPECT_LE(peak, 1.0f);
  }
}

TEST(Synth, WaveShapesHaveTheirLevels) {
  struct Case {
    Wave wave;
    float rms;
  };
  for (Case c : {Case{Wave::sine, 0.7071f}, Case{Wave::square, 1.0f}, Case{Wave::saw, 0.5774f},
                 Case{Wave::triangle, 0.5774f}}) {
    SCOPED_TRACE(static_cast<int>(c.wave));
    // Full volume with no attack or release keeps the envelope flat, so the RMS over the whole
    // clip is that of the bare wave: 1/√2 for a sine, 1/√3 for a saw or a triangle.
    ClipPtr t = clip("w", Tone{.wave = c.wave,
                               .frequency = 441,
                               .duration = 1,
                               .volume = 1,
                               .envelope = {.attack = 0, .release = 0}});
    EXPECT_NEAR(rms(t->samples()), c.rms, 0.02f);
    // Each cycle crosses zero twice, so one second at 441 Hz gives about 882 crossings. The margin
    // of 2 covers the clip's edges.
    EXPECT_NEAR(zero_crossings(t->samples(), 0, kSampleRate), 2 * 441, 2);
  }
}

TEST(Synth, EnvelopeShapesTheLevel) {
  ClipPtr c = clip(
      "adsr", Tone{.wave = Wave::square,
                   .frequency = 441,
                   .duration = 1,
                   .volume = 1,
                   .envelope = {.attack = 0.1f, .decay = 0.1f, .sustain = 0.5f, .release = 0.2f}});
  const auto& s = c->samples();
  const size_t tenth = kSampleRate / 10;
  // Covers the first 25 ms of a 100 ms attack. A straight ramp would reach 0.25 by then, an RMS of
  // about 0.14.
  EXPECT_LT(rms(s, 0, tenth / 4), 0.2f) << "starts from silence";
  // Attack and decay are over at 0.2 s and the release starts at 0.8 s, so 0.3 to 0.7 s holds
  // nothing but the sustain. A full-volume square has an RMS equal to its envelope level.
  EXPECT_NEAR(rms(s, 3 * tenth, 7 * tenth), 0.5f, 0.02f) << "sustain level";
  EXPECT_LT(rms(s, s.size() - tenth / 4), 0.1f) << "released to silence";
}

TEST(Synth, SweepRaisesThePitch) {
  ClipPtr c = clip("sweep", Tone{.frequency = 200, .end_frequency = 1600, .duration = 1});
  const size_t half = c->samples().size() / 2;
  // A linear sweep would average 550 Hz in the first half and 1250 Hz in the second, a ratio of
  // about 2.3, so a factor of 2 leaves some room.
  EXPECT_GT(zero_crossings(c->samples(), half, 2 * half),
            2 * zero_crossings(c->samples(), 0, half));
}

TEST(Synth, LowpassTakesTheHissOut) {
  ClipPtr white = clip("white", Noise{.duration = 0.5f});
  ClipPtr dull = clip("dull", Noise{.duration = 0.5f, .lowpass = 500});
  ClipPtr thin = clip("thin", Noise{.duration = 0.5f, .highpass = 5000});
  EXPECT_LT(roughness(dull->samples()), 0.5f * roughness(white->samples()));
  EXPECT_GT(roughness(thin->samples()), roughness(white->samples()));
}

TEST(Synth, SameRecipeSameSamplesOtherSeedOtherNoise) {
  Mix m{.layers = {kBeep, kBurst}};
  // The clips get different names, so only their samples are compared.
  EXPECT_EQ(clip("a", m)->samples(), clip("b", m)->samples());
  Noise other = kBurst;
  other.seed = 2;
  EXPECT_NE(clip("a", kBurst)->samples(), clip("b", other)->samples());
}

// A looping clip carries the sound that rings past its end at its start, so the seam is smooth.
TEST(Synth, LoopWrapsTheTailToTheStart) {
  // Sounds from 0.8 to 1.3 s, so 0.3 s of it lies past the end of a 1 s clip.
  const Tone late{.frequency = 300, .duration = 0.5f, .start = 0.8f};
  ClipPtr cut = clip("cut", Mix{.layers = {late}, .length = 1});
  ClipPtr loop = clip("loop", Mix{.layers = {late}, .length = 1, .loop = true});
  ASSERT_EQ(loop->frame_count(), kSampleRate);
  // Exactly zero, because nothing sounds before 0.8 s and the cut clip drops its tail.
  EXPECT_EQ(rms(cut->samples(), 0, kSampleRate / 10), 0.0f);
  EXPECT_GT(rms(loop->samples(), 0, kSampleRate / 10), 0.1f);
}

TEST(Synth, NoteNames) {
  struct Case {
    const char* name;
    float key;
  };
  // Keys are MIDI note numbers, and C-1 and G9 are the two ends of that range, 0 and 127.
  for (Case c : {Case{"A4", 69}, Case{"C4", 60}, Case{"F#3", 54}, Case{"Bb2", 46}, Case{"C-1", 0},
                 Case{"G9", 127}, Case{"-", kRest}}) {
    EXPECT_EQ(note(c.name), c.key) << c.name;
  }
  LogCapture log;
  // An unknown letter, a missing octave, a lower-case letter, a second octave digit and an empty
  // name each give a rest and one warning, hence the count of 5.
  for (const char* bad : {"H2", "C", "c4", "C44", ""}) EXPECT_EQ(note(bad), kRest) << bad;
  EXPECT_EQ(log.count(LogLevel::warning, "not understood"), 5);
}

TEST(Synth, BadRecipeValuesAreLoggedAndReplaced) {
  LogCapture log;
  // Each layer has its own fault, and the gain of 2 pushes the mix up, so the loop below also
  // shows that the output stays finite and within ±1.
  ClipPtr c =
      clip("broken", Mix{.layers = {Tone{.frequency = std::nanf(""), .duration = 0.1f},
                                    Noise{.duration = -1}, Rhythm{.hit = kBeep, .pattern = "X?X"}},
                         .gain = 2});
  EXPECT_GE(log.count(LogLevel::warning, "frequency"), 1);
  EXPECT_GE(log.count(LogLevel::warning, "duration"), 1);
  EXPECT_EQ(log.count(LogLevel::warning, "read as a rest"), 1);
  EXPECT_GT(rms(c->samples()), 0.01f);
  for (float x : c->samples()) ASSERT_TRUE(std::isfinite(x) && std::fabs(x) <= 1.0f);

  log.clear();
  EXPECT_EQ(clip("nothing", Mix{})->frame_count(), 0);
  EXPECT_EQ(log.count(LogLevel::warning, "empty clip"), 1);
}

}  // namespace
}  // namespace pa::synth
