// The hand-over from the main thread (which mixes) to the audio device thread (which plays):
// a lock-free single-producer / single-consumer ring of interleaved stereo frames. It is
// process-wide, so a device callback never points into a world that is gone.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

namespace pa {

class AudioOutput {
 public:
  /// At most this much sound (about 93 ms) waits for the device. When the device falls this
  /// far behind, or is absent as in headless runs, newer frames are dropped instead of
  /// queued: the ring never grows and latency stays bounded.
  static constexpr int kCapacityFrames = 4096;
  /// After running dry the device waits for this much queued sound before playing again, so
  /// frame-time jitter does not chop the sound into bits.
  static constexpr int kPrimeFrames = 2048;

  AudioOutput();

  /// Main thread: queues frames; what does not fit in the ring is dropped. Returns frames kept.
  int write(const float* interleaved, int frames);
  /// Device thread: fills `interleaved` (2 × frames floats), silence where nothing is queued.
  /// Returns the number of frames that carried sound.
  int read_output(float* interleaved, int frames);
  /// Frames queued now (either thread; a snapshot).
  int queued_frames() const;

 private:
  std::vector<float> ring_;  ///< 2 × kCapacityFrames floats
  std::atomic<uint64_t> written_{0};
  std::atomic<uint64_t> read_{0};
  bool primed_ = false;  ///< device thread only
};

/// The one output of the process.
AudioOutput& audio_output();

}  // namespace pa
