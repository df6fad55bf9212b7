// Touching collider pairs of one step compared with the step before: a pair counts once, when
// it starts touching, and again only after it has stopped.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace pa {

struct ColliderRecord;

/// Pair key ordered by creation: the lower serial in the high half.
inline uint64_t pair_key(uint32_t a, uint32_t b) {
  return a < b ? (uint64_t{a} << 32) | b : (uint64_t{b} << 32) | a;
}

struct Contact {
  uint64_t key = 0;
  ColliderRecord* a = nullptr;  ///< The collider with the lower serial.
  ColliderRecord* b = nullptr;
  float distance = 0;  ///< Negative when the shapes overlap.
  Vec3 point{};
  Vec3 normal{};  ///< From b towards a.
  bool trigger = false;
};

class ContactTracker {
 public:
  /// Room for a busy scene up front, so steps do not grow the lists.
  ContactTracker() {
    current_.reserve(256);
    previous_.reserve(256);
    swap_.reserve(256);
  }
  /// Starts collecting the pairs touching in this step.
  void clear_current() { current_.clear(); }
  /// Records a touching point; several per pair are fine (the deepest is kept).
  void add(const Contact& contact) { current_.push_back(contact); }
  /// Appends to `fresh`, in key order, the pairs that were not touching in the previous step;
  /// the current step then becomes the previous one.
  void finish_step(std::vector<Contact>& fresh);
  /// Forgets every pair of the collider `serial`, so its next touch is new.
  void forget(uint32_t serial);

 private:
  std::vector<Contact> current_;
  std::vector<uint64_t> previous_;  // sorted
  std::vector<uint64_t> swap_;
};

}  // namespace pa
