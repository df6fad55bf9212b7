#include "engine/input/input.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/log.h"

namespace pa {
namespace {

bool is_end(TouchPhase p) { return p == TouchPhase::ended || p == TouchPhase::canceled; }

// Reports held back for the next frame, at most (a flood of presses within one frame).
constexpr size_t kMaxHeldReports = 4 * Input::kMaxTouches;

}  // namespace

Input::Input() {
  touches_.reserve(kMaxTouches);
  staged_touches_.reserve(kMaxTouches);
  next_frame_.reserve(kMaxHeldReports);
  replaying_.reserve(kMaxHeldReports);
}

bool Input::waits_for_next_frame(int id) const {
  return std::any_of(next_frame_.begin(), next_frame_.end(),
                     [id](const TouchReport& r) { return r.id == id; });
}

void Input::hold_for_next_frame(const TouchReport& report) {
  if (next_frame_.size() < kMaxHeldReports) {
    next_frame_.push_back(report);
    return;
  }
  // A flood of presses: the touch's latest report replaces its last held one, so its final
  // state (often its end) still arrives.
  auto last = std::find_if(next_frame_.rbegin(), next_frame_.rend(),
                           [&](const TouchReport& r) { return r.id == report.id; });
  if (last != next_frame_.rend()) *last = report;
}

bool Input::room_for_new_touch() {
  if (lasting_touches_ + staged_new_touches_ < kMaxTouches) return true;
  if (!warned_full_) {
    warned_full_ = true;
    log::warning("input", "more than " + std::to_string(kMaxTouches) +
                              " touches at once; the extra ones are ignored");
  }
  return false;
}

bool Input::began_this_frame(int id) const {
  const Touch* t = touches_.find(id);
  return t && t->phase == TouchPhase::began;
}

void Input::stage_touch(int id, TouchPhase phase, Vec2 position) {
  Touch* staged = staged_touches_.find(id);
  // A touch shows each of its phases at least once: a began, then its moves, then its end, even
  // when all of them arrive within one frame (a flick), so a swipe is seen moving.
  bool hold_back =
      waits_for_next_frame(id) ||
      (staged && (staged->phase == TouchPhase::began || is_end(staged->phase) ||
                  (staged->phase == TouchPhase::moved && is_end(phase) && began_this_frame(id))));
  if (hold_back) {
    hold_for_next_frame({id, phase, position});
    return;
  }
  if (staged) {
    staged->delta = staged->delta + (position - staged->position);
    staged->position = position;
    if (phase != TouchPhase::stationary) staged->phase = phase;
    return;
  }
  const Touch* held = touches_.find(id);
  bool new_touch = !held || is_end(held->phase);
  if (new_touch && !room_for_new_touch()) return;
  if (new_touch) ++staged_new_touches_;
  Vec2 previous = held ? held->position : position;
  staged_touches_.add({id, phase, position, position - previous});
}

void Input::stage_key(Key k, bool pressed) {
  staged_held_[index(k)] = pressed;
  if (pressed) staged_pressed_[index(k)] = true;
}

void Input::stage_release_all() {
  next_frame_.clear();
  for (const Touch& t : touches_) {
    if (!is_end(t.phase)) stage_touch(t.id, TouchPhase::canceled, t.position);
  }
  for (size_t i = 0; i < staged_touches_.size(); ++i) {
    const Touch& t = staged_touches_[i];
    if (!is_end(t.phase)) stage_touch(t.id, TouchPhase::canceled, t.position);
  }
  staged_held_.fill(false);
}

void Input::sample() {
  // Touches that ended last frame go; the rest turn stationary unless reported again.
  touches_.erase_if([](const Touch& t) { return is_end(t.phase); });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::stationary;
    t.delta = {};
  }
  for (const Touch& s : staged_touches_) {
    if (Touch* t = touches_.find(s.id)) {
      *t = s;
    } else {
      touches_.add(s);
    }
  }
  staged_touches_.clear();
  staged_new_touches_ = 0;
  lasting_touches_ = static_cast<size_t>(std::count_if(
      touches_.begin(), touches_.end(), [](const Touch& t) { return !is_end(t.phase); }));
  // What was held back is this next frame's first news.
  replaying_.swap(next_frame_);
  for (const TouchReport& r : replaying_) stage_touch(r.id, r.phase, r.position);
  replaying_.clear();

  for (size_t i = 0; i < kKeys; ++i) {
    // A press and release inside one frame still counts as went-down.
    down_[i] = staged_pressed_[i] && !held_[i];
    up_[i] = held_[i] && !staged_held_[i];
    held_[i] = staged_held_[i];
    staged_pressed_[i] = false;
  }
  acceleration_ = staged_acceleration_;
}

const char* key_name(Key k) {
  static const char* names[] = {"Escape", "Left", "Right", "Up", "Down", "A", "D"};
  return names[static_cast<size_t>(k)];
}

bool parse_key(std::string_view name, Key& out) {
  for (size_t i = 0; i < static_cast<size_t>(Key::count); ++i) {
    if (name == key_name(static_cast<Key>(i))) {
      out = static_cast<Key>(i);
      return true;
    }
  }
  return false;
}

}  // namespace pa
