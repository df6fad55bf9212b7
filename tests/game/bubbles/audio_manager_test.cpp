// The sound manager: one object per sound, removed after the clip's length; pause and resume.
#include <gtest/gtest.h>

#include "support/app_world.h"

#include "engine/audio/sound_clip.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/static_state.h"
#include "engine/scene/world.h"
#include "game/bubbles/AudioManager.h"

namespace pa {
namespace {

// The sample count sets the clip's length, which decides when the manager removes the sound. A
// fraction of a sample is cut off.
ClipPtr clip_of(const char* name, float seconds) {
  return make_clip(name, std::vector<float>(static_cast<size_t>(seconds * kSampleRate), 0.1f));
}

class Sounds : public testing::Test {
 protected:
  // The singleton's state outlives a test. One test below leaves Instance() answering null, so
  // without this reset the order of the tests would matter.
  void SetUp() override { static_state::reset_all(); }
  int named(const std::string& name) const {
    int n = 0;
    // A destroyed object may still be in the world's list, so it is left out of the count.
    for (const auto& o : world.objects())
      if (!o->destroyed() && o->name() == name) ++n;
    return n;
  }
  // Runs whole frames until the time is covered, so it may overshoot by a frame. Tests keep their
  // clip lengths well clear of that.
  void run(float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60) world.frame(1.0f / 60);
  }
  // Must be declared before the reference below, which is bound to the world it owns.
  std::unique_ptr<World> app = app_world();
  World& world = *app;
};

TEST_F(Sounds, EachEffectGetsItsOwnObjectUntilItsClipHasPlayed) {
  AudioManager* audio = AudioManager::Instance();
  ASSERT_NE(audio, nullptr);
  const ClipPtr pop = clip_of("pop", 0.25f);
  audio->Play(pop, &audio->placement(), 1, false);
  audio->Play(clip_of("knock", 0.5f), &audio->placement(), 1, false);
  EXPECT_EQ(named("Audio: pop"), 1);
  EXPECT_EQ(named("Audio: knock"), 1);
  EXPECT_EQ(audio->activeAudio().size(), 2u);
  // 0.3 s is past the 0.25 s clip but short of the 0.5 s one.
  run(0.3f);
  EXPECT_EQ(named("Audio: pop"), 0);
  EXPECT_EQ(named("Audio: knock"), 1);
  // The list of active sounds is checked one frame after the object has gone, which gives the
  // manager an update in which to drop the entry.
  world.frame(1.0f / 60);
  EXPECT_EQ(audio->activeAudio().size(), 1u);
}

TEST_F(Sounds, ALoopingSoundEndsAfterOnePass) {
  AudioManager* audio = AudioManager::Instance();
  // The source is marked as looping, yet its object still goes after one clip length of 0.2 s. A
  // null emitter is accepted.
  SoundSource* loop = audio->PlayLoop(clip_of("hum", 0.2f), nullptr, 0.5f);
  ASSERT_NE(loop, nullptr);
  EXPECT_TRUE(loop->loop());
  run(0.25f);
  EXPECT_EQ(named("Audio: hum"), 0);
  world.frame(1.0f / 60);
  EXPECT_TRUE(audio->activeAudio().empty());
}

TEST_F(Sounds, EffectsAndMusicPauseApart) {
  AudioManager* audio = AudioManager::Instance();
  // No frame runs in this test, so only the pause calls can change whether a source is playing.
  SoundSource* music = audio->PlayMusic(clip_of("tune", 5), 0.8f);
  SoundSource* fx = audio->Play(clip_of("zap", 5));
  audio->PauseFX();
  EXPECT_TRUE(music->is_playing());
  EXPECT_FALSE(fx->is_playing());
  audio->UnpauseFX();
  audio->PauseMusic();
  EXPECT_FALSE(music->is_playing());
  EXPECT_TRUE(fx->is_playing());
  audio->UnpauseMusic();
  EXPECT_TRUE(music->is_playing());
}

TEST_F(Sounds, MusicCallsWithoutMusicAndStopOfAStrangerAreHarmless) {
  AudioManager* audio = AudioManager::Instance();
  // With no music started, both calls must simply return.
  audio->UnpauseMusic();
  audio->PauseMusic();
  SceneObject& stranger = world.create_object("stranger");
  auto& source = stranger.add_component<SoundSource>();
  LogCapture log;
  // The manager did not create this source, so it warns and leaves the object alone. Its own
  // sound, stopped below, is destroyed without waiting for a frame.
  audio->Stop(&source);
  EXPECT_EQ(log.count(LogLevel::warning, "Stop"), 1);
  EXPECT_FALSE(stranger.destroyed());
  EXPECT_EQ(audio->Play(nullptr), nullptr);
  SoundSource* mine = audio->Play(clip_of("beep", 2));
  audio->Stop(mine);
  EXPECT_EQ(named("Audio: beep"), 0);
}

TEST_F(Sounds, TheManagerIsFoundOrCreatedOnce) {
  // Capturing starts before the first Instance(), since creation is what gets logged. A count of
  // one after further calls shows that nothing was made again.
  LogCapture log;
  AudioManager* first = AudioManager::Instance();
  EXPECT_EQ(first->object().name(), "(singleton) AudioManager");
  EXPECT_TRUE(first->object().keep_across_loads());
  EXPECT_EQ(AudioManager::Instance(), first);
  EXPECT_EQ(log.count(LogLevel::info, "[Singleton] An instance of AudioManager"), 1);
}

TEST_F(Sounds, AManagerPlacedInTheSceneIsUsed) {
  SceneObject& placed = world.create_object("Sounds");
  // Added before Instance() is first called, so the lookup finds this one and makes no object of
  // its own.
  auto& audio = placed.add_component<AudioManager>();
  LogCapture log;
  EXPECT_EQ(AudioManager::Instance(), &audio);
  EXPECT_TRUE(log.contains("[Singleton] Using instance already created: Sounds"));
}

TEST_F(Sounds, TwoManagersAreReportedAndNoneIsMadeAfterOneWasDestroyed) {
  SceneObject& a = world.create_object("A");
  a.add_component<AudioManager>();
  world.create_object("B").add_component<AudioManager>();
  LogCapture log;
  // Two managers are an error in the log, but the caller still gets one of them.
  EXPECT_NE(AudioManager::Instance(), nullptr);
  EXPECT_EQ(log.count(LogLevel::error, "more than 1 singleton"), 1);
  // B is still in the world, but once the manager in use is destroyed Instance() warns and answers
  // null. Callers must therefore be ready for null.
  world.destroy_now(a);
  EXPECT_EQ(AudioManager::Instance(), nullptr);
  EXPECT_EQ(log.count(LogLevel::warning, "already destroyed on application quit"), 1);
}

}  // namespace
}  // namespace pa
