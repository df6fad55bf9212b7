/*
 * Drives sound sources frame by frame and judges them by the peak of the mix, the playback
 * position and the playing state. A source has one main clip, which can loop, pause and report its
 * position, plus one-shots that sound on top of it. Stopping, pausing, disabling or destroying the
 * source affects both kinds. At 60 frames a second a half-second clip lasts 30 frames, and the
 * timing tests count on that exact frame. Misuse, such as a missing clip or a bad setting, is
 * logged and leaves the source usable.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "audio_fixture.h"
#include "engine/core/log.h"
#include "engine/scene/inspector.h"

namespace pa::test {
namespace {

TEST_F(AudioTest, OneShotPlaysOverLoopAndLoopGoesOnAfterIt) {
  SoundSource& s = source(constant_clip("ride", 1.0f, 0.25f), /*loop=*/true);
  s.play();
  s.play_one_shot(constant_clip("blade", 0.1f, 0.5f));  // six frames long
  frames(1);
  // The loop's 0.25 and the one-shot's 0.5 add up to 0.75.
  EXPECT_NEAR(peak(), 0.75f, 1e-5f);
  EXPECT_EQ(s.one_shot_count(), 1);
  frames(6);
  EXPECT_EQ(s.one_shot_count(), 0);
  EXPECT_NEAR(peak(), 0.25f, 1e-5f);
  frames(60);  // past the loop's own length
  EXPECT_TRUE(s.is_playing());
  EXPECT_NEAR(peak(), 0.25f, 1e-5f);
  // 1 + 6 + 60 = 67 frames have passed; taking off one full second of loop leaves 7 frames, about
  // 0.117 s.
  EXPECT_NEAR(s.playback_position(), 67.0f / 60.0f - 1.0f, 1e-4f);
}

TEST_F(AudioTest, OneShotVolumeScaleAndSourceVolumeMultiply) {
  SoundSource& s = source(nullptr);
  s.set_volume(0.5f);
  s.play_one_shot(constant_clip("hit", 1.0f, 1.0f), 0.5f);
  frames(1);
  // Clip level 1.0 times source volume 0.5 times one-shot scale 0.5 gives 0.25.
  EXPECT_NEAR(peak(), 0.25f, 1e-5f);
  EXPECT_FALSE(s.is_playing()) << "a one-shot is not the main clip";
}

TEST_F(AudioTest, StoppedSourceIsSilent) {
  SoundSource& s = source(constant_clip("ride", 1.0f, 0.25f), true);
  s.play();
  s.play_one_shot(constant_clip("blade", 1.0f, 0.5f));
  frames(2);
  s.stop();
  frames(1);
  EXPECT_FALSE(s.is_playing());
  EXPECT_EQ(s.one_shot_count(), 0);
  // stop cuts the sound without a fade, so the very next frame is silent.
  EXPECT_EQ(peak(), 0.0f);
  EXPECT_EQ(s.playback_position(), 0.0f);
}

TEST_F(AudioTest, PauseHoldsPositionAndUnpauseResumes) {
  SoundSource& s = source(constant_clip("music", 2.0f, 0.5f));
  s.play();
  s.play_one_shot(constant_clip("blade", 1.0f, 0.25f));
  frames(10);
  const float held = s.playback_position();
  EXPECT_NEAR(held, 10 * kFrame, 1e-4f);
  s.pause();
  frames(20);
  EXPECT_FALSE(s.is_playing());
  EXPECT_TRUE(s.is_paused());
  // Exact equality, since the 20 paused frames must not move the position at all.
  EXPECT_EQ(s.playback_position(), held);
  EXPECT_EQ(s.one_shot_count(), 1) << "a paused one-shot waits, it is not dropped";
  EXPECT_EQ(peak(), 0.0f);
  s.unpause();
  frames(10);
  EXPECT_TRUE(s.is_playing());
  EXPECT_NEAR(s.playback_position(), 20 * kFrame, 1e-4f);
  // After 20 audible frames the one-second one-shot is still sounding, so the peak is 0.5 + 0.25.
  EXPECT_NEAR(peak(), 0.75f, 1e-5f);

  s.pause();
  s.play();  // play starts over, it does not resume
  EXPECT_TRUE(s.is_playing());
  EXPECT_EQ(s.playback_position(), 0.0f);
}

// The clip ends after its length at 60 Hz frames, whatever the rate it is played at.
TEST_F(AudioTest, ClipPlaysForItsLengthThenStops) {
  struct Case {
    float pitch;
    int frames_to_end;
  };
  for (Case c : {Case{1.0f, 30}, Case{2.0f, 15}, Case{0.5f, 60}}) {
    SCOPED_TRACE(c.pitch);
    SoundSource& s = source(constant_clip("half second", 0.5f, 0.5f));
    s.set_pitch(c.pitch);
    s.play();
    // One frame short of the end, so the clip is caught ending neither early nor late. Half a
    // second at pitch 2 lasts 0.25 s, or 15 frames; at pitch 0.5 it lasts 60.
    frames(c.frames_to_end - 1);
    EXPECT_TRUE(s.is_playing());
    frames(1);
    EXPECT_FALSE(s.is_playing());
    EXPECT_EQ(s.playback_position(), 0.0f);
  }
}

TEST_F(AudioTest, TimeScaleZeroDoesNotStopSound) {
  // Sound runs on real time: with game time frozen, 15 frames still bring the clip to 0.25 s.
  world.time().set_time_scale(0);
  SoundSource& s = source(constant_clip("half second", 0.5f, 0.5f));
  s.play();
  frames(15);
  EXPECT_NEAR(s.playback_position(), 0.25f, 1e-4f);
  frames(15);
  EXPECT_FALSE(s.is_playing());
}

TEST_F(AudioTest, LoopSwitchedOffWhilePlayingEndsAtClipEnd) {
  SoundSource& s = source(constant_clip("die", 0.5f, 0.5f), true);
  s.play();
  // The clip is 30 frames long, so 40 frames put it 10 into the second pass. After 19 more it
  // stands at 29, and the next frame ends it.
  frames(40);  // into the second pass
  s.set_loop(false);
  frames(19);
  EXPECT_TRUE(s.is_playing());
  frames(1);
  EXPECT_FALSE(s.is_playing());
}

TEST_F(AudioTest, ChangingTheClipStopsTheOldOne) {
  SoundSource& s = source(constant_clip("a", 1.0f, 0.5f), true);
  s.play();
  frames(1);
  s.set_clip(constant_clip("b", 1.0f, 0.25f));
  // The old clip stops inside set_clip itself, before a frame runs, and the new one waits for its
  // own play call.
  EXPECT_FALSE(s.is_playing());
  frames(1);
  EXPECT_EQ(peak(), 0.0f);
}

// A source that is disabled, or whose object (or an ancestor) is inactive, is silent and not
// playing, one-shots included; play calls meanwhile are logged and do nothing.
TEST_F(AudioTest, InactiveSourceIsSilentAndNotPlaying) {
  enum class Off { disabled, object_inactive, parent_inactive };
  for (Off off : {Off::disabled, Off::object_inactive, Off::parent_inactive}) {
    SCOPED_TRACE(static_cast<int>(off));
    SceneObject& parent = world.create_object("hero");
    SceneObject& child = world.create_object("speaker", &parent.placement());
    auto& s = child.add_component<SoundSource>();
    s.set_clip(constant_clip("ride", 1.0f, 0.5f));
    s.set_loop(true);
    s.play();
    s.play_one_shot(constant_clip("blade", 1.0f, 0.25f));
    // Switches the source off or on in the way this round tests, so the checks below are the same
    // for the three cases.
    auto set = [&](bool on) {
      if (off == Off::disabled) s.set_enabled(on);
      if (off == Off::object_inactive) child.set_active(on);
      if (off == Off::parent_inactive) parent.set_active(on);
    };
    set(false);
    frames(1);
    EXPECT_FALSE(s.is_playing());
    EXPECT_EQ(s.one_shot_count(), 0);
    EXPECT_EQ(peak(), 0.0f);

    // Capturing starts after the switch-off, so the count covers just the two refused calls below.
    LogCapture log;
    s.play();
    s.play_one_shot(constant_clip("blade", 1.0f, 0.25f));
    frames(1);
    EXPECT_EQ(peak(), 0.0f);
    EXPECT_EQ(log.count(LogLevel::warning, "inactive"), 1) << "one line per source, not a flood";

    set(true);
    EXPECT_FALSE(s.is_playing()) << "coming back does not restart without play_on_awake";
    s.play();
    EXPECT_TRUE(s.is_playing());
    // Each round needs a new source: the playing one left here would add to the next peak, and the
    // warning is given once per source.
    world.destroy_now(parent);
  }
}

TEST_F(AudioTest, PlayOnAwakeStartsWhenTheSourceBecomesActive) {
  // The clip and the flag are set before end_build, which is when the source becomes active and
  // starts without a play call.
  world.begin_build();
  SceneObject& o = world.create_object("menu");
  auto& s = o.add_component<SoundSource>();
  s.set_clip(constant_clip("menu music", 1.0f, 0.5f));
  s.set_play_on_awake(true);
  world.end_build();
  EXPECT_TRUE(s.is_playing());
  frames(10);
  s.set_enabled(false);
  s.set_enabled(true);
  EXPECT_TRUE(s.is_playing());
  // Ten frames had brought the position to about 0.167 s; switching off and on goes back to 0
  // instead of resuming.
  EXPECT_EQ(s.playback_position(), 0.0f) << "starts over on each activation";
}

TEST_F(AudioTest, MissingClipPlaysNothingWithOneLogLine) {
  SoundSource& s = source(nullptr);
  LogCapture log;
  s.play();
  s.play_one_shot(nullptr);
  frames(1);
  EXPECT_FALSE(s.is_playing());
  EXPECT_EQ(peak(), 0.0f);
  // The two failed calls, one for the main clip and one for the one-shot, share a single line.
  EXPECT_EQ(log.count(LogLevel::warning, "no clip"), 1);
}

TEST_F(AudioTest, DestroyedSourceFreesItsVoices) {
  SoundSource& s = source(constant_clip("ride", 1.0f, 0.5f), true);
  s.play();
  s.play_one_shot(constant_clip("blade", 1.0f, 0.25f));
  EXPECT_EQ(audio().mixer().live_voice_count(), 2);
  // After the next frame s refers to a destroyed component, so the checks from there on go through
  // the audio system.
  world.destroy(s.object());
  frames(1);
  EXPECT_EQ(audio().mixer().live_voice_count(), 0);
  frames(1);
  EXPECT_EQ(peak(), 0.0f);
}

TEST_F(AudioTest, PlayClipAtPointRemovesItsObjectAfterTheClip) {
  for (float scale : {1.0f, 0.0f, 3.0f}) {  // sound runs on real time, whatever the time scale
    SCOPED_TRACE(scale);
    world.time().set_time_scale(scale);
    SoundSource* s = play_clip_at_point(constant_clip("coin", 0.5f, 0.5f), {1, 2, 3}, 0.8f);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->object().placement().position(), (Vec3{1, 2, 3}));
    EXPECT_TRUE(s->spatial());
    EXPECT_EQ(s->volume(), 0.8f);
    // The clip lasts 30 frames. The object must survive 29 and be gone after the next, so s must
    // not be used past that point.
    frames(29);
    EXPECT_NE(world.find("One shot audio"), nullptr);
    frames(1);
    EXPECT_EQ(world.find("One shot audio"), nullptr);
  }
  LogCapture log;
  EXPECT_EQ(play_clip_at_point(nullptr, {}, 1), nullptr);
  EXPECT_EQ(log.count(LogLevel::warning, "without a clip"), 1);
}

TEST_F(AudioTest, BadSettingsAreLoggedAndKeptSane) {
  SoundSource& s = source(nullptr);
  LogCapture log;
  s.set_volume(2);
  EXPECT_EQ(s.volume(), 1.0f);
  s.set_volume(std::nanf(""));
  EXPECT_EQ(s.volume(), 1.0f);
  s.set_pitch(-1);
  EXPECT_EQ(s.pitch(), 0.0f);
  s.set_distances(0, 10);
  EXPECT_EQ(s.min_distance(), 1.0f);
  s.set_distances(5, 2);
  EXPECT_EQ(s.max_distance(), 5.0f);
  // Five bad calls give three warnings, so a correction is not necessarily logged. The volume of 2
  // is cut to 1, the negative pitch becomes 0, and a maximum below the minimum is raised to it.
  EXPECT_EQ(log.count(LogLevel::warning), 3);
}

// Keeps inspected fields as text under their names. Groups are ignored, so equal names in
// different groups overwrite each other and the last one stays; vectors, colours and objects leave
// just a word for their type.
class FieldRecorder : public Inspector {
 public:
  std::map<std::string, std::string> fields;
  void field(std::string_view n, bool v) override { put(n, v ? "true" : "false"); }
  void field(std::string_view n, int v) override { put(n, std::to_string(v)); }
  void field(std::string_view n, float v) override { put(n, std::to_string(v)); }
  void field(std::string_view n, double v) override { put(n, std::to_string(v)); }
  void field(std::string_view n, std::string_view v) override { put(n, std::string(v)); }
  void field(std::string_view n, Vec2) override { put(n, "vec2"); }
  void field(std::string_view n, Vec3) override { put(n, "vec3"); }
  void field(std::string_view n, Color) override { put(n, "color"); }
  void field(std::string_view n, const SceneObject*) override { put(n, "object"); }
  void begin_group(std::string_view) override {}
  void end_group() override {}

 private:
  void put(std::string_view n, std::string v) { fields[std::string(n)] = std::move(v); }
};

TEST_F(AudioTest, InspectShowsClipPlayingVolumeAndLoop) {
  SoundSource& s = source(constant_clip("ride music", 1.0f, 0.5f), true);
  s.set_volume(0.5f);
  s.play();
  FieldRecorder r;
  s.inspect(r);
  EXPECT_EQ(r.fields["clip"], "ride music");
  EXPECT_EQ(r.fields["playing"], "true");
  // Formatted by the same std::to_string as in the recorder, so the texts match exactly.
  EXPECT_EQ(r.fields["volume"], std::to_string(0.5f));
  EXPECT_EQ(r.fields["loop"], "true");
}

}  // namespace
}  // namespace pa::test
