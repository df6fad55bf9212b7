/*
 * Opens an SDL audio device whose callback pulls samples from the engine's shared audio output.
 * The constructor records each stage it reaches, so pausing and destruction touch only what was
 * really opened.
 */
#include "platform/sdl/audio_device.h"

#include <SDL.h>

#include <string>

#include "engine/audio/audio_output.h"
#include "engine/audio/sound_clip.h"
#include "engine/core/log.h"

namespace pa {
namespace {

constexpr int kDeviceBufferFrames = 1024;  // about 23 ms: short enough to feel immediate

// SDL calls this from its audio thread, not the game's. A stereo float frame takes 8 bytes, so
// 8192 bytes ask for 1024 frames.
void fill(void* /*user*/, Uint8* stream, int bytes) {
  audio_output().read_output(reinterpret_cast<float*>(stream),
                             bytes / static_cast<int>(2 * sizeof(float)));
}

}  // namespace

AudioDevice::AudioDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log::warning("audio", std::string("no sound: ") + SDL_GetError());
    return;
  }
  subsystem_ = true;
  SDL_AudioSpec want{};
  want.freq = kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = kDeviceBufferFrames;
  want.callback = fill;
  // No allowed changes: SDL converts whatever the hardware needs behind the callback.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (device_ == 0) {
    log::warning("audio", std::string("no sound device, the game runs silent: ") + SDL_GetError());
    return;
  }
  log::info("audio", std::string("sound on ") + SDL_GetCurrentAudioDriver());
  // SDL opens a device paused, so the callback would not run without this.
  SDL_PauseAudioDevice(device_, 0);
}

AudioDevice::~AudioDevice() {
  // Closing the device ends the callback before its subsystem goes away.
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::set_paused(bool paused) {
  if (device_ != 0) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

}  // namespace pa
