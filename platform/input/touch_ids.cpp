/*
 * Gives each finger the lowest free id, passing over the reserved one, and keeps that pairing in a
 * map until the finger lifts or the map is cleared.
 */
#include "platform/input/touch_ids.h"

#include "engine/input/input.h"

namespace pa {

int TouchIds::begin(int64_t finger) {
  if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
  if (fingers_.size() >= Input::kMaxTouches) return -1;
  // With 0 reserved and 1 in use, the next finger gets 2.
  for (int id = 0;; ++id) {
    bool taken = id == reserved_;
    for (const auto& [f, used] : fingers_) taken = taken || used == id;
    if (!taken) return fingers_[finger] = id;
  }
}

int TouchIds::find(int64_t finger) const {
  auto it = fingers_.find(finger);
  return it == fingers_.end() ? -1 : it->second;
}

int TouchIds::end(int64_t finger) {
  auto it = fingers_.find(finger);
  if (it == fingers_.end()) return -1;
  int id = it->second;
  fingers_.erase(it);
  return id;
}

}  // namespace pa
