#include "engine/input/input.h"

#include <algorithm>
#include <string_view>

namespace pa {

void Input::stage_touch(int id, TouchPhase phase, Vec2 position) {
  auto it = std::find_if(staged_touches_.begin(), staged_touches_.end(),
                         [id](const Touch& t) { return t.id == id; });
  if (it == staged_touches_.end()) {
    Vec2 previous = position;
    for (const Touch& t : touches_) {
      if (t.id == id) previous = t.position;
    }
    staged_touches_.push_back({id, phase, position, position - previous});
  } else {
    it->delta = it->delta + (position - it->position);
    it->position = position;
    // A began or ended phase in the same frame wins over a move.
    if (phase != TouchPhase::moved && phase != TouchPhase::stationary) it->phase = phase;
  }
}

void Input::stage_key(Key k, bool pressed) {
  staged_held_[index(k)] = pressed;
  if (pressed) staged_pressed_[index(k)] = true;
}

void Input::stage_release_all() {
  for (const Touch& t : touches_) stage_touch(t.id, TouchPhase::canceled, t.position);
  staged_held_.fill(false);
}

void Input::sample() {
  // Touches that ended last frame go; the rest turn stationary unless reported again.
  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == TouchPhase::ended || t.phase == TouchPhase::canceled;
  });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::stationary;
    t.delta = {};
  }
  for (const Touch& s : staged_touches_) {
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [&](const Touch& t) { return t.id == s.id; });
    if (it == touches_.end()) {
      touches_.push_back(s);
    } else {
      *it = s;
    }
  }
  staged_touches_.clear();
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
