// What a frame leaves behind once a scene has settled. BM_SteadyFrame: heap allocations per
// frame of every registered scene as it stands after its opening, where the target is none,
// and of the runner and the bubbles while played ("riding", "shooting"), where only the copies
// the games make from templates (road furniture, a new bubble) and the work of a landed shot
// may allocate. BM_Hour: an hour of riding and of bubbles
// (216,000 frames each, the bubbles shot about once a second), with the headless run's log
// collector listening, sampling the heap in
// use every twenty minutes. The first twenty fill the pools and the collector (which keeps
// 10,000 records); after them the memory must stay flat, and the frames allocate nothing (the
// allocations per frame and the worst frame of the last forty minutes).
// PA_ALLOC_TRACE=1 writes the call stack of every allocation of BM_SteadyFrame's measured
// frames to standard error.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "allocation_counter.h"
#include "engine/scene/scene_registry.h"
#include "platform/headless/state_dump.h"
#include "runner_ride.h"

namespace {

using namespace pa;

constexpr int kSettleFrames = 600;  // past intros, first spawns and pool growth
constexpr int kMeasuredFrames = 3000;
constexpr int64_t kHourFrames = 60 * 60 * 60;
constexpr int64_t kSampleEvery = 20 * 60 * 60;  // twenty minutes of frames

/// Bytes the heap holds for the program now.
double heap_in_use() {
  struct mallinfo2 m = mallinfo2();
  return static_cast<double>(m.uordblks + m.hblkhd);
}

/// A player of the bubbles: aims somewhere up the board and shoots about once a second.
class BubblePlayer {
 public:
  void stage(World& w, int frame) {
    Input& in = w.input();
    const int phase = frame % 60;
    if (phase == 0) aim_ = {aim_x_(rng_), aim_y_(rng_)};
    if (phase == 0) in.stage_touch(0, TouchPhase::began, aim_);
    if (phase == 2) in.stage_touch(0, TouchPhase::moved, aim_ + Vec2{10, 20});
    if (phase == 4) in.stage_touch(0, TouchPhase::ended, aim_ + Vec2{10, 20});
  }

 private:
  std::minstd_rand rng_{11};
  std::uniform_real_distribution<float> aim_x_{80, 640}, aim_y_{700, 1100};
  Vec2 aim_{};
};

/// A scene run frame by frame, with whatever input keeps it in play.
struct Play {
  std::unique_ptr<World> world;
  std::unique_ptr<bench::Ride> ride;
  BubblePlayer bubbles;
  bool shoot = false;
  int frame = 0;

  explicit Play(const std::string& scene) {
    if (scene == "riding") {
      ride = std::make_unique<bench::Ride>(0, Tileman::kCollectables, std::string{});
      return;
    }
    shoot = scene == "shooting";
    const std::string name = shoot ? "bubbles" : scene;
    RunOptions options;
    options.headless = true;
    options.scene = name;
    world = create_world(options);
    world->load_scene_now(name);
  }
  void advance() {
    if (ride) {
      ride->Advance();
      if (Playercntl::death) ride->ContinueIfDead();
      return;
    }
    if (shoot) bubbles.stage(*world, frame);
    world->frame(bench::kFrame);
    ++frame;
  }
  World& scene() { return ride ? *ride->world : *world; }
};

void BM_SteadyFrame(benchmark::State& state, const std::string& scene) {
  log::set_sink([](const LogRecord&) {});
  Play play(scene);
  for (int i = 0; i < kSettleFrames; ++i) play.advance();
  int64_t allocations = 0, worst = 0, frames = 0;
  const bool trace = std::getenv("PA_ALLOC_TRACE") != nullptr;
  for (auto _ : state) {
    for (int i = 0; i < kMeasuredFrames; ++i) {
      const int64_t before = bench::allocations();
      bench::g_tracing = trace;
      play.advance();
      bench::g_tracing = false;
      const int64_t made = bench::allocations() - before;
      allocations += made;
      worst = std::max(worst, made);
      ++frames;
    }
  }
  state.counters["allocs_per_frame"] = double(allocations) / double(frames);
  state.counters["worst_frame_allocs"] = double(worst);
  state.counters["objects"] = double(play.scene().object_count());
  log::set_sink({});
}

void BM_Hour(benchmark::State& state, const std::string& scene) {
  log::set_sink([](const LogRecord&) {});
  LogCollector logs;  // as a headless run keeps them for its dumps
  Play play(scene);
  double first = 0, middle = 0, last = 0;
  int64_t allocations = 0, worst = 0;
  for (auto _ : state) {
    for (int64_t f = 1; f <= kHourFrames; ++f) {
      const int64_t before = bench::allocations();
      play.advance();
      if (f > kSampleEvery) {
        const int64_t made = bench::allocations() - before;
        allocations += made;
        worst = std::max(worst, made);
      }
      if (f % kSampleEvery != 0) continue;
      middle = last;
      last = heap_in_use();
      if (f == kSampleEvery) first = last;
    }
  }
  state.counters["heap_mb_at_20_min"] = first / 1e6;
  state.counters["heap_mb_at_40_min"] = middle / 1e6;
  state.counters["heap_mb_at_60_min"] = last / 1e6;
  state.counters["growth_kb_20_to_60_min"] = (last - first) / 1e3;
  state.counters["allocs_per_frame_20_to_60_min"] =
      double(allocations) / double(kHourFrames - kSampleEvery);
  state.counters["worst_frame_allocs_20_to_60_min"] = double(worst);
  // Simulated seconds per second of the run (the iteration's wall time).
  state.counters["times_real_time"] =
      benchmark::Counter(double(kHourFrames) * bench::kFrame, benchmark::Counter::kIsRate);
  state.counters["objects"] = double(play.scene().object_count());
  log::set_sink({});
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  std::vector<std::string> scenes = scenes::names();
  scenes.push_back("riding");
  scenes.push_back("shooting");
  for (const std::string& scene : scenes) {
    benchmark::RegisterBenchmark(("BM_SteadyFrame/" + scene).c_str(), BM_SteadyFrame, scene)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
  }
  for (const std::string scene : {"riding", "shooting"}) {
    benchmark::RegisterBenchmark(("BM_Hour/" + scene).c_str(), BM_Hour, scene)
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
