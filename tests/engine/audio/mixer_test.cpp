/*
 * Checks the mixer at two levels: through a world with sound sources, and directly by starting
 * voices for an owner and inspecting the samples that mix returns. Clips of constant level make an
 * output sample equal to the gain applied, so ramps, limiting and panning can be read straight
 * from the buffer. Other tests cover voice and owner lifetimes, reading between samples, and
 * advance, which moves voices without producing sound. Master volume is shared by the whole
 * process, so tests that change it put it back to 1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "audio_fixture.h"
#include "engine/audio/mixer.h"
#include "engine/audio/synth.h"
#include "engine/core/log.h"

namespace pa::test {
namespace {

TEST_F(AudioTest, MasterVolumeZeroSilencesTheMix) {
  SoundSource& s = source(constant_clip("ride", 1.0f, 0.5f), true);
  s.play();
  frames(1);
  EXPECT_NEAR(peak(), 0.5f, 1e-6f);
  set_master_volume(0);
  // Two frames, because the gain glides down during the first one; the peak then read belongs to
  // the second, which is silent throughout.
  frames(2);
  EXPECT_EQ(peak(), 0.0f);
  EXPECT_TRUE(s.is_playing()) << "master volume silences, it does not stop";
  set_master_volume(0.5f);
  frames(2);
  EXPECT_NEAR(peak(), 0.25f, 1e-6f);
}

TEST(MasterVolume, ClampedAndKeptAcrossWorlds) {
  LogCapture log;
  // Out-of-range values are clamped: 2 becomes 1 and -1 becomes 0. 0.3 comes last so that the NaN
  // below has a recognisable value to leave in place.
  for (auto [set, read] : {std::pair{2.0f, 1.0f}, {-1.0f, 0.0f}, {0.3f, 0.3f}}) {
    set_master_volume(set);
    EXPECT_EQ(master_volume(), read);
  }
  set_master_volume(std::nanf(""));
  EXPECT_EQ(master_volume(), 0.3f);
  EXPECT_EQ(log.count(LogLevel::warning, "master volume"), 1);
  {
    // Creating and destroying a world, then opening another, must not reset the volume.
    auto first = std::make_unique<World>();
    first.reset();
    World second;
    EXPECT_EQ(master_volume(), 0.3f);
  }
  // This test has no fixture to restore the shared volume, so it does so itself.
  set_master_volume(1);
}

class MixerTest : public ::testing::Test {
 protected:
  void TearDown() override { set_master_volume(1); }
  std::vector<float> mix(int frames) {
    std::vector<float> out(2 * frames);
    mixer.mix(out.data(), frames);
    return out;
  }
  // Must be declared before owner, whose initialiser calls add_owner on it.
  Mixer mixer;
  uint32_t owner = mixer.add_owner();
};

// Gain moves glide over a short ramp instead of jumping, so a volume change does not click.
TEST_F(MixerTest, GainChangesGlide) {
  mixer.start(constant_clip("hum", 1.0f, 1.0f), owner, true);
  // Lets the voice settle at full gain, so that the next block shows just the glide.
  mix(1024);
  set_master_volume(0);
  std::vector<float> out = mix(1024);
  EXPECT_GT(out[0], 0.99f);
  // Halfway along a linear ramp from 1 to 0 the gain is 0.5; at kRampFrames it has fully arrived.
  EXPECT_NEAR(out[2 * (Mixer::kRampFrames / 2)], 0.5f, 0.01f);
  EXPECT_EQ(out[2 * Mixer::kRampFrames], 0.0f);

  set_master_volume(1);
  mix(1024);
  // The channels glide separately: left falls from 1 to 0 while right stays at 1.
  mixer.set_owner_params(owner, {.gain_left = 0, .gain_right = 1, .rate = 1});
  out = mix(1024);
  EXPECT_GT(out[0], 0.99f);
  EXPECT_EQ(out[2 * Mixer::kRampFrames], 0.0f);
  EXPECT_EQ(out[2 * Mixer::kRampFrames + 1], 1.0f);
}

TEST_F(MixerTest, SumIsLimitedToFullScaleAndMetered) {
  // Four voices at 0.5 add up to 2.0, which is limited to 1.0; the meter reports the level after
  // limiting.
  for (int i = 0; i < 4; ++i) mixer.start(constant_clip("loud", 1.0f, 0.5f), owner, true);
  std::vector<float> out = mix(512);
  EXPECT_EQ(out[0], 1.0f);
  EXPECT_EQ(mixer.meter().peak, 1.0f);

  Mixer quiet;
  uint32_t o = quiet.add_owner();
  // Zero attack and release keep the sine at full amplitude, so its RMS is 0.5 / sqrt(2), about
  // 0.354. An envelope would pull that down.
  quiet.start(synth::clip("tone", synth::Tone{.frequency = 441,
                                              .duration = 1,
                                              .volume = 0.5f,
                                              .envelope = {.attack = 0, .release = 0}}),
              o, true);
  std::vector<float> buf(2 * 4410);
  quiet.mix(buf.data(), 4410);
  EXPECT_NEAR(quiet.meter().peak, 0.5f, 1e-3f);
  EXPECT_NEAR(quiet.meter().rms, 0.5f / std::sqrt(2.0f), 1e-3f);
}

TEST_F(MixerTest, FullPoolRefusesWithOneLogLineUntilAVoiceFrees) {
  ClipPtr clip = constant_clip("blip", 1.0f, 0.01f);
  VoiceId first;
  for (int i = 0; i < Mixer::kMaxVoices; ++i) {
    VoiceId v = mixer.start(clip, owner, false);
    // No mix call runs in this test, so the voices cannot end by themselves and the pool stays
    // full until stop.
    ASSERT_TRUE(v);
    if (i == 0) first = v;
  }
  LogCapture log;
  EXPECT_FALSE(mixer.start(clip, owner, false));
  EXPECT_FALSE(mixer.start(clip, owner, false));
  EXPECT_EQ(log.count(LogLevel::warning, "voices busy"), 1);
  mixer.stop(first);
  EXPECT_FALSE(mixer.alive(first));
  VoiceId again = mixer.start(clip, owner, false);
  EXPECT_TRUE(again);
  // Ids must differ even when the slot is the same, or a holder of the old id would control the
  // new voice.
  EXPECT_NE(again, first) << "a reused slot is a new voice";
}

TEST_F(MixerTest, RemovedOwnerStopsItsVoicesAndItsIdIsReused) {
  uint32_t other = mixer.add_owner();
  VoiceId v = mixer.start(constant_clip("a", 1.0f, 0.5f), other, true);
  mixer.remove_owner(other);
  EXPECT_FALSE(mixer.alive(v));
  EXPECT_FALSE(mixer.start(constant_clip("a", 1.0f, 0.5f), other, true)) << "owner is gone";
  // Because ids are handed out again, an owner id must not be kept after remove_owner: it may come
  // to mean somebody else.
  EXPECT_EQ(mixer.add_owner(), other);
}

// Off-pitch voices read between samples; a loop reads across its seam.
TEST_F(MixerTest, OffPitchReadsBetweenSamplesAndAcrossTheLoopSeam) {
  std::vector<float> ramp(100);
  for (int i = 0; i < 100; ++i) ramp[i] = 0.01f * i;
  mixer.set_owner_params(owner, {.rate = 0.75f});
  mixer.start(make_clip("ramp", ramp), owner, true);
  std::vector<float> out = mix(200);
  // At rate 0.75, output frame 1 reads position 0.75 and frame 131 reads 98.25, both between two
  // samples of the ramp.
  for (int m : {1, 2, 3, 100, 131}) {
    const double pos = std::fmod(0.75 * m, 100.0);
    const int j = static_cast<int>(pos);
    const double next = j + 1 < 100 ? ramp[j + 1] : ramp[0];
    EXPECT_NEAR(out[2 * m], ramp[j] + (next - ramp[j]) * (pos - j), 1e-5) << m;
  }
  // Frame 133 reads 99.75, three quarters of the way from sample 99 (0.99) to sample 0 (0), which
  // gives 0.99 * 0.25 = 0.2475.
  EXPECT_NEAR(out[2 * 133], 0.99f * 0.25f, 1e-5f) << "between the last sample and the first";
}

// Runs without an output only advance the voices; each must stand where a real mix would
// leave it and end on the same block: at rate 1, off pitch, looped, over a clip shorter than a
// block, and after a pitch change mid-way.
TEST(MixerAdvance, KeepsVoicesWhereMixingWould) {
  struct Case {
    const char* what;
    float seconds;
    bool loop;
    float rate, later_rate;
  };
  const Case cases[] = {{"straight", 0.3f, false, 1, 1},
                        {"off pitch", 0.3f, false, 1.37f, 1.37f},
                        {"looped off pitch", 0.05f, true, 0.71f, 0.71f},
                        {"short loop", 0.004f, true, 1, 1},
                        {"pitch change", 0.4f, false, 1, 1.9f}};
  for (const Case& c : cases) {
    Mixer mixed, advanced;
    const uint32_t owner = mixed.add_owner();
    // Both mixers are new, so the id from the first is used for the second as well.
    advanced.add_owner();
    ClipPtr clip = constant_clip("tone", c.seconds, 0.25f);
    VoiceId a = mixed.start(clip, owner, c.loop), b = advanced.start(clip, owner, c.loop);
    std::vector<float> out(2 * 1000);
    for (int block = 0; block < 40; ++block) {
      const float rate = block < 5 ? c.rate : c.later_rate;
      mixed.set_owner_params(owner, {1, 1, rate});
      advanced.set_owner_params(owner, {1, 1, rate});
      // Block sizes grow from 300 to 963 frames, within the 1000 that out can hold, so clip ends
      // and loop seams fall at varying places in a block.
      const int frames = 300 + 17 * block;
      mixed.mix(out.data(), frames);
      advanced.advance(frames);
      ASSERT_EQ(mixed.alive(a), advanced.alive(b)) << c.what << " block " << block;
      // Compared exactly, not within a tolerance: advance has to step the position with the same
      // rounding as mix.
      ASSERT_EQ(mixed.position(a), advanced.position(b)) << c.what << " block " << block;
    }
    EXPECT_EQ(advanced.alive(b), c.loop) << c.what;
    EXPECT_EQ(advanced.meter().peak, 0.0f) << c.what << ": nothing was mixed";
  }
}

TEST_F(MixerTest, EmptyClipEndsAtOnce) {
  // Looping is on deliberately: a loop of length zero has no sample to return to, so the voice
  // must end instead of wrapping.
  VoiceId v = mixer.start(make_clip("empty", {}), owner, true);
  mix(16);
  EXPECT_FALSE(mixer.alive(v));
}

// A frame longer than one mixing block is mixed in several, in step with real time.
TEST_F(AudioTest, LongFrameIsMixedInBlocks) {
  SoundSource& s = source(constant_clip("long", 3.0f, 0.5f));
  s.play();
  // The position follows the second argument, 1.25 s; the first is 0 here and does not hold the
  // sound back.
  audio().on_frame(0, 1.25f);
  EXPECT_NEAR(s.playback_position(), 1.25f, 1e-4f);
  EXPECT_NEAR(peak(), 0.5f, 1e-6f);
}

// The headless case: frames go on, nothing reads, the queue stays bounded.
TEST_F(AudioTest, UnreadOutputStaysBounded) {
  source(constant_clip("ride", 1.0f, 0.5f), true).play();
  frames(120);
  EXPECT_LE(audio_output().queued_frames(), AudioOutput::kCapacityFrames);
  EXPECT_GT(audio_output().queued_frames(), 0);
}

}  // namespace
}  // namespace pa::test
