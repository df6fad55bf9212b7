// One frame of the tilt-ball level scene while the ball rolls: scripts (ball, run manager,
// steering buttons, rings, gate, lifts), physics with the ground ray and the engine's other
// per-frame services, at the headless frame time. Reports the time per frame and the heap
// allocations per frame (global operator new, which also feeds the engine's Bullet pool).
//
// A thumb holds the right and then the left steering button, turn about, so the ball rolls to
// and fro on the level's first floor without ever reaching the finish; every level root of the
// scene is there, the active one and the eleven waiting ones.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "allocation_counter.h"
#include "engine/core/log.h"
#include "engine/levels/level_manager.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_rect.h"
#include "platform/app/runtime.h"

namespace {

using namespace pa;

constexpr float kFrame = 1.0f / 60;
/// Frames each button is held before the thumb moves to the other one.
constexpr int kHold = 50;

struct Play {
  std::unique_ptr<World> world;
  int frame = 0;
  Vec2 left{}, right{};

  explicit Play(const std::string& level) {
    RunOptions options;
    options.headless = true;
    options.seed = 3;
    world = create_world(options);
    levels().load_level(level);
    world->frame(kFrame);
    auto centre = [&](std::string_view name) {
      const Rect r = world->find(name)->get_component<UiRect>()->screen_rect();
      return r.center();
    };
    left = centre("Leftbutton");
    right = centre("Rightbutton");
    // Past the drop onto the floor and the first allocations of every pool and list.
    for (int i = 0; i < 600; ++i) Advance();
  }
  void Advance() {
    Input& in = world->input();
    // Start on the right, so the first coins (and their one-off work) are behind the warm-up.
    const bool on_right = (frame / kHold) % 2 == 0;
    if (frame % kHold == 0) {
      in.stage_touch(1, TouchPhase::ended, on_right ? left : right);
      in.stage_touch(1, TouchPhase::began, on_right ? right : left);
    }
    world->frame(kFrame);
    ++frame;
  }
};

void BM_TiltballFrame(benchmark::State& state, const std::string& level) {
  log::set_sink([](const LogRecord&) {});
  Play play(level);
  int64_t frames = 0, allocs = 0, worst = 0;
  for (auto _ : state) {
    int64_t before = bench::allocations();
    play.Advance();
    const int64_t made = bench::allocations() - before;
    ++frames;
    allocs += made;
    worst = std::max(worst, made);
  }
  state.counters["allocs_per_frame"] = benchmark::Counter(double(allocs) / double(frames));
  state.counters["worst_frame_allocs"] = benchmark::Counter(double(worst));
  state.counters["objects"] = benchmark::Counter(double(play.world->object_count()));
  // Still rolling in the level at the end: neither fallen out nor finished.
  state.counters["still_playing"] =
      benchmark::Counter(play.world->find("gameui") && !play.world->find("gamefailedui") ? 1 : 0);
  log::set_sink({});
}

// The first level (floors only), the last of the second group (lifts, rings, gate, checkpoints).
BENCHMARK_CAPTURE(BM_TiltballFrame, first_level, std::string("1-1"))
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(20000);
BENCHMARK_CAPTURE(BM_TiltballFrame, last_level, std::string("2-6"))
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(20000);
// The largest: belts of ice, a bumper, a crumbling platform, a lift, wind and ten coins.
BENCHMARK_CAPTURE(BM_TiltballFrame, largest_level, std::string("3-6"))
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(20000);

}  // namespace

BENCHMARK_MAIN();
