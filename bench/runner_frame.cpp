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
#include "runner_ride.h"

namespace {

using namespace pa;
using bench::HandoverReader;
using bench::Ride;

/// What one PhaseClock adds to the slot it times (`inner`) and to the frame around it
/// (`outer`), in nanoseconds, so the split can be reported without the clocks' own cost.
struct ClockCost {
  double inner = 0, outer = 0;
};
ClockCost MeasureClockCost() {
  constexpr int kClocks = 200000;
  FramePhases::Slot inner, outer;
  {
    PhaseClock around(&outer);
    for (int i = 0; i < kClocks; ++i) PhaseClock clock(&inner);
  }
  return {double(inner.ns) / kClocks, double(outer.ns) / kClocks};
}

/// Microseconds per frame of each phase, and "logic_physics": script hooks plus the physics
/// step (its sync in and out and the collision and trigger hooks it calls). The clocks' own
/// cost is taken out of every figure.
void ReportPhases(benchmark::State& state, const FramePhases& p) {
  const ClockCost cost = MeasureClockCost();
  int64_t inner_clocks = p.scripts.clocks;
  for (const FramePhases::Slot& s : p.services) inner_clocks += s.clocks;
  const auto own = [&](const FramePhases::Slot& s) {
    return double(s.ns) - cost.inner * double(s.clocks);
  };
  const double whole =
      double(p.whole.ns) - cost.outer * double(inner_clocks) - cost.inner * double(p.whole.clocks);
  const auto per_frame = [&](double ns) {
    return benchmark::Counter(p.frames ? ns / 1e3 / double(p.frames) : 0);
  };
  state.counters["us_scripts"] = per_frame(own(p.scripts));
  const std::pair<const char*, ServiceOrder> services[] = {
      {"us_physics", ServiceOrder::physics}, {"us_animation", ServiceOrder::animation},
      {"us_audio", ServiceOrder::audio},     {"us_ui", ServiceOrder::ui},
      {"us_tweens", ServiceOrder::tweens},   {"us_particles", ServiceOrder::render},
      {"us_ads", ServiceOrder::ads},         {"us_prefs", ServiceOrder::prefs},
      {"us_levels", ServiceOrder::levels}};
  double listed = own(p.scripts);
  for (const auto& [name, order] : services) {
    state.counters[name] = per_frame(own(p.service(order)));
    listed += own(p.service(order));
  }
  state.counters["us_rest"] = per_frame(whole - listed);
  state.counters["us_whole"] = per_frame(whole);
  state.counters["us_logic_physics"] =
      per_frame(own(p.scripts) + own(p.service(ServiceOrder::physics)));
}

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
  if (phases) ReportPhases(state, timed);
  ride.world->time_phases(nullptr);
  log::set_sink({});
}

// The road as shipped, then the load of the peer's road at one and four times its props and coins.
void PeerLoads(benchmark::internal::Benchmark* b) {
  b->ArgNames({"props", "coins"})
      ->Args({0, Tileman::kCollectables})
      ->Args({5, 8})
      ->Args({20, 32})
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
