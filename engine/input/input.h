// Input of one frame: touches, keys and the device's acceleration. Front ends and the headless
// driver write the staged state; the world samples it at the start of each frame.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/id_list.h"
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
  /// Phones report ten fingers or so, large tablets a few more: touches beyond this many at
  /// once are ignored.
  static constexpr size_t kMaxTouches = 32;

  Input();

  // What scripts read.
  int touch_count() const { return static_cast<int>(touches_.size()); }
  const Touch& touch(int index) const { return touches_.items()[static_cast<size_t>(index)]; }
  /// In the order the touches began.
  const std::vector<Touch>& touches() const { return touches_.items(); }
  /// The touch of that id this frame, or null.
  const Touch* find_touch(int id) const { return touches_.find(id); }
  /// Went down during this frame.
  bool key_down(Key k) const { return down_[index(k)]; }
  bool key_held(Key k) const { return held_[index(k)]; }
  bool key_up(Key k) const { return up_[index(k)]; }
  /// Device acceleration in g (x right, y up, z out of the screen), (0, -1, 0) upright.
  Vec3 acceleration() const { return acceleration_; }

  // What drivers write; applied at the next sample().
  /// Reports a touch's phase and position for this frame. Touches that got no report stay
  /// stationary; ended and canceled touches disappear after one frame. Moves within a frame
  /// add up, but every touch is seen beginning: what follows a began (or a new began after an
  /// end) in the same frame is delivered in the next frame, and the end of a touch that moves
  /// in the frame after its began waits one more, so even the quickest tap is a began, then an
  /// ended, and the quickest swipe a began, a move and an end.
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
  struct TouchReport {
    int id;
    TouchPhase phase;
    Vec2 position;
  };
  /// A report for the next frame keeps the reports of that touch behind it in order.
  bool waits_for_next_frame(int id) const;
  bool began_this_frame(int id) const;
  void hold_for_next_frame(const TouchReport& report);
  /// Whether another touch fits beside those of this and the next frame (logged once if not).
  bool room_for_new_touch();

  IdList<Touch> touches_;
  IdList<Touch> staged_touches_;
  std::vector<TouchReport> next_frame_;  ///< reports held back for the next frame
  std::vector<TouchReport> replaying_;   ///< next_frame_ while it is staged again, reused
  size_t lasting_touches_ = 0;           ///< this frame's touches that stay into the next
  size_t staged_new_touches_ = 0;
  bool warned_full_ = false;
  std::array<bool, kKeys> held_{}, down_{}, up_{}, staged_held_{}, staged_pressed_{};
  Vec3 acceleration_{0, -1, 0};
  Vec3 staged_acceleration_{0, -1, 0};
};

const char* key_name(Key k);
/// Parses "Escape", "Left", "Right", "Up", "Down", "A", "D"; false when unknown.
bool parse_key(std::string_view name, Key& out);

}  // namespace pa
