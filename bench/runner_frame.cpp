// One frame of the runner scene while the hero rides: scripts, physics and the engine's other
// per-frame services, at the headless frame time. Reports the time per frame and the heap
// allocations per frame (global operator new, which also feeds the engine's Bullet pool),
// split into frames without a road hand-over, hand-overs of a furnished tile (pooled objects only)
// and hand-overs of the river tile (which copies a bridge). Steering, swipes and power attacks keep
// the scripts busy; a death is continued through a reload of the scene, outside the timing and the
// counts.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "allocation_counter.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/inspector.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/common/vocabulary.h"
#include "game/runner/hero/Playercntl.h"
#include "game/runner/world/Levelman.h"
#include "platform/app/runtime.h"

namespace {

using namespace pa;

constexpr float kFrame = 1.0f / 60;

/// Reads the road's hand-over count from its inspected fields.
class HandoverReader : public Inspector {
 public:
  int handovers = 0;
  bool bridge = false;  ///< the tile moved last is the one that gets bridges
  void field(std::string_view n, int v) override {
    if (n == "handovers") handovers = v;
  }
  void field(std::string_view n, const SceneObject* target) override {
    if (n == "newtile") bridge = target && !target->compare_tag(tag::tile);
  }
  void field(std::string_view, bool) override {}
  void field(std::string_view, float) override {}
  void field(std::string_view, double) override {}
  void field(std::string_view, std::string_view) override {}
  void field(std::string_view, Vec2) override {}
  void field(std::string_view, Vec3) override {}
  void field(std::string_view, Color) override {}
  void begin_group(std::string_view) override {}
  void end_group() override {}
};

struct Ride {
  std::unique_ptr<World> world;
  int frame = 0;

  /// A ride keeping its preferences in memory, or in `data_dir` as a player's run does.
  explicit Ride(const std::string& data_dir = {}) {
    RunOptions options;
    options.headless = true;
    options.seed = 5;
    options.data_dir = data_dir;
    world = create_world(options);
    Start();
  }
  void Start() {
    world->load_scene_now(scene::varnak1);
    prefs().set_int(key::totallifesaver, 1000000);
    prefs().set_int(key::power1, 1000000);
    world->frame(kFrame);
    world->send_message(*world->find(name::Playermain), "LetsPlay");
    // Past the start-of-ride effects and the first allocations of every pool.
    for (int i = 0; i < 300; ++i) Advance();
  }
  HandoverReader Road() {
    HandoverReader r;
    world->find_first<Levelman>()->inspect(r);
    return r;
  }
  int Handovers() { return Road().handovers; }
  /// Input for this frame: tilt changes, a swipe now and then, a power attack rarely.
  void StageInput() {
    Input& in = world->input();
    if (frame % 50 == 0) in.stage_acceleration({pa::random().range_float(-0.6f, 0.6f), -1, 0});
    switch (frame % 97) {
      case 0:
        in.stage_touch(0, TouchPhase::began, {360, 600});
        break;
      case 2:
        in.stage_touch(0, TouchPhase::moved, {460, 610});
        break;
      case 4:
        in.stage_touch(0, TouchPhase::ended, {460, 610});
        break;
      default:
        break;
    }
    if (frame % 600 == 300) world->find_first<Playercntl>()->Powera1();
  }
  void Advance() {
    StageInput();
    world->frame(kFrame);
    ++frame;
  }
  /// After a death: continue through a reload, as the game-over panel's control does.
  void ContinueIfDead() {
    if (!Playercntl::death) return;
    for (int i = 0; i < 200 && !world->find("goverui"); ++i) Advance();
    world->find_first<Playercntl>()->SavemePlay();
    world->load_scene(scene::varnak1);
    Advance();
    for (int i = 0; i < 300; ++i) Advance();
  }
};

void RideFrames(benchmark::State& state, const std::string& data_dir) {
  log::set_sink([](const LogRecord&) {});
  Ride ride(data_dir);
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
  log::set_sink({});
}

void BM_RunnerFrame(benchmark::State& state) { RideFrames(state, {}); }
BENCHMARK(BM_RunnerFrame)->Unit(benchmark::kMicrosecond)->Iterations(20000);

// The same ride with its preferences in a data folder, as a player's: the best score changes
// every step, so what this costs beyond the ride above is the store's commits.
void BM_RunnerFrameWithDataFolder(benchmark::State& state) {
  std::string pattern = (std::filesystem::temp_directory_path() / "pa-bench-ride-XXXXXX").string();
  const std::filesystem::path dir = mkdtemp(pattern.data());
  RideFrames(state, dir.string());
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_RunnerFrameWithDataFolder)->Unit(benchmark::kMicrosecond)->Iterations(20000);

}  // namespace

BENCHMARK_MAIN();
