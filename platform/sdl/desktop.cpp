#include "platform/sdl/desktop.h"

#include <SDL.h>

#include <cstdio>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "platform/app/run_setup.h"
#include "platform/gles/debug_overlay.h"
#include "platform/gles/render_scale.h"
#include "platform/gles/screen_renderer.h"
#include "platform/sdl/audio_device.h"
#include "platform/sdl/desktop_services.h"
#include "platform/sdl/focus_tracker.h"
#include "platform/sdl/input_mapper.h"
#include "platform/sdl/screenshot.h"
#include "platform/sdl/window.h"

namespace pa {
namespace {

constexpr int kBackgroundWaitMs = 100;  // how often a backgrounded app looks for events

// The interactive session: everything that lives as long as the window.
class DesktopSession {
 public:
  /// `frame_limit` < 0 plays until the game quits or the window closes.
  DesktopSession(Window& window, gles::ScreenRenderer& renderer, std::unique_ptr<World> world,
                 InputScript script, int64_t frame_limit, gles::RenderScaleSettings scale)
      : window_(window),
        renderer_(renderer),
        world_(std::move(world)),
        script_(std::move(script)),
        scale_(scale),
        frame_limit_(frame_limit) {}

  void run() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR) == 0) {
      controllers_ = true;
      mapper_.open_accelerometer();
    } else {
      log::info("input", std::string("no controller or sensor support: ") + SDL_GetError());
    }
    uint64_t last = SDL_GetPerformanceCounter();
    // Frames count up from 0, so a limit of 3 runs frames 0, 1 and 2, and a negative limit is
    // never met.
    while (!quit_ && !world_->quit_requested() && frame_ != frame_limit_) {
      pump_events();
      if (quit_) break;
      uint64_t now = SDL_GetPerformanceCounter();
      float dt = static_cast<float>(now - last) / static_cast<float>(SDL_GetPerformanceFrequency());
      // Updated before the background check, so time spent away does not reach the first frame
      // after the return as one huge step.
      last = now;
      if (focus_.in_background()) continue;  // a phone app in the background runs no frames
      frame(dt);
    }
    if (controllers_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR);
  }

 private:
  void pump_events() {
    SDL_Event e;
    bool wait = focus_.in_background();
    // In the background the first fetch sleeps until an event or the timeout, which keeps the loop
    // from spinning. Once one event has arrived, the rest of the queue is drained without waiting.
    while (wait ? SDL_WaitEventTimeout(&e, kBackgroundWaitMs) != 0 : SDL_PollEvent(&e) != 0) {
      wait = false;
      handle(e);
    }
  }

  void handle(const SDL_Event& e) {
    if (e.type == SDL_QUIT) {
      quit_ = true;
      return;
    }
    // Only an event that flips the background state stops here; other window events carry on to
    // the checks below.
    if (std::optional<bool> background = focus_.handle(e)) {
      set_background(*background);
      return;
    }
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED &&
        focus_.in_background()) {
      redraw();
      return;
    }
    // Key repeats are skipped, or holding F11 would flip the window back and forth.
    if (e.type == SDL_KEYDOWN && e.key.repeat == 0) {
      if (e.key.keysym.sym == SDLK_F11) {
        window_.toggle_fullscreen();
        return;
      }
      if (e.key.keysym.sym == SDLK_F3) {
        overlay_.toggle();
        return;
      }
    }
    mapper_.handle(e, world_->input());
  }

  void set_background(bool background) {
    // Once focus is lost the matching key-up may never arrive, so everything held is released
    // before the world is told to pause.
    if (background) mapper_.release_all(world_->input());
    audio_.set_paused(background);
    world_->send_app_pause(background);
  }

  void update_surface() {
    int w = 0, h = 0, pw = 0, ph = 0;
    window_.size(w, h);
    window_.drawable_size(pw, ph);
    Screen& screen = world_->screen();
    screen.width = pw > 0 ? pw : 1;
    screen.height = ph > 0 ? ph : 1;
    // An unknown dpi comes back as 0 and leaves the screen's earlier value in place.
    if (float dpi = window_.dpi(); dpi > 0) screen.dpi = dpi;
    mapper_.set_surface(w, h, pw, ph);
  }

  void draw() {
    const Screen& s = world_->screen();
    stats_ = renderer_.draw(*world_, s.width, s.height, scale_.scale());
    if (!overlay_.visible()) return;
    std::vector<std::string> lines = overlay_.lines(*world_, mapper_.pointer(), stats_, scale_);
    renderer_.paint_screen(
        s.width, s.height, [&](gles::Painter& p) { overlay_.paint(p, lines, s.height); }, stats_);
  }

  // The game may ask to keep the screen awake (during a ride); the desktop's screen saver obeys.
  void follow_screen_sleep() {
    bool allowed = world_->app().screen_sleep_allowed();
    if (allowed == screen_sleep_allowed_) return;
    screen_sleep_allowed_ = allowed;
    if (allowed) {
      SDL_EnableScreenSaver();
    } else {
      SDL_DisableScreenSaver();
    }
  }

  // Shows the last state again (the window was uncovered while the game is paused).
  void redraw() {
    update_surface();
    draw();
    window_.swap();
  }

  void frame(float dt) {
    update_surface();
    follow_screen_sleep();
    overlay_.record_frame(dt);
    scale_.record_frame(dt);
    mapper_.stage_tilt(dt, world_->input());
    script_.apply(*world_, frame_++, [](const std::string&) {});
    world_->frame(dt, [this] { draw(); });
    window_.swap();
  }

  Window& window_;
  gles::ScreenRenderer& renderer_;
  std::unique_ptr<World> world_;
  InputScript script_;
  AudioDevice audio_;
  InputMapper mapper_;
  FocusTracker focus_;
  gles::DebugOverlay overlay_;
  gles::RenderScale scale_;
  gles::FrameStats stats_;
  bool controllers_ = false;
  bool screen_sleep_allowed_ = true;
  bool quit_ = false;
  int64_t frame_ = 0;
  int64_t frame_limit_;
};

}  // namespace

int run_desktop(const RunOptions& options) {
  if (!options.screenshot.empty()) return run_screenshot(options);
  PreparedRun run;
  if (!prepare_run(options, run)) return 2;
  run.world->app().set_platform_services(std::make_unique<DesktopServices>());
  WindowSettings settings;
  if (options.screen_given) settings.width = options.width, settings.height = options.height;
  Window window(settings);
  if (!window.ok()) {
    log::error("window", window.error() + " (use --headless to run without a display)");
    return 2;
  }
  gles::ScreenRenderer renderer;
  if (!renderer.ready()) return 2;
  // The session owns the world, so it is destroyed (services shut down, preferences flushed)
  // while the window and its context still exist.
  DesktopSession(window, renderer, std::move(run.world), std::move(run.script),
                 options.frame_limit(),
                 {.pinned = options.render_scale, .target_ms = options.frame_budget_ms})
      .run();
  return 0;
}

}  // namespace pa
