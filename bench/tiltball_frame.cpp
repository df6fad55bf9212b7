// One frame of the tilt-ball level scene while the ball rolls: scripts (ball, run manager,
// steering buttons, rings, gate, lifts), physics with the ground ray and the engine's other
// per-frame services, at the headless frame time, for every playable level of the
// configuration. Reports the time per frame, the heap allocations per frame (global operator
// new, which also feeds the engine's Bullet pool) and the level's size as another engine's
// workload would count it: its solid colliders and its triggers, the ball's own left out.
// BM_TiltballFramePhases times the phases too (logic + physics apart, see phase_report.h).
//
// A thumb holds the right and then the left steering button, turn about, so the ball rolls to
// and fro on the level's first floor without ever reaching the finish; every level root of the
// scene is there, the active one and all the others waiting. The run is recorded for its ghost all
// the while; BM_TiltballFrameGhost/3-6 plays the largest level with the ghost of a kept run
// beside the ball for the whole benchmark.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "allocation_counter.h"
#include "engine/core/log.h"
#include "engine/levels/level_manager.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "engine/time/game_time.h"
#include "engine/ui/ui_rect.h"
#include "game/common/vocabulary.h"
#include "game/tiltball/Ghostrun.h"
#include "phase_report.h"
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

  explicit Play(const std::string& level, bool ghost = false) {
    RunOptions options;
    options.headless = true;
    options.seed = 3;
    world = create_world(options);
    levels().load_level(level);
    world->frame(kFrame);
    if (ghost) {
      keep_ghost(level);
      levels().load_level(level);
      world->frame(kFrame);
    }
    auto centre = [&](std::string_view name) {
      const Rect r = world->find(name)->get_component<UiRect>()->screen_rect();
      return r.center();
    };
    left = centre("Leftbutton");
    right = centre("Rightbutton");
    // Past the drop onto the floor and the first allocations of every pool and list.
    for (int i = 0; i < 600; ++i) Advance();
  }
  /// Keeps a run of `level` longer than the benchmark: the ball rolling to and fro by its spawn.
  void keep_ghost(const std::string& level) {
    const Ghostrun* run = world->find_first<Ghostrun>();
    const auto file = std::find_if(run->files.begin(), run->files.end(),
                                   [&](const Ghostrun::LevelText& f) { return f.level == level; });
    GhostWriter writer;
    for (int step = 0; step < 20000; ++step) {
      const float t = static_cast<float>(step) * GameTime::kStep;
      const float x = 3 * std::sin(t * 0.8f);
      writer.add({{x, 0, 0.6f}, -x * 114.6f});
    }
    levels().profile().set_string(level, profile::ghost, writer.text(file->hash));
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

// Solid colliders and triggers in the simulation, leaving out what the dynamic ball carries.
std::pair<int, int> level_size(World& world) {
  int solids = 0, triggers = 0;
  for (const auto& o : world.objects()) {
    for (const auto& c : o->components()) {
      const auto* collider = dynamic_cast<const Collider*>(c.get());
      if (!collider || !collider->active_and_enabled()) continue;
      const Body* body = collider->attached_body();
      if (body && !body->is_kinematic()) continue;
      ++(collider->is_trigger() ? triggers : solids);
    }
  }
  return {solids, triggers};
}

void BM_TiltballFrame(benchmark::State& state, const std::string& level, bool phases, bool ghost) {
  log::set_sink([](const LogRecord&) {});
  Play play(level, ghost);
  FramePhases timed;
  if (phases) play.world->time_phases(&timed);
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
  const auto [solids, triggers] = level_size(*play.world);
  state.counters["solids"] = benchmark::Counter(double(solids));
  state.counters["triggers"] = benchmark::Counter(double(triggers));
  // Still rolling in the level at the end: neither fallen out nor finished.
  state.counters["still_playing"] =
      benchmark::Counter(play.world->find("gameui") && !play.world->find("gamefailedui") ? 1 : 0);
  state.counters["ghost_playing"] =
      benchmark::Counter(play.world->find_first<Ghostrun>()->playing() ? 1 : 0);
  if (phases) bench::report_phases(state, timed);
  play.world->time_phases(nullptr);
  log::set_sink({});
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  std::vector<std::string> names;
  {
    RunOptions options;
    options.headless = true;
    auto world = create_world(options);
    for (const LevelEntry& level : levels().configured_levels()) {
      if (level.type == LevelType::playable) names.push_back(level.name);
    }
  }
  for (const bool phases : {false, true}) {
    for (const std::string& level : names) {
      const std::string name =
          std::string(phases ? "BM_TiltballFramePhases/" : "BM_TiltballFrame/") + level;
      benchmark::RegisterBenchmark(name.c_str(), BM_TiltballFrame, level, phases, false)
          ->Unit(benchmark::kMicrosecond)
          ->Iterations(20000);
    }
  }
  // The largest level with the ghost of a kept run playing.
  benchmark::RegisterBenchmark("BM_TiltballFrameGhost/3-6", BM_TiltballFrame, std::string("3-6"),
                               false, true)
      ->Unit(benchmark::kMicrosecond)
      ->Iterations(20000);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
