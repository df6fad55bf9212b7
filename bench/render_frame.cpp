// Render cost per frame of every registered scene at 720×1280 and 1280×720, drawn off screen by the
// GLES renderer in software (llvmpipe), with the draw calls per frame. BM_Draw times the renderer
// alone on a still world; BM_Frame a whole frame, game and drawing. The process keeps to two
// CPUs and llvmpipe to two threads, the smallest machine the desktop game should hold 60 fps on.
// Also counted: the process's CPU time and the heap allocations (operator new) per frame.
// Besides each scene as it opens, the runner is measured mid-ride (its start button pressed).
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <sched.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "allocation_counter.h"
#include "engine/scene/scene_registry.h"
#include "engine/ui/ui_system.h"
#include "platform/app/runtime.h"
#include "platform/gles/offscreen_target.h"
#include "platform/gles/renderer.h"
#include "platform/sdl/window.h"

namespace {

using namespace pa;

/// A phone held upright and on its side.
struct ScreenSize {
  int width, height;
};
constexpr ScreenSize kScreens[] = {{720, 1280}, {1280, 720}};
constexpr int kWarmUpFrames = 120;  // past intros and first spawns
constexpr int kRideFrames = 300;    // five seconds into the ride
constexpr float kFrameTime = 1.0f / 60;

// A scene state reached by pressing a button: what the player sees most of the time.
struct Situation {
  const char* label;
  const char* scene;
  const char* button;
};
constexpr Situation kSituations[] = {{"varnak1_riding", "varnak1", "Rollcamcon"}};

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

std::unique_ptr<World> start_scene(const std::string& scene, const char* button, ScreenSize size) {
  RunOptions options;
  options.headless = true;  // memory-only preferences: a measurement never touches the player's
  options.scene = scene;
  options.width = size.width;
  options.height = size.height;
  auto world = create_world(options);
  world->load_scene_now(scene);
  // Measured at the quality a scene asks for, not at what a slow machine would drop to.
  world->ensure_service<RenderSystem>().settings().adaptive_quality = false;
  for (int i = 0; i < kWarmUpFrames; ++i) world->frame(kFrameTime);
  if (button != nullptr) {
    ui().click(button);
    for (int i = 0; i < kRideFrames; ++i) world->frame(kFrameTime);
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
            int64_t allocations) {
  const auto frames = static_cast<double>(state.iterations());
  state.counters["cpu_ms"] = cpu_ms / frames;
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
  state.counters["draw_calls"] = stats.draw_calls;
  state.counters["meshes"] = stats.instances;
  state.counters["quads"] = stats.quads;
}

// Draw only: the renderer on a world standing still. Whole frame: the world's frame with the
// draw inside it, as the front end runs it.
enum class Measure { draw_only, whole_frame };

void measure(benchmark::State& state, Measure what, const std::string& scene, const char* button,
             ScreenSize size) {
  auto world = start_scene(scene, button, size);
  gles::OffscreenTarget target(size.width, size.height);
  target.bind();
  gles::FrameStats stats;
  warm_up(*world, size);
  const double cpu_start = process_cpu_ms();
  const int64_t allocations = bench::allocations();
  auto draw = [&] { stats = renderer->draw(*world, size.width, size.height); };
  for (auto _ : state) {
    if (what == Measure::draw_only) {
      draw();
    } else {
      world->frame(kFrameTime, draw);
    }
    glFinish();
  }
  report(state, stats, process_cpu_ms() - cpu_start, bench::allocations() - allocations);
}

void add(const std::string& label, const std::string& scene, const char* button) {
  for (ScreenSize size : kScreens) {
    const std::string name =
        label + "/" + std::to_string(size.width) + "x" + std::to_string(size.height);
    benchmark::RegisterBenchmark(("BM_Draw/" + name).c_str(), measure, Measure::draw_only, scene,
                                 button, size)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark(("BM_Frame/" + name).c_str(), measure, Measure::whole_frame, scene,
                                 button, size)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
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
  for (const std::string& scene : scenes::names()) add(scene, scene, nullptr);
  for (const Situation& s : kSituations) {
    if (scenes::find(s.scene) != nullptr) add(s.label, s.scene, s.button);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
