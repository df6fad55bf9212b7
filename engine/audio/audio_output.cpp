/*
 * Passes stereo frames from one thread to another without a lock. The two counters hold total
 * frames written and read, so their difference is the fill level, and masking turns a count into a
 * slot. Only write moves written_ and only read_output moves read_. Each stores its counter with
 * release after copying the samples, and the other side loads it with acquire, so a frame is
 * complete before it is announced and a slot is free before it is refilled.
 */
#include "engine/audio/audio_output.h"

#include <algorithm>

namespace pa {
namespace {

constexpr uint64_t kCapacity = AudioOutput::kCapacityFrames;
static_assert((kCapacity & (kCapacity - 1)) == 0, "the ring wraps by masking");

}  // namespace

AudioOutput::AudioOutput() : ring_(2 * kCapacity, 0.0f) {}

int AudioOutput::write(const float* interleaved, int frames) {
  if (frames <= 0) return 0;
  const uint64_t w = written_.load(std::memory_order_relaxed);
  const uint64_t r = read_.load(std::memory_order_acquire);
  // With w = 5000 and r = 2000, 3000 frames are queued, so at most 1096 more fit, starting at slot
  // 904.
  const int n = static_cast<int>(std::min<uint64_t>(frames, kCapacity - (w - r)));
  for (int i = 0; i < n; ++i) {
    const uint64_t slot = (w + i) & (kCapacity - 1);
    ring_[2 * slot] = interleaved[2 * i];
    ring_[2 * slot + 1] = interleaved[2 * i + 1];
  }
  written_.store(w + n, std::memory_order_release);
  return n;
}

int AudioOutput::read_output(float* interleaved, int frames) {
  if (frames <= 0) return 0;
  const uint64_t w = written_.load(std::memory_order_acquire);
  const uint64_t r = read_.load(std::memory_order_relaxed);
  const uint64_t queued = w - r;
  if (!primed_ && queued >= static_cast<uint64_t>(kPrimeFrames)) primed_ = true;
  const int n = primed_ ? static_cast<int>(std::min<uint64_t>(frames, queued)) : 0;
  for (int i = 0; i < n; ++i) {
    const uint64_t slot = (r + i) & (kCapacity - 1);
    interleaved[2 * i] = ring_[2 * slot];
    interleaved[2 * i + 1] = ring_[2 * slot + 1];
  }
  std::fill(interleaved + 2 * n, interleaved + 2 * frames, 0.0f);
  if (n < frames) primed_ = false;  // ran dry: wait for a cushion before playing again
  read_.store(r + n, std::memory_order_release);
  return n;
}

int AudioOutput::queued_frames() const {
  // Read position first: the write position seen afterwards is never behind it.
  const uint64_t r = read_.load(std::memory_order_acquire);
  return static_cast<int>(written_.load(std::memory_order_acquire) - r);
}

AudioOutput& audio_output() {
  static AudioOutput output;
  return output;
}

}  // namespace pa
