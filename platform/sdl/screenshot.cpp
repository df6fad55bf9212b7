#include "platform/sdl/screenshot.h"

#include <cstdio>
#include <functional>

#include "engine/core/log.h"
#include "platform/app/run_setup.h"
#include "platform/gles/snapshot.h"
#include "platform/sdl/window.h"

namespace pa {

int run_screenshot(const RunOptions& options) {
  // The window only carries the GL context; the frame is drawn into a target of its own.
  Window window({64, 64, true, false});
  if (!window.ok()) {
    log::error("screenshot",
               window.error() + " (try SDL_VIDEODRIVER=offscreen, or run under xvfb-run)");
    return 2;
  }
  gles::ScreenRenderer renderer;
  if (!renderer.ready()) return 2;

  // Made after the window and renderer, so the world goes first, while the GL context lives.
  PreparedRun run;
  if (!prepare_run(options, run)) return 2;
  const int64_t frames = scripted_frame_count(options, run.script);
  World& world = *run.world;
  const float dt = 1.0f / options.fps;
  auto ignore_dump = [](const std::string&) {};
  gles::FrameStats stats;
  gles::Image image;
  // A picture is the same at every run: the scene at full resolution unless pinned lower.
  const float scale = options.render_scale > 0 ? options.render_scale : 1;
  std::function<void()> draw = [&] {
    image = gles::render_snapshot(renderer, world, &stats, scale);
  };
  int64_t frame = 0;
  for (; frame < frames && !world.quit_requested(); ++frame) {
    run.script.apply(world, frame, ignore_dump);
    world.frame(dt, frame + 1 == frames ? draw : std::function<void()>{});
  }
  if (frame < frames || frames == 0) draw();  // the game quit early: its last state
  if (!gles::write_png(options.screenshot, image)) return 1;
  log::info("screenshot", options.screenshot + ": " + std::to_string(image.width) + "x" +
                              std::to_string(image.height) + ", " +
                              std::to_string(stats.draw_calls) + " draw calls");
  return 0;
}

}  // namespace pa
