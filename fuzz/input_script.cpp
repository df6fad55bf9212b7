// Input scripts from arbitrary bytes: parsed, and when they parse, played from frame 0 on a
// fresh world (scenes they load included), up to a few seconds of frames.
#include <algorithm>
#include <string>
#include <string_view>

#include "fuzz/fuzz_targets.h"
#include "fuzz/fuzz_world.h"
#include "platform/app/input_script.h"

namespace pa::fuzz {
namespace {
constexpr int64_t kMostFrames = 240;
}  // namespace

void input_script(Bytes data) {
  InputScript script;
  std::string error;
  std::string_view text(reinterpret_cast<const char*>(data.data()), data.size());
  if (!script.parse(text, error)) return;
  auto world = fresh_world();
  const int64_t frames = std::min(script.last_frame() + 1, kMostFrames);
  for (int64_t f = 0; f < frames && !world->quit_requested(); ++f) {
    script.apply(*world, f, [](const std::string&) {});
    world->frame(1.0f / 60);
  }
}

}  // namespace pa::fuzz
