/*
 * Finds newly touching pairs by walking two sorted key lists side by side, this step's and the
 * last one's.
 */
#include "engine/physics/contact_tracker.h"

#include <algorithm>

namespace pa {

void ContactTracker::finish_step(std::vector<Contact>& fresh) {
  std::sort(current_.begin(), current_.end(), [](const Contact& x, const Contact& y) {
    // Groups a pair's points together, smallest distance first.
    return x.key != y.key ? x.key < y.key : x.distance < y.distance;
  });
  swap_.clear();
  auto old = previous_.begin();
  for (size_t i = 0; i < current_.size(); ++i) {
    const Contact& c = current_[i];
    if (i > 0 && current_[i - 1].key == c.key) continue;  // the deepest point came first
    swap_.push_back(c.key);
    while (old != previous_.end() && *old < c.key) ++old;
    if (old == previous_.end() || *old != c.key) fresh.push_back(c);
  }
  // swap_ was filled in key order, so previous_ stays sorted for the next walk.
  previous_.swap(swap_);
}

void ContactTracker::forget(uint32_t serial) {
  std::erase_if(previous_, [serial](uint64_t key) {
    // The serial may sit in either half of the key, depending on which collider is older.
    return static_cast<uint32_t>(key >> 32) == serial || static_cast<uint32_t>(key) == serial;
  });
}

}  // namespace pa
