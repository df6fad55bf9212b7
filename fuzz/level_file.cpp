// Level files from arbitrary bytes: the bubble board is built from them and played a little;
// the level game's configuration is parsed from the same bytes.
#include <string>

#include "engine/core/log.h"
#include "engine/levels/level_config.h"
#include "engine/resources/resources.h"
#include "fuzz/fuzz_targets.h"
#include "fuzz/fuzz_world.h"
#include "game/bubbles/Levels.h"

namespace pa::fuzz {

void level_file(Bytes data) {
  const std::string text(data.begin(), data.end());
  resources::set_override("leveldata", text);
  {
    auto world = fresh_world();
    if (world->load_scene_now("bubbles")) {
      run_frames(*world, 3);
      if (Levels* levels = Levels::Instance()) {
        for (int i = 0; i < levels->Count(); ++i) levels->GetLevel(i);
      }
    }
  }
  resources::remove_override("leveldata");
  parse_level_config(text, "fuzzed input");
}

}  // namespace pa::fuzz
