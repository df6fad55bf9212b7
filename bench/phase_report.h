// Reports a phase-timed run (World::time_phases) as benchmark counters: microseconds per frame
// of each phase and of "logic + physics" (script hooks plus the physics step, with the
// collision and trigger hooks it calls), with the clocks' own cost taken out of every figure.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <utility>

#include "engine/scene/frame_phases.h"
#include "engine/scene/service.h"

namespace pa::bench {

/// What one PhaseClock adds to the slot it times (`inner`) and to the frame around it
/// (`outer`), in nanoseconds.
struct ClockCost {
  double inner = 0, outer = 0;
};
inline ClockCost measure_clock_cost() {
  constexpr int kClocks = 200000;
  FramePhases::Slot inner, outer;
  {
    PhaseClock around(&outer);
    for (int i = 0; i < kClocks; ++i) PhaseClock clock(&inner);
  }
  return {double(inner.ns) / kClocks, double(outer.ns) / kClocks};
}

inline void report_phases(benchmark::State& state, const FramePhases& p) {
  const ClockCost cost = measure_clock_cost();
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

}  // namespace pa::bench
