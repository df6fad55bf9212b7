// The preference store on the frame path: the runner writes its best score every physics step
// of a record run, so a set must cost far less than a microsecond and must not allocate, nor
// may a frame that offers its waiting changes to a listener; the end-of-frame commit shows
// what a frame's batch costs on disk.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "allocation_counter.h"
#include "engine/prefs/preference_store.h"

namespace {

namespace fs = std::filesystem;

// A store in a fresh file under the temporary directory, removed afterwards.
class TempStore {
 public:
  TempStore() {
    std::string pattern = (fs::temp_directory_path() / "pa-bench-prefs-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
    store_.emplace(dir_ / "prefs.sqlite");
    for (int i = 0; i < 20; ++i) store_->set_int("key" + std::to_string(i), i);
    store_->set_int("hiscore", 0);
    store_->set_string("sworduse", "sword1");
    store_->flush();
  }
  ~TempStore() {
    store_.reset();
    fs::remove_all(dir_);
  }
  pa::PreferenceStore& operator*() { return *store_; }

 private:
  fs::path dir_;
  std::optional<pa::PreferenceStore> store_;
};

void report_allocations(benchmark::State& state, int64_t before) {
  state.counters["allocs_per_op"] =
      benchmark::Counter(static_cast<double>(pa::bench::allocations() - before) /
                         static_cast<double>(state.iterations()));
}

void BM_SetIntOfExistingKey(benchmark::State& state) {
  TempStore store;
  int score = 0;
  int64_t before = pa::bench::allocations();
  for (auto _ : state) (*store).set_int("hiscore", ++score);
  report_allocations(state, before);
}
BENCHMARK(BM_SetIntOfExistingKey);

void BM_SetStringOfExistingKey(benchmark::State& state) {
  TempStore store;
  const char* names[] = {"sword1", "sword2"};
  int i = 0;
  int64_t before = pa::bench::allocations();
  for (auto _ : state) (*store).set_string("sworduse", names[++i & 1]);
  report_allocations(state, before);
}
BENCHMARK(BM_SetStringOfExistingKey);

void BM_GetInt(benchmark::State& state) {
  TempStore store;
  int64_t before = pa::bench::allocations();
  for (auto _ : state) benchmark::DoNotOptimize((*store).get_int("key7"));
  report_allocations(state, before);
}
BENCHMARK(BM_GetInt);

// A frame of play, which beats the best score (changes:1) or changes nothing (changes:0), with
// or without a listener that hears what waits for the next batch at the frame's end (as the
// browser's journal does); the batches committed every half second are in the mean. The
// listener's share is the difference; neither may allocate.
void BM_PlayFrame(benchmark::State& state) {
  TempStore store;
  const bool changes = state.range(0) != 0;
  size_t heard = 0;
  if (state.range(1) != 0) {
    (*store).set_pending_listener(
        [&](std::span<const pa::PreferenceItem> items) { heard += items.size(); });
  }
  constexpr float kFrame = 1.0f / 60;
  int score = 0;
  int64_t before = pa::bench::allocations();
  for (auto _ : state) {
    if (changes) (*store).set_int("hiscore", ++score);
    (*store).on_frame(kFrame, kFrame);
    (*store).on_end_frame();
  }
  report_allocations(state, before);
  state.counters["offered_per_frame"] =
      static_cast<double>(heard) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PlayFrame)->ArgNames({"changes", "listener"})->ArgsProduct({{0, 1}, {0, 1}});

// One frame's batch of `range(0)` changed keys committed as one transaction.
void BM_CommitFrameBatch(benchmark::State& state) {
  TempStore store;
  std::vector<std::string> keys;
  for (int k = 0; k < state.range(0); ++k) keys.push_back("key" + std::to_string(k));
  int value = 100;
  for (auto _ : state) {
    ++value;
    for (const std::string& key : keys) (*store).set_int(key, value);
    (*store).flush();
  }
}
BENCHMARK(BM_CommitFrameBatch)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
