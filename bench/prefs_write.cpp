// The preference store on the frame path: the runner writes its best score every physics step
// of a record run, so a set must cost far less than a microsecond and must not allocate; the
// end-of-frame commit shows what a frame's batch costs on disk.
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
