// Delayed calls and routine resumptions on game time, run in order of due time.
#pragma once

#include <coroutine>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/routine.h"

namespace pa {

class Script;
struct OperationEntry;

class Scheduler {
 public:
  ~Scheduler();
  void add_call(Script& owner, const OperationEntry& op, double due);
  void add_resume(std::coroutine_handle<Routine::promise_type> h, double due, int64_t min_frame);
  void cancel_calls(const Script& owner, std::string_view name);
  bool has_call(const Script& owner, std::string_view name) const;
  /// Runs what is due at `now`, in due order; entries added meanwhile wait for the next run.
  void run_due(double now, int64_t frame);
  /// Drops everything (frames of suspended routines are destroyed).
  void clear();
  size_t pending() const { return heap_.size(); }

 private:
  struct Entry {
    double due;
    uint64_t seq;
    int64_t min_frame;
    Ref<Script> owner;
    const OperationEntry* op;  // a delayed call, or null for a routine resumption
    std::coroutine_handle<Routine::promise_type> routine;
  };
  static bool later(const Entry& a, const Entry& b) {
    return a.due != b.due ? a.due > b.due : a.seq > b.seq;
  }
  void push(Entry e);
  std::vector<Entry> heap_;
  std::vector<Entry> deferred_;
  uint64_t next_seq_ = 0;
};

}  // namespace pa
