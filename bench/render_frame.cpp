// Render cost per frame of every registered scene at 720×1280, 1280×720 and 1080×2400 (a modern
// phone), drawn off screen by the GLES renderer in software (llvmpipe), with the draw calls per
// frame. BM_Draw times the renderer alone on a still world; BM_Frame a whole frame, game and
// drawing. Each runs with the scene at the screen's full resolution ("full") and with the
// resolution adapting to the frame budget as the front ends run it ("adaptive": the scale it
// settles at is reported, after a settling run). The process keeps to two CPUs and llvmpipe to
// two threads, the smallest machine the desktop game should hold 60 fps on. Also counted: the
// process's CPU time and the heap allocations (operator new) per frame. Besides each scene as
// it opens, the runner is measured mid-ride (its start button pressed) and deep in the river
// after missing its bridge, and the tilt-ball's level scene, which shows nothing without a
// level, in its first level, in 2-6 (a Canyon level with rings and a gate) and in the largest,
// 3-6.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <sched.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "allocation_counter.h"
#include "engine/levels/level_manager.h"
#include "engine/scene/scene_registry.h"
#include "engine/ui/ui_system.h"
#include "platform/app/runtime.h"
#include "platform/gles/offscreen_target.h"
#include "platform/gles/render_scale.h"
#include "platform/gles/renderer.h"
#include "platform/sdl/window.h"

namespace {

using namespace pa;

/// A phone held upright and on its side.
struct ScreenSize {
  int width, height;
};
constexpr ScreenSize kScreens[] = {{720, 1280}, {1280, 720}, {1080, 2400}};
constexpr int kWarmUpFrames = 120;  // past intros and first spawns
constexpr int kRideFrames = 300;    // five seconds into the ride
constexpr float kFrameTime = 1.0f / 60;

// A scene state reached by pressing a button or opening a level: what the player sees most of
// the time.
struct Situation {
  const char* label;
  const char* scene;
  const char* button = nullptr;
  const char* level = nullptr;
  uint64_t seed = 1;
  int frames_after_button = kRideFrames;
};
constexpr Situation kSituations[] = {{"varnak1_riding", "varnak1", "Rollcamcon"},
                                     // Riding straight on seed 2 misses the bridge: two seconds
                                     // after, the camera is deep under the water.
                                     {.label = "varnak1_river_depths",
                                      .scene = "varnak1",
                                      .button = "Rollcamcon",
                                      .seed = 2,
                                      .frames_after_button = 560},
                                     {"tiltlevels_1-1", "tiltlevels", nullptr, "1-1"},
                                     {"tiltlevels_2-6", "tiltlevels", nullptr, "2-6"},
                                     {"tiltlevels_3-6", "tiltlevels", nullptr, "3-6"}};

// Whether a scene is measured only in the levels the situations open in it.
bool measured_in_levels(const std::string& scene) {
  for (const Situation& s : kSituations) {
    if (s.level != nullptr && scene == s.scene) return true;
  }
  return false;
}
// Frames the adaptive scale has to settle before the timing starts.
constexpr int kSettleFrames = 400;

gles::Renderer* renderer = nullptr;

// The first two CPUs the process may use; llvmpipe's threads inherit this.
void keep_to_two_cpus() {
  cpu_set_t allowed, two;
  CPU_ZERO(&two);
  if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return;
  for (int cpu = 0, kept = 0; cpu < CPU_SETSIZE && kept < 2; ++cpu) {
    if (CPU_ISSET(cpu, &allowed)) CPU_SET(cpu, &two), ++kept;
  }
  sched_setaffinity(0, sizeof two, &two);
}

std::unique_ptr<World> start_scene(const Situation& at, ScreenSize size) {
  RunOptions options;
  options.headless = true;  // memory-only preferences: a measurement never touches the player's
  options.scene = at.scene;
  options.width = size.width;
  options.height = size.height;
  options.seed = at.seed;
  auto world = create_world(options);
  if (at.level != nullptr) {
    levels().load_level(at.level);
  } else {
    world->load_scene_now(at.scene);
  }
  // Measured at the quality a scene asks for, not at what a slow machine would drop to.
  world->ensure_service<RenderSystem>().settings().adaptive_quality = false;
  for (int i = 0; i < kWarmUpFrames; ++i) world->frame(kFrameTime);
  if (at.button != nullptr) {
    ui().click(at.button);
    for (int i = 0; i < at.frames_after_button; ++i) world->frame(kFrameTime);
  }
  return world;
}

// CPU time of the whole process, llvmpipe's threads included: steadier than the wall clock on a
// shared machine, and an upper bound of it on two otherwise idle CPUs.
double process_cpu_ms() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// First draws upload textures and have llvmpipe compile its shader variants.
void warm_up(World& world, ScreenSize size) {
  for (int i = 0; i < 3; ++i) renderer->draw(world, size.width, size.height);
  glFinish();
}

void report(benchmark::State& state, const gles::FrameStats& stats, double cpu_ms,
            int64_t allocations, double scale_sum) {
  const auto frames = static_cast<double>(state.iterations());
  state.counters["cpu_ms"] = cpu_ms / frames;
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
  state.counters["draw_calls"] = stats.draw_calls;
  state.counters["meshes"] = stats.instances;
  state.counters["quads"] = stats.quads;
  state.counters["scale"] = scale_sum / frames;
}

// Draw only: the renderer on a world standing still. Whole frame: the world's frame with the
// draw inside it, as the front end runs it.
enum class Measure { draw_only, whole_frame };

double now_ms() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

void measure(benchmark::State& state, Measure what, Situation at, ScreenSize size, bool adaptive) {
  auto world = start_scene(at, size);
  gles::OffscreenTarget target(size.width, size.height);
  target.bind();
  gles::FrameStats stats;
  warm_up(*world, size);
  gles::RenderScale scale(gles::RenderScaleSettings{.pinned = adaptive ? 0.0f : 1.0f});
  // The frame's time, as a front end without a display's refresh would feed it: the drawing
  // (and the game's frame) up to the last pixel.
  double started = now_ms();
  // Made once: a lambda this size turned into a std::function at each frame would allocate.
  const std::function<void()> draw = [&] {
    stats = renderer->draw(*world, size.width, size.height, scale.scale());
  };
  auto frame = [&] {
    if (what == Measure::draw_only) {
      draw();
    } else {
      world->frame(kFrameTime, draw);
    }
    glFinish();
    const double end = now_ms();
    scale.record_frame(static_cast<float>((end - started) / 1e3));
    started = end;
  };
  if (adaptive) {
    for (int i = 0; i < kSettleFrames; ++i) frame();
  }
  const double cpu_start = process_cpu_ms();
  const int64_t allocations = bench::allocations();
  double scale_sum = 0;
  for (auto _ : state) {
    scale_sum += scale.scale();
    frame();
  }
  report(state, stats, process_cpu_ms() - cpu_start, bench::allocations() - allocations, scale_sum);
}

void add(const std::string& label, const Situation& at) {
  for (ScreenSize size : kScreens) {
    for (const bool adaptive : {false, true}) {
      const std::string name = label + "/" + std::to_string(size.width) + "x" +
                               std::to_string(size.height) + (adaptive ? "/adaptive" : "/full");
      benchmark::RegisterBenchmark(("BM_Draw/" + name).c_str(), measure, Measure::draw_only, at,
                                   size, adaptive)
          ->Unit(benchmark::kMillisecond)
          ->UseRealTime();
      benchmark::RegisterBenchmark(("BM_Frame/" + name).c_str(), measure, Measure::whole_frame, at,
                                   size, adaptive)
          ->Unit(benchmark::kMillisecond)
          ->UseRealTime();
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  keep_to_two_cpus();
  setenv("LP_NUM_THREADS", "2", 0);
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
  if (std::getenv("DISPLAY") == nullptr) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  benchmark::Initialize(&argc, argv);
  Window window({64, 64, true, false});
  if (!window.ok()) {
    std::fprintf(stderr, "render_frame: %s\n", window.error().c_str());
    return 1;
  }
  std::printf("GL: %s / %s\n", glGetString(GL_VERSION), glGetString(GL_RENDERER));
  gles::Renderer r;
  renderer = &r;
  static std::vector<std::string> names = scenes::names();  // the situations point into it
  for (const std::string& scene : names) {
    if (!measured_in_levels(scene)) add(scene, Situation{.label = "", .scene = scene.c_str()});
  }
  for (const Situation& s : kSituations) {
    if (scenes::find(s.scene) != nullptr) add(s.label, s);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
