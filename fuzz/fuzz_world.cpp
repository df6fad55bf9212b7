/*
 * Builds a headless world for the fuzz targets and steps it in fixed 1/60 second frames, stopping
 * early once it asks to quit.
 */
#include "fuzz/fuzz_world.h"

#include "engine/core/log.h"
#include "platform/app/runtime.h"

namespace pa::fuzz {

std::unique_ptr<World> fresh_world() {
  log::set_terminal_level(std::nullopt);
  RunOptions options;
  options.headless = true;
  return create_world(options);
}

void run_frames(World& world, int frames) {
  for (int i = 0; i < frames && !world.quit_requested(); ++i) world.frame(1.0f / 60);
}

}  // namespace pa::fuzz
