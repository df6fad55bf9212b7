/*
 * Keeps delayed script calls and suspended routines in one heap ordered by due time, then by
 * insertion number, so entries due together run in the order they were added. add_call and
 * add_resume fill it; run_due pops what is due and either invokes the operation or resumes the
 * coroutine. A waiting entry is responsible for its suspended coroutine, so clear destroys those
 * frames before dropping the heap.
 */
#include "engine/time/scheduler.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace pa {

Scheduler::~Scheduler() { clear(); }

void Scheduler::push(Entry e) {
  heap_.push_back(e);
  std::push_heap(heap_.begin(), heap_.end(), later);
}

void Scheduler::add_call(Script& owner, const OperationEntry& op, double due) {
  push({due, next_seq_++, 0, Ref<Script>(owner), &op, {}});
}

void Scheduler::add_resume(std::coroutine_handle<Routine::promise_type> h, double due,
                           int64_t min_frame) {
  push({due, next_seq_++, min_frame, h.promise().owner, nullptr, h});
}

// An empty name matches every call of the owner. Routine resumptions have a null op and stay.
void Scheduler::cancel_calls(const Script& owner, std::string_view name) {
  auto removed = std::remove_if(heap_.begin(), heap_.end(), [&](const Entry& e) {
    return e.op && e.owner.get() == &owner && (name.empty() || e.op->name == name);
  });
  if (removed == heap_.end()) return;
  heap_.erase(removed, heap_.end());
  std::make_heap(heap_.begin(), heap_.end(), later);
}

bool Scheduler::has_call(const Script& owner, std::string_view name) const {
  return std::any_of(heap_.begin(), heap_.end(), [&](const Entry& e) {
    return e.op && e.owner.get() == &owner && (name.empty() || e.op->name == name);
  });
}

void Scheduler::run_due(double now, int64_t frame) {
  // Entries pushed by callbacks get a seq at or above this limit and are set aside; otherwise a
  // call that re-adds itself with a due time already reached would keep the loop running for ever.
  const uint64_t limit = next_seq_;
  while (!heap_.empty() && heap_.front().due <= now) {
    std::pop_heap(heap_.begin(), heap_.end(), later);
    Entry e = heap_.back();
    heap_.pop_back();
    if (e.seq >= limit || e.min_frame > frame) {
      deferred_.push_back(e);
      continue;
    }
    Script* owner = e.owner.get();
    if (e.op) {
      if (owner) World::current().guarded(*owner, e.op->name, [&] { e.op->invoke(*owner, {}); });
      continue;
    }
    auto& promise = e.routine.promise();
    // An owned routine is destroyed instead of resumed once its owner is gone, inactive or in
    // another epoch.
    bool ended = promise.has_owner && (!owner || owner->routine_epoch() != promise.epoch ||
                                       !owner->object().active_in_hierarchy());
    if (ended) {
      e.routine.destroy();
    } else {
      e.routine.resume();  // the frame frees itself when the routine returns
    }
  }
  for (const Entry& e : deferred_) push(e);
  deferred_.clear();
}

void Scheduler::clear() {
  for (Entry& e : heap_) {
    if (e.routine) e.routine.destroy();
  }
  heap_.clear();
}

}  // namespace pa
