#include "platform/sdl/screenshot.h"

#include <cstdio>
#include <functional>

#include "engine/core/log.h"
#include "platform/gles/snapshot.h"
#include "platform/headless/input_script.h"
#include "platform/headless/runtime.h"
#include "platform/sdl/window.h"

namespace pa {
namespace {

constexpr int kDefaultFrames = 600;  // as headless runs: ten seconds at 60 frames per second

}  // namespace

int run_screenshot(const RunOptions& options) {
  InputScript script;
  if (!options.input_file.empty()) {
    std::string error;
    if (!script.load_file(options.input_file, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 2;
    }
  }
  int frames = options.frame_limit();
  if (frames < 0) {
    frames = script.last_frame() >= 0 ? script.last_frame() + 1 + static_cast<int>(options.fps)
                                      : kDefaultFrames;
  }

  // The window only carries the GL context; the frame is drawn into a target of its own.
  Window window({64, 64, true, false});
  if (!window.ok()) {
    log::error("screenshot",
               window.error() + " (try SDL_VIDEODRIVER=offscreen, or run under xvfb-run)");
    return 2;
  }
  gles::Renderer renderer;
  if (!renderer.ready()) return 2;

  auto world = create_world(options);
  if (!world->load_scene_now(options.scene)) {
    std::fprintf(stderr, "no scene named \"%s\"\n", options.scene.c_str());
    return 2;
  }
  const float dt = 1.0f / options.fps;
  auto ignore_dump = [](const std::string&) {};
  gles::FrameStats stats;
  gles::Image image;
  std::function<void()> draw = [&] { image = gles::render_snapshot(renderer, *world, &stats); };
  int frame = 0;
  for (; frame < frames && !world->quit_requested(); ++frame) {
    script.apply(*world, frame, ignore_dump);
    world->frame(dt, frame + 1 == frames ? draw : std::function<void()>{});
  }
  if (frame < frames || frames == 0) draw();  // the game quit early: its last state
  if (!gles::write_png(options.screenshot, image)) return 1;
  log::info("screenshot", options.screenshot + ": " + std::to_string(image.width) + "x" +
                              std::to_string(image.height) + ", " +
                              std::to_string(stats.draw_calls) + " draw calls");
  return 0;
}

}  // namespace pa
