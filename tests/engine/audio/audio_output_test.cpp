/*
 * Exercises the queue between the mixing side, which writes interleaved stereo frames, and the
 * device side, which reads them. Numbered frames go in through write and come back through
 * read_output, so a lost, repeated or swapped sample shows up as a wrong number. Reading hands out
 * silence until kPrimeFrames are queued, and goes back to waiting after it runs dry. The last test
 * runs both sides on separate threads.
 */
#include "engine/audio/audio_output.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace pa {
namespace {

// Frame i holds (i, -i), so order and channel pairing can be checked after the trip.
std::vector<float> numbered(int first, int frames) {
  std::vector<float> v(2 * frames);
  for (int i = 0; i < frames; ++i) {
    v[2 * i] = static_cast<float>(first + i);
    v[2 * i + 1] = -static_cast<float>(first + i);
  }
  return v;
}

TEST(AudioOutput, SilenceUntilPrimedThenInOrder) {
  AudioOutput out;
  // Prefilled with 7 so that the zeros below show read_output writing silence, not leaving the
  // buffer untouched.
  std::vector<float> buf(2 * 512, 7.0f);
  EXPECT_EQ(out.read_output(buf.data(), 512), 0);
  EXPECT_EQ(buf[0], 0.0f);
  EXPECT_EQ(buf.back(), 0.0f);

  out.write(numbered(0, 1000).data(), 1000);
  EXPECT_EQ(out.read_output(buf.data(), 512), 0) << "less than the cushion queued";
  out.write(numbered(1000, AudioOutput::kPrimeFrames).data(), AudioOutput::kPrimeFrames);
  EXPECT_EQ(out.read_output(buf.data(), 512), 512);
  EXPECT_EQ(buf[0], 0.0f);
  // The refused read consumed nothing: frame 511 sits at index 1022, counted from the first frame
  // ever written.
  EXPECT_EQ(buf[2 * 511], 511.0f);
  EXPECT_EQ(buf[2 * 511 + 1], -511.0f);
}

TEST(AudioOutput, RunningDryFillsSilenceAndWaitsForTheCushionAgain) {
  AudioOutput out;
  out.write(numbered(0, AudioOutput::kPrimeFrames).data(), AudioOutput::kPrimeFrames);
  std::vector<float> buf(2 * 4096);
  EXPECT_EQ(out.read_output(buf.data(), 4096), AudioOutput::kPrimeFrames);
  EXPECT_EQ(buf[2 * (AudioOutput::kPrimeFrames - 1)], AudioOutput::kPrimeFrames - 1.0f);
  EXPECT_EQ(buf[2 * AudioOutput::kPrimeFrames], 0.0f);
  out.write(numbered(0, 100).data(), 100);
  // 100 frames would cover the 50 asked for, yet none come out: running dry put the queue back to
  // waiting for the full cushion.
  EXPECT_EQ(out.read_output(buf.data(), 50), 0);
}

TEST(AudioOutput, FullRingKeepsWhatWasQueuedAndDropsTheRest) {
  AudioOutput out;
  const int more = AudioOutput::kCapacityFrames + 1000;
  // The return value is the number of frames accepted, which lets a caller know how many were
  // dropped.
  EXPECT_EQ(out.write(numbered(0, more).data(), more), AudioOutput::kCapacityFrames);
  EXPECT_EQ(out.queued_frames(), AudioOutput::kCapacityFrames);
  std::vector<float> buf(2 * AudioOutput::kCapacityFrames);
  EXPECT_EQ(out.read_output(buf.data(), AudioOutput::kCapacityFrames),
            AudioOutput::kCapacityFrames);
  EXPECT_EQ(buf[2 * (AudioOutput::kCapacityFrames - 1)], AudioOutput::kCapacityFrames - 1.0f);
}

// One thread writes numbered frames as the main thread would, another reads like a device:
// what arrives is in order, never repeated, and each frame's channels belong together.
TEST(AudioOutput, ConcurrentWriterAndReaderSeeConsistentFrames) {
  AudioOutput out;
  std::atomic<bool> done{false};
  std::thread writer([&] {
    int next = 1;
    for (int round = 0; round < 4000; ++round) {
      std::vector<float> block = numbered(next, 735);
      // Advancing by the accepted count gives refused frames the same numbers again in the next
      // block, so the reader may insist on no gaps. Numbers stay below 4000 * 735 = 2,940,000,
      // which a float holds exactly.
      next += out.write(block.data(), 735);
      std::this_thread::yield();
    }
    done = true;
  });
  std::vector<float> buf(2 * 1024);
  float last = 0;
  long heard = 0;
  bool ordered = true;
  // Draining to zero could spin forever, since a remainder smaller than the cushion may never be
  // handed out. done is tested before the queue length, so once it is true no more frames can
  // arrive.
  while (!done || out.queued_frames() >= AudioOutput::kPrimeFrames) {
    int n = out.read_output(buf.data(), 1024);
    for (int i = 0; i < n; ++i) {
      ordered = ordered && buf[2 * i] == last + 1 && buf[2 * i + 1] == -buf[2 * i];
      last = buf[2 * i];
    }
    heard += n;
  }
  writer.join();
  EXPECT_TRUE(ordered);
  EXPECT_GT(heard, 0);
}

}  // namespace
}  // namespace pa
