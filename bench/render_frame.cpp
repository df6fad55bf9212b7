// Render cost per frame of every registered scene at 1280×720, drawn off screen by the GLES
// renderer (software rendering unless a GPU is asked for), with the draw calls per frame.
// BM_Draw times the renderer alone on a still world; BM_Frame a whole frame, game and drawing.
// Software rendering runs on LP_NUM_THREADS threads (2 unless set).
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/scene/scene_registry.h"
#include "platform/gles/offscreen_target.h"
#include "platform/gles/renderer.h"
#include "platform/headless/runtime.h"
#include "platform/sdl/window.h"

namespace {

using namespace pa;

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kWarmUpFrames = 120;  // past intros and first spawns
constexpr float kFrameTime = 1.0f / 60;

gles::Renderer* renderer = nullptr;

std::unique_ptr<World> start_scene(const std::string& scene) {
  RunOptions options;
  options.headless = true;  // memory-only preferences: a measurement never touches the player's
  options.scene = scene;
  options.width = kWidth;
  options.height = kHeight;
  auto world = create_world(options);
  world->load_scene_now(scene);
  for (int i = 0; i < kWarmUpFrames; ++i) world->frame(kFrameTime);
  return world;
}

void report(benchmark::State& state, const gles::FrameStats& stats) {
  state.counters["draw_calls"] = stats.draw_calls;
  state.counters["meshes"] = stats.instances;
  state.counters["quads"] = stats.quads;
}

void draw_only(benchmark::State& state, const std::string& scene) {
  auto world = start_scene(scene);
  gles::OffscreenTarget target(kWidth, kHeight);
  target.bind();
  gles::FrameStats stats;
  for (auto _ : state) {
    stats = renderer->draw(*world, kWidth, kHeight);
    glFinish();
  }
  report(state, stats);
}

void whole_frame(benchmark::State& state, const std::string& scene) {
  auto world = start_scene(scene);
  gles::OffscreenTarget target(kWidth, kHeight);
  target.bind();
  gles::FrameStats stats;
  for (auto _ : state) {
    world->frame(kFrameTime, [&] { stats = renderer->draw(*world, kWidth, kHeight); });
    glFinish();
  }
  report(state, stats);
}

}  // namespace

int main(int argc, char** argv) {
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
  for (const std::string& scene : scenes::names()) {
    benchmark::RegisterBenchmark(("BM_Draw/" + scene).c_str(), draw_only, scene)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark(("BM_Frame/" + scene).c_str(), whole_frame, scene)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
