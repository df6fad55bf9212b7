// The desktop sound output: an SDL audio device that plays what the engine's mixer queued.
#pragma once

#include <cstdint>

namespace pa {

class AudioDevice {
 public:
  /// Opens the default device (stereo float at the engine's rate) and starts it. Without a
  /// device the game runs silent: one log line, no failure.
  AudioDevice();
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  bool open() const { return device_ != 0; }
  /// Stops or resumes playback (the app went to the background or came back).
  void set_paused(bool paused);

 private:
  uint32_t device_ = 0;
  bool subsystem_ = false;
};

}  // namespace pa
