// Small, stable touch ids for the engine from whatever ids a platform gives its fingers: a
// finger keeps its id while it is down, and a lifted finger's id is free for the next one.
#pragma once

#include <cstdint>
#include <map>

namespace pa {

class TouchIds {
 public:
  /// The id of a finger that went down: the lowest one free (the mouse's, when reserved, is
  /// not); -1 for a finger past the most the engine tracks (Input::kMaxTouches).
  int begin(int64_t finger);
  /// The id of a finger that is down, or -1 when it went down before anyone listened.
  int find(int64_t finger) const;
  /// Forgets a finger that went up; returns its id, or -1 when it was unknown.
  int end(int64_t finger);
  /// Keeps `id` from being handed out (the mouse, while its button is down).
  void reserve(int id, bool reserved) { reserved_ = reserved ? id : -1; }
  void clear() { fingers_.clear(); }

 private:
  std::map<int64_t, int> fingers_;
  int reserved_ = -1;
};

}  // namespace pa
