// Ghost recordings from arbitrary bytes: read as a kept recording's text, and as the bits of a
// recording whose header and check are sound (which reaches the decoder of every step); each
// one that loads is played to its end.
#include <algorithm>
#include <string>

#include "fuzz/fuzz_targets.h"
#include "game/tiltball/ghost_track.h"

namespace pa::fuzz {
namespace {

void play(std::string_view text) {
  GhostReader reader;
  std::string why;
  if (reader.load(text, 1, why) != GhostReader::Fault::none) return;
  GhostPose pose;
  int steps = 0;
  while (reader.next(pose)) ++steps;
  if (steps != reader.steps()) __builtin_trap();
}

}  // namespace

void ghost_recording(Bytes data) {
  play(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
  if (data.size() < 2) return;
  const int steps = std::max(1, (data[0] << 8 | data[1]) % kMaxGhostSteps);
  play(ghost_text(1, steps, data.subspan(2)));
}

}  // namespace pa::fuzz
