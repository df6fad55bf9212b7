// One frame of the runner scene while the hero rides: scripts, physics and the engine's other
// per-frame services, at the headless frame time. Reports the time per frame and the heap
// allocations per frame (global operator new, which also feeds the engine's Bullet pool),
// split into frames without a road hand-over, hand-overs of a furnished tile (pooled objects only)
// and hand-overs of the river tile (which copies a bridge). Swipes and power attacks keep the
// scripts busy.
//
// The ride does not end (see runner_ride.h); should the hero still die, the ride continues
// through a reload outside the timing and the counts ("deaths" says how often). Arguments scale
// the road's load: "props" spinning roadside props per tile, "coins" coins per tile.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "allocation_counter.h"
#include "phase_report.h"
#include "runner_ride.h"

namespace {

using namespace pa;
using bench::HandoverReader;
using bench::Ride;

void RideFrames(benchmark::State& state, const std::string& data_dir, bool phases = false) {
  log::set_sink([](const LogRecord&) {});
  Ride ride(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), data_dir);
  FramePhases timed;
  if (phases) ride.world->time_phases(&timed);
  int64_t steady_frames = 0, steady_allocs = 0, handover_frames = 0, handover_allocs = 0;
  int64_t bridge_frames = 0, bridge_allocs = 0;
  int64_t worst_steady = 0;
  for (auto _ : state) {
    int before = ride.Handovers();
    int64_t allocs = bench::allocations();
    ride.Advance();
    allocs = bench::allocations() - allocs;
    HandoverReader road = ride.Road();
    if (road.handovers != before && road.bridge) {
      ++bridge_frames;
      bridge_allocs += allocs;
    } else if (road.handovers != before) {
      ++handover_frames;
      handover_allocs += allocs;
    } else {
      ++steady_frames;
      steady_allocs += allocs;
      worst_steady = std::max(worst_steady, allocs);
    }
    if (Playercntl::death) {
      state.PauseTiming();
      ride.ContinueIfDead();
      state.ResumeTiming();
    }
  }
  state.counters["allocs_per_steady_frame"] =
      benchmark::Counter(steady_frames ? double(steady_allocs) / double(steady_frames) : 0);
  state.counters["worst_steady_frame_allocs"] = benchmark::Counter(double(worst_steady));
  state.counters["allocs_per_handover_frame"] =
      benchmark::Counter(handover_frames ? double(handover_allocs) / double(handover_frames) : 0);
  state.counters["handover_frames"] = benchmark::Counter(double(handover_frames));
  state.counters["allocs_per_bridge_handover_frame"] =
      benchmark::Counter(bridge_frames ? double(bridge_allocs) / double(bridge_frames) : 0);
  state.counters["objects"] = benchmark::Counter(double(ride.world->object_count()));
  // What takes part at the end, to set beside another engine's road: colliders in the
  // simulation and scripts with step or frame hooks.
  int colliders = 0, scripts = 0;
  for (const auto& o : ride.world->objects()) {
    for (const auto& c : o->components()) {
      if (!c->active_and_enabled()) continue;
      if (dynamic_cast<const Collider*>(c.get())) ++colliders;
      if (auto* s = dynamic_cast<const Script*>(c.get());
          s && (s->may_have(Script::kStep) || s->may_have(Script::kFrame))) {
        ++scripts;
      }
    }
  }
  state.counters["colliders"] = benchmark::Counter(double(colliders));
  state.counters["hooked_scripts"] = benchmark::Counter(double(scripts));
  state.counters["deaths"] = benchmark::Counter(double(ride.deaths));
  if (phases) bench::report_phases(state, timed);
  ride.world->time_phases(nullptr);
  log::set_sink({});
}

// The road as shipped, then the load of the peer's road at one, two, four and eight times its
// props and coins.
void PeerLoads(benchmark::internal::Benchmark* b) {
  b->ArgNames({"props", "coins"})
      ->Args({0, Tileman::kCollectables})
      ->Args({5, 8})
      ->Args({10, 16})
      ->Args({20, 32})
      ->Args({40, 64})
      ->Unit(benchmark::kMicrosecond)
      ->Iterations(20000);
}

void BM_RunnerFrame(benchmark::State& state) { RideFrames(state, {}); }
BENCHMARK(BM_RunnerFrame)->Apply(PeerLoads);

// The same rides with every phase timed: the split of the frame, with the clocks' own cost
// taken out (the benchmark's time still holds it; the untimed frame is the one above).
void BM_RunnerFramePhases(benchmark::State& state) { RideFrames(state, {}, true); }
BENCHMARK(BM_RunnerFramePhases)->Apply(PeerLoads);

// The same ride with its preferences in a data folder, as a player's: the best score changes
// every step, so what this costs beyond the ride above is the store's commits.
void BM_RunnerFrameWithDataFolder(benchmark::State& state) {
  std::string pattern = (std::filesystem::temp_directory_path() / "pa-bench-ride-XXXXXX").string();
  const std::filesystem::path dir = mkdtemp(pattern.data());
  RideFrames(state, dir.string());
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_RunnerFrameWithDataFolder)
    ->ArgNames({"props", "coins"})
    ->Args({0, Tileman::kCollectables})
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(20000);

}  // namespace

BENCHMARK_MAIN();
