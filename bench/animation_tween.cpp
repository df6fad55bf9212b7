// Per-frame cost of the animation and tween services: 100 riders of 8 animated parts blending
// two looping clips, and 400 running tweens (shakes and value tweens with update calls).
// Heap allocations per frame are counted (the steady state must allocate nothing).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "allocation_counter.h"
#include "engine/anim/animation_player.h"
#include "engine/anim/animation_system.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_system.h"

namespace {

constexpr int kRiders = 100;
constexpr int kParts = 8;
constexpr int kTweens = 200;  // of each kind
constexpr float kFrame = 1.0f / 60;

// Builds a one-second looping clip for the parts "part0" to "part7", with rotation and position
// keys for each. The paths must match the child names created in BM_AnimationFrame.
pa::AnimationClipPtr swing(const std::string& name, float amount) {
  auto clip = std::make_shared<pa::AnimationClip>(name, 1.0f, pa::WrapMode::loop);
  for (int p = 0; p < kParts; ++p) {
    std::string path = "part" + std::to_string(p);
    // Five keys a quarter second apart, so k = 4 lands on t = 1.0, the clip's full length. With
    // amount 20 the x angles are 0, 20, 40, 60 and 80.
    for (int k = 0; k <= 4; ++k) {
      float t = k * 0.25f;
      clip->add_euler_key(path, t, {amount * k, 0, 10.0f * p}, pa::KeyShape::smooth);
      clip->add_position_key(path, t, {0, 0.1f * k, 0});
    }
  }
  return clip;
}

// Call after the timing loop, when state.iterations() holds the number of frames run; `before`
// must be read after set-up, or set-up allocations would count as frame cost.
void report_allocations(benchmark::State& state, int64_t before) {
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(pa::bench::allocations() - before) /
                         static_cast<double>(state.iterations()));
}

void BM_AnimationFrame(benchmark::State& state) {
  pa::World world;
  // The service is driven directly through on_frame, so the rest of the world's frame stays out of
  // the measurement.
  auto& system = world.ensure_service<pa::AnimationSystem>();
  const auto walk = swing("walk", 20), punch = swing("punch", 60);
  for (int r = 0; r < kRiders; ++r) {
    pa::SceneObject& rider = world.create_object("rider");
    for (int p = 0; p < kParts; ++p)
      world.create_object("part" + std::to_string(p), &rider.placement());
    auto& player = rider.add_component<pa::AnimationPlayer>();
    player.add_clip(walk);
    player.add_clip(punch);
    player.play("walk");
    player.cross_fade("punch", 1e6f);  // a fade that never ends: both clips blend all along
  }
  // One untimed frame keeps first-frame work out of both the timing and the allocation count.
  system.on_frame(kFrame, kFrame);
  const int64_t before = pa::bench::allocations();
  for (auto _ : state) system.on_frame(kFrame, kFrame);
  report_allocations(state, before);
  // An item is one animated part: 100 riders of 8 parts make 800 per iteration.
  state.SetItemsProcessed(state.iterations() * kRiders * kParts);
}
BENCHMARK(BM_AnimationFrame);

class TintSink : public pa::Script {
 public:
  // The static table is built on the first call; later calls return the same one without
  // allocating.
  const pa::OperationList& operations() const override {
    static const pa::OperationList t = {pa::op("OnTintChange", &TintSink::OnTintChange)};
    return t;
  }
  void OnTintChange(pa::Color c) { benchmark::DoNotOptimize(c); }
};

void BM_TweenFrame(benchmark::State& state) {
  pa::World world;
  auto& system = world.ensure_service<pa::TweenSystem>();
  for (int i = 0; i < kTweens; ++i) {
    pa::SceneObject& shaken = world.create_object("shaken");
    // Looping matters: a one-second shake that ran once would be over after 60 frames, leaving
    // later iterations with less work.
    pa::tween::shake_position(shaken, {.x = 5, .y = 5, .time = 1, .looptype = pa::LoopType::loop});
    pa::SceneObject& tinted = world.create_object("tinted");
    tinted.add_component<TintSink>();
    // The onupdate text must equal the name in TintSink's operation table.
    pa::tween::value_to(tinted, {.from = pa::Color::white(),
                                 .to = pa::Color::clear(),
                                 .time = 2,
                                 .easetype = pa::EaseType::ease_in_out_quint,
                                 .looptype = pa::LoopType::pingpong,
                                 .onupdate = "OnTintChange"});
  }
  system.on_frame(kFrame, kFrame);
  const int64_t before = pa::bench::allocations();
  for (auto _ : state) system.on_frame(kFrame, kFrame);
  report_allocations(state, before);
  // Both kinds count, so an iteration is 2 * 200 = 400 tweens.
  state.SetItemsProcessed(state.iterations() * 2 * kTweens);
}
BENCHMARK(BM_TweenFrame);

}  // namespace

BENCHMARK_MAIN();
