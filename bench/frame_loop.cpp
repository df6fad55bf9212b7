// The engine's frame loop under a game-sized load: 500 objects, 200 scripts with step and frame
// hooks, 100 named messages and 20 delayed calls a frame. Reports the time per frame and the
// heap allocations per steady-state frame (the target is none).
#include <benchmark/benchmark.h>

#include <vector>

#include "allocation_counter.h"
#include "engine/scene/world.h"

namespace {

using namespace pa;

constexpr int kObjects = 500;
constexpr int kScripts = 200;
constexpr int kMessagesPerFrame = 100;
constexpr int kDelayedCallsPerFrame = 20;

class Worker : public Script {
 public:
  float speed = 1;
  int bumps = 0, ticks = 0;
  void every_step() override { placement().translate({0, 0, speed * world().time().delta_time()}); }
  void every_frame() override { speed = 1.0f + 0.001f * static_cast<float>(bumps % 7); }
  void Bump(int amount) { bumps += amount; }
  void Tick() { ++ticks; }
  const OperationList& operations() const override {
    static const OperationList table = {op("Bump", &Worker::Bump), op("Tick", &Worker::Tick)};
    return table;
  }
};

class Sender : public Script {
 public:
  std::vector<Worker*> workers;
  void every_frame() override {
    const size_t n = workers.size();
    for (int i = 0; i < kMessagesPerFrame; ++i)
      world().send_message(workers[(next_ + static_cast<size_t>(i)) % n]->object(), "Bump", 1);
    for (int i = 0; i < kDelayedCallsPerFrame; ++i)
      workers[(next_ + static_cast<size_t>(i) * 7) % n]->call_later("Tick", 0.1f);
    next_ += 13;
  }

 private:
  size_t next_ = 0;
};

void build_scene(World& world) {
  auto& sender = world.create_object("sender").add_component<Sender>();
  std::vector<SceneObject*> roots;
  for (int i = 1; i < kObjects; ++i) {
    // Every fourth object hangs under an earlier root, as props under tiles do.
    Placement* parent = i % 4 == 0 && !roots.empty()
                            ? &roots[static_cast<size_t>(i) % roots.size()]->placement()
                            : nullptr;
    SceneObject& o = world.create_object("object", parent);
    if (!parent) roots.push_back(&o);
    if (static_cast<int>(sender.workers.size()) < kScripts - 1 && i % 2 == 1)
      sender.workers.push_back(&o.add_component<Worker>());
  }
}

void BM_FrameLoop(benchmark::State& state) {
  World world;
  build_scene(world);
  for (int i = 0; i < 120; ++i) world.frame(1.0f / 60);  // reach the steady state
  const int64_t before = bench::allocations();
  for (auto _ : state) world.frame(1.0f / 60);
  state.counters["allocs_per_frame"] = benchmark::Counter(
      static_cast<double>(bench::allocations() - before) / static_cast<double>(state.iterations()));
  state.counters["objects"] = static_cast<double>(world.object_count());
}
BENCHMARK(BM_FrameLoop)->Unit(benchmark::kMicrosecond);

// One named message to an object with two scripts, one of which has the operation.
void BM_NamedMessage(benchmark::State& state) {
  World world;
  SceneObject& o = world.create_object("target");
  o.add_component<Sender>();
  o.add_component<Worker>();
  const int64_t before = bench::allocations();
  for (auto _ : state) world.send_message(o, "Bump", 1);
  state.counters["allocs_per_message"] = benchmark::Counter(
      static_cast<double>(bench::allocations() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_NamedMessage);

}  // namespace

BENCHMARK_MAIN();
