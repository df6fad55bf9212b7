// Clip building and track sampling.
#include "engine/anim/animation_clip.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/interpolate.h"
#include "engine/core/log.h"

namespace pa {

namespace {

constexpr std::string_view kModule = "anim";

// Blend factor between key `a` and the next key at `time`; 0 before `a`, 1 after `b`.
float segment_factor(const Keyframe& a, const Keyframe& b, float time) {
  float span = b.time - a.time;
  // Outside the keyed range both arguments are the same key, so the span is 0; answering 1 avoids
  // dividing by zero and still yields that key's value.
  float t = span > 0 ? clamp01((time - a.time) / span) : 1.0f;
  // The earlier key's shape governs the whole segment. With smooth, a quarter of the way gives
  // 0.0625 * 2.5 = 0.156, a slow start.
  return a.shape == KeyShape::smooth ? t * t * (3 - 2 * t) : t;
}

// The keys around `time`: first and second are equal outside the keyed range.
std::pair<const Keyframe*, const Keyframe*> segment(const std::vector<Keyframe>& keys, float time) {
  // Finds the first key strictly later than `time`, so `keys` must be sorted and not empty. With
  // keys at 0, 1 and 2, time 1 picks the pair 1 and 2 with factor 0, which is exactly the key at
  // 1.
  auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                [](float t, const Keyframe& k) { return t < k.time; });
  if (after == keys.begin()) return {&keys.front(), &keys.front()};
  if (after == keys.end()) return {&keys.back(), &keys.back()};
  return {&*(after - 1), &*after};
}

Vec3 mix(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

}  // namespace

const char* wrap_mode_name(WrapMode mode) {
  switch (mode) {
    case WrapMode::once:
      return "once";
    case WrapMode::loop:
      return "loop";
    case WrapMode::ping_pong:
      return "ping_pong";
    case WrapMode::clamp_forever:
      return "clamp_forever";
  }
  return "once";
}

Vec3 Track::sample_vector(float time) const {
  // An empty scale track reads as one, since zero would collapse the target.
  if (keys.empty()) return channel == Channel::scale ? Vec3::one() : Vec3{};
  auto [a, b] = segment(keys, time);
  return mix(a->vector, b->vector, segment_factor(*a, *b, time));
}

Quat Track::sample_rotation(float time) const {
  // Euler degrees are interpolated before conversion: halfway from 0 to 360 is 180, whereas
  // quaternions of the two ends would describe the same rotation and show no spin.
  if (channel == Channel::euler) return Quat::euler(sample_vector(time));
  if (keys.empty()) return Quat::identity();
  auto [a, b] = segment(keys, time);
  return nlerp(a->rotation, b->rotation, segment_factor(*a, *b, time));
}

AnimationClip::AnimationClip(std::string name, float length, WrapMode wrap)
    : name_(std::move(name)), wrap_(wrap) {
  // Runs after `name_` is set, because the warning for a bad length prints it.
  set_length(length);
}

float AnimationClip::length() const { return length_ > 0 ? length_ : last_key_time_; }

AnimationClip& AnimationClip::set_length(float seconds) {
  // NaN fails every comparison, so the finite test is what catches it, along with infinity.
  if (seconds < 0 || !std::isfinite(seconds)) {
    log::warning(kModule, "clip '" + name_ + "': bad length " + std::to_string(seconds) +
                              ", using the last key's time");
    seconds = 0;
  }
  length_ = seconds;
  return *this;
}

AnimationClip& AnimationClip::add_position_key(std::string_view path, float time, Vec3 position,
                                               KeyShape shape) {
  return add_key(path, Channel::position, time, {.vector = position, .shape = shape});
}

AnimationClip& AnimationClip::add_euler_key(std::string_view path, float time, Vec3 euler_degrees,
                                            KeyShape shape) {
  return add_key(path, Channel::euler, time, {.vector = euler_degrees, .shape = shape});
}

AnimationClip& AnimationClip::add_rotation_key(std::string_view path, float time, Quat rotation,
                                               KeyShape shape) {
  return add_key(path, Channel::rotation, time,
                 {.rotation = rotation.normalized(), .shape = shape});
}

AnimationClip& AnimationClip::add_scale_key(std::string_view path, float time, Vec3 scale,
                                            KeyShape shape) {
  return add_key(path, Channel::scale, time, {.vector = scale, .shape = shape});
}

AnimationClip& AnimationClip::add_key(std::string_view path, Channel channel, float time,
                                      Keyframe key) {
  // Written as a negated comparison so NaN is caught too; a NaN time would break the ordering that
  // the binary searches rely on.
  if (!(time >= 0) || !std::isfinite(time)) {
    log::warning(kModule, "clip '" + name_ + "': key at bad time " + std::to_string(time) +
                              " on '" + std::string(path) + "', using 0");
    time = 0;
  }
  key.time = time;
  last_key_time_ = std::max(last_key_time_, time);
  auto track = std::find_if(tracks_.begin(), tracks_.end(),
                            [&](const Track& t) { return t.channel == channel && t.path == path; });
  if (track == tracks_.end()) {
    tracks_.push_back({.path = std::string(path), .channel = channel});
    // push_back may move the tracks, so the iterator is taken again.
    track = tracks_.end() - 1;
  }
  auto& keys = track->keys;
  // Inserting at the first key not earlier than `time` keeps the track sorted whatever order keys
  // are added in. With keys at 0 and 1, a key at 0.7 goes between them, and a second one at
  // exactly 0.7 overwrites it.
  auto at = std::lower_bound(keys.begin(), keys.end(), time,
                             [](const Keyframe& k, float t) { return k.time < t; });
  if (at != keys.end() && at->time == time) {
    *at = key;
  } else {
    keys.insert(at, key);
  }
  return *this;
}

}  // namespace pa
