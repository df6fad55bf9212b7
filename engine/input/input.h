// Input of one frame: touches, keys and the device's acceleration. Front ends and the headless
// driver write the staged state; the world samples it at the start of each frame.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace pa {

enum class TouchPhase { began, moved, stationary, ended, canceled };

struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::began;
  Vec2 position;  ///< pixels, origin bottom left
  Vec2 delta;     ///< movement since the previous frame, pixels
};

enum class Key { Escape, Left, Right, Up, Down, A, D, count };

class Input {
 public:
  // What scripts read.
  int touch_count() const { return static_cast<int>(touches_.size()); }
  const Touch& touch(int index) const { return touches_[static_cast<size_t>(index)]; }
  const std::vector<Touch>& touches() const { return touches_; }
  /// Went down during this frame.
  bool key_down(Key k) const { return down_[index(k)]; }
  bool key_held(Key k) const { return held_[index(k)]; }
  bool key_up(Key k) const { return up_[index(k)]; }
  /// Device acceleration in g (x right, y up, z out of the screen), (0, -1, 0) upright.
  Vec3 acceleration() const { return acceleration_; }

  // What drivers write; applied at the next sample().
  /// Reports a touch's phase and position for this frame. Touches that got no report stay
  /// stationary; ended and canceled touches disappear after one frame.
  void stage_touch(int id, TouchPhase phase, Vec2 position);
  void stage_key(Key k, bool pressed);
  void stage_acceleration(Vec3 g) { staged_acceleration_ = g; }
  /// Drops every touch and key (e.g. when the app loses focus).
  void stage_release_all();

  /// Phase 2 of the frame: commits the staged state.
  void sample();

 private:
  static size_t index(Key k) { return static_cast<size_t>(k); }
  static constexpr size_t kKeys = static_cast<size_t>(Key::count);
  std::vector<Touch> touches_;
  std::vector<Touch> staged_touches_;
  std::array<bool, kKeys> held_{}, down_{}, up_{}, staged_held_{}, staged_pressed_{};
  Vec3 acceleration_{0, -1, 0};
  Vec3 staged_acceleration_{0, -1, 0};
};

const char* key_name(Key k);
/// Parses "Escape", "Left", "Right", "Up", "Down", "A", "D"; false when unknown.
bool parse_key(std::string_view name, Key& out);

}  // namespace pa
