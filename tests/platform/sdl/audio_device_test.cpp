/*
 * Opens the SDL audio device under a driver picked through SDL_AUDIODRIVER, first with a name that
 * must fail and then with SDL's dummy driver. Sound goes in through audio_output(), whose queued
 * frame count shows whether the device is draining it.
 */
#include "platform/sdl/audio_device.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/core/log.h"

namespace pa {
namespace {

class AudioDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Copied at once, because a later setenv may invalidate getenv's pointer.
    saved_ = std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "";
  }
  void TearDown() override {
    if (saved_.empty()) {
      unsetenv("SDL_AUDIODRIVER");
    } else {
      setenv("SDL_AUDIODRIVER", saved_.c_str(), 1);
    }
  }
  std::string saved_;
};

TEST_F(AudioDeviceTest, NoDeviceIsALogLineAndASilentGame) {
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  LogCapture log;
  AudioDevice device;
  EXPECT_FALSE(device.open());
  EXPECT_EQ(log.count(LogLevel::warning, "no sound"), 1);
  device.set_paused(true);  // harmless without a device
}

TEST_F(AudioDeviceTest, TheDevicePlaysWhatTheMixerQueued) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  AudioDevice device;
  ASSERT_TRUE(device.open());
  AudioOutput& out = audio_output();
  std::vector<float> block(2 * AudioOutput::kPrimeFrames * 2, 0.25f);
  out.write(block.data(), AudioOutput::kPrimeFrames * 2);
  int queued = out.queued_frames();
  ASSERT_GT(queued, 0);
  // The queue drains in the device's own time, so poll in 10 ms steps for about a second at most.
  for (int i = 0; i < 100 && out.queued_frames() >= queued; ++i) SDL_Delay(10);
  EXPECT_LT(out.queued_frames(), queued);

  // Paused, the device stops taking sound.
  device.set_paused(true);
  // Lets draining already under way finish, so that the held count is steady.
  SDL_Delay(50);
  out.write(block.data(), AudioOutput::kPrimeFrames);
  int held = out.queued_frames();
  SDL_Delay(100);
  EXPECT_EQ(out.queued_frames(), held);
}

}  // namespace
}  // namespace pa
