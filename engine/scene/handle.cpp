#include "engine/scene/handle.h"

namespace pa {

Handled::Handled() { HandleTable::instance().acquire(this, index_, generation_); }

Handled::~Handled() { release_handle(); }

void Handled::release_handle() {
  // Generation 0 means already released; without this test an early release followed by the
  // destructor would free the slot twice.
  if (generation_ == 0) return;
  HandleTable::instance().release(index_);
  generation_ = 0;
}

void Handled::renew_handle() {
  if (generation_ == 0) HandleTable::instance().acquire(this, index_, generation_);
}

HandleTable& HandleTable::instance() {
  static HandleTable table;
  return table;
}

void HandleTable::acquire(Handled* target, uint32_t& index, uint32_t& generation) {
  if (free_.empty()) {
    slots_.push_back({});
    free_.push_back(static_cast<uint32_t>(slots_.size() - 1));
  }
  index = free_.back();
  free_.pop_back();
  slots_[index].target = target;
  generation = slots_[index].generation;
}

void HandleTable::release(uint32_t index) {
  Slot& s = slots_[index];
  s.target = nullptr;
  // A Ref holding generation 3 stops matching once the slot moves to 4, even after reuse.
  if (++s.generation == 0) s.generation = 1;  // 0 marks an unset Ref
  free_.push_back(index);
}

}  // namespace pa
