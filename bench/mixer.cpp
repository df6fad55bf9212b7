// Cost of the sound mix: 32 voices into one 1024-frame buffer, and a whole 60 Hz sound frame
// of the service with 32 moving spatial sources. Heap allocations per iteration are counted
// (the steady state must allocate nothing).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/mixer.h"
#include "engine/audio/sound_source.h"
#include "engine/audio/synth.h"
#include "engine/scene/world.h"

namespace {

std::atomic<long> g_allocations{0};

}  // namespace

// Out of line, so the compiler does not pair an inlined malloc() or free() with the builtin new.
[[gnu::noinline]] void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr int kVoices = 32;
constexpr int kFrames = 1024;

// Varied clips so voices differ: looping music-like tones with sweeps and noise.
std::vector<pa::ClipPtr> clips() {
  std::vector<pa::ClipPtr> out;
  for (int i = 0; i < 8; ++i) {
    using namespace pa::synth;
    out.push_back(clip(
        "bench" + std::to_string(i),
        Mix{.layers = {
                Tone{.wave = static_cast<Wave>(i % 4),
                     .frequency = 110.0f * (i + 1),
                     .end_frequency = 90.0f * (i + 1),
                     .duration = 1.0f + 0.1f * i},
                Noise{.duration = 0.5f, .lowpass = 3000, .seed = static_cast<uint32_t>(i + 1)}}}));
  }
  return out;
}

void report_allocations(benchmark::State& state, long before) {
  state.counters["allocs_per_iter"] = benchmark::Counter(
      static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations()));
}

void BM_Mix32Voices(benchmark::State& state) {
  const auto c = clips();
  pa::Mixer mixer;
  for (int i = 0; i < kVoices; ++i) {
    uint32_t owner = mixer.add_owner();
    // Odd voices play off-pitch so the interpolating path is measured too.
    mixer.set_owner_params(
        owner, {.gain_left = 0.5f, .gain_right = 0.4f, .rate = i % 2 ? 1.0f + 0.01f * i : 1.0f});
    mixer.start(c[i % c.size()], owner, /*loop=*/true);
  }
  std::vector<float> out(2 * kFrames);
  mixer.mix(out.data(), kFrames);
  const long before = g_allocations.load();
  for (auto _ : state) {
    mixer.mix(out.data(), kFrames);
    benchmark::DoNotOptimize(out.data());
  }
  report_allocations(state, before);
  state.SetItemsProcessed(state.iterations() * kFrames);
}
BENCHMARK(BM_Mix32Voices);

void BM_SoundFrame32Sources(benchmark::State& state) {
  const auto c = clips();
  pa::World world;
  world.create_object("Main Camera").add_component<pa::AudioListener>();
  std::vector<pa::SoundSource*> sources;
  for (int i = 0; i < kVoices; ++i) {
    auto& s = world.create_object("speaker").add_component<pa::SoundSource>();
    s.set_clip(c[i % c.size()]);
    s.set_loop(true);
    s.set_spatial(true);
    s.set_distances(2, 200);
    s.placement().set_position({static_cast<float>(i - 16), 0, 10.0f + i});
    s.play();
    sources.push_back(&s);
  }
  pa::AudioSystem& audio = pa::audio();
  constexpr float kDt = 1.0f / 60;
  audio.on_frame(kDt, kDt);
  const long before = g_allocations.load();
  float z = 0;
  for (auto _ : state) {
    z += 0.2f;
    for (pa::SoundSource* s : sources) s->placement().translate({0, 0, -0.2f}, pa::Space::world);
    audio.on_frame(kDt, kDt);
  }
  benchmark::DoNotOptimize(z);
  report_allocations(state, before);
}
BENCHMARK(BM_SoundFrame32Sources);

}  // namespace

BENCHMARK_MAIN();
