// Animation playback: clip states, cross-fades, the queue and pose blending.
#include "engine/anim/animation_player.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/animation_system.h"
#include "engine/core/interpolate.h"
#include "engine/core/log.h"
#include "engine/scene/inspector.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace pa {

namespace {

constexpr std::string_view kModule = "anim";

// q and -q are the same rotation, so the sign can be flipped freely. The first contribution meets
// a zero sum, where the dot product is 0, and keeps its sign. The sum is not of unit length; the
// caller must normalise it.
void add_weighted(Quat& sum, Quat q, float w) {
  // Keep every contribution in the same hemisphere so opposite signs do not cancel.
  if (Quat::dot(sum, q) < 0) w = -w;
  sum = {sum.x + q.x * w, sum.y + q.y * w, sum.z + q.z * w, sum.w + q.w * w};
}

// Where a clip's time lands after wrapping; `time` may be anywhere.
float wrapped_time(float time, float length, WrapMode mode) {
  // Also keeps fmod from dividing by zero, which would give NaN.
  if (length <= 0) return 0;
  switch (mode) {
    case WrapMode::loop: {
      // fmod keeps the sign of the time, so a loop played backwards needs shifting up: with length
      // 2, time -0.5 becomes 1.5.
      float t = std::fmod(time, length);
      return t < 0 ? t + length : t;
    }
    case WrapMode::ping_pong: {
      // One cycle is two lengths, out and back. With length 2, time 3 is on the way back and lands
      // on 1; time -0.5 mirrors to 0.5.
      float t = std::fmod(std::fabs(time), 2 * length);
      return t > length ? 2 * length - t : t;
    }
    case WrapMode::once:
    case WrapMode::clamp_forever:
      return clampf(time, 0, length);
  }
  return 0;
}

// Walks one name per step: "rider/arm" looks up "rider", then "arm" below it. An empty path gives
// the root itself, and the first missing child ends the walk with nullptr.
Placement* resolve(Placement& root, std::string_view path) {
  Placement* at = &root;
  while (at && !path.empty()) {
    size_t slash = path.find('/');
    at = at->find_child(path.substr(0, slash));
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return at;
}

}  // namespace

// Weighted sums of one target's channels across the playing clips.
struct AnimationPlayer::Accumulator {
  Placement* target = nullptr;
  Vec3 position{};
  float position_weight = 0;
  // All zero rather than identity, so that the starting value adds nothing to the weighted sum.
  Quat rotation{0, 0, 0, 0};
  float rotation_weight = 0;
  Vec3 scale{};
  float scale_weight = 0;
};

AnimationPlayer::AnimationPlayer() = default;
AnimationPlayer::~AnimationPlayer() = default;

float AnimationState::local_time() const { return wrapped_time(time, clip->length(), wrap_mode()); }

// `states_`, `fades_` and `bindings_` are parallel: one index means the same clip in all three, so
// they must grow together. Adding a new name can move the states, which invalidates pointers
// obtained from state().
void AnimationPlayer::add_clip(AnimationClipPtr clip) {
  if (!clip) {
    log::warning(kModule, "add_clip on '" + object().path() + "': no clip given");
    return;
  }
  if (AnimationState* old = find(clip->name())) {
    size_t i = index_of(*old);
    // Replacing keeps the state's slot, speed and wrap override; halting resets the time, weight
    // and fade. The binding is cleared because its targets match the old clip's tracks one to one.
    halt(*old);
    old->clip = std::move(clip);
    bindings_[i] = {};
    reserve_for(i);
    return;
  }
  if (default_clip_.empty()) default_clip_ = clip->name();
  states_.push_back({.clip = std::move(clip)});
  fades_.emplace_back();
  bindings_.emplace_back();
  reserve_for(states_.size() - 1);
}

// Sized as clips are added, so playing, advancing and posing on the frame path do not allocate.
void AnimationPlayer::reserve_for(size_t index) {
  bindings_[index].targets.reserve(states_[index].clip->tracks().size());
  size_t tracks = 0;
  for (const AnimationState& s : states_) tracks += s.clip->tracks().size();
  scratch_.reserve(tracks);  // one accumulator per target, so at most one per track
  ended_.reserve(states_.size());
}

void AnimationPlayer::set_default_clip(std::string_view name) { default_clip_ = name; }

bool AnimationPlayer::play(std::string_view name) {
  // Looked up before anything changes, so an unknown name leaves the current clips and queue
  // alone.
  AnimationState* s = find_or_warn(name, "play");
  if (!s) return false;
  autoplay_pending_ = false;
  queue_.clear();
  for (AnimationState& other : states_) {
    if (&other != s) halt(other);
  }
  // Restarts the clip even when it is already playing.
  start(*s, 1);
  return true;
}

bool AnimationPlayer::play() {
  if (default_clip_.empty()) return false;
  return play(default_clip_);
}

bool AnimationPlayer::queue(std::string_view name) {
  if (!find_or_warn(name, "queue")) return false;
  autoplay_pending_ = false;
  queue_.emplace_back(name);
  // With nothing playing the clip starts now, at full weight; its first pose is written by the
  // next advance.
  if (!is_playing()) start_queued();
  return true;
}

bool AnimationPlayer::cross_fade(std::string_view name, float seconds) {
  AnimationState* s = find_or_warn(name, "cross_fade");
  if (!s) return false;
  // Zero, negative and NaN durations all become a plain play, which keeps the rate below finite
  // and positive.
  if (!(seconds > 0)) return play(name);
  autoplay_pending_ = false;
  queue_.clear();
  float rate = 1 / seconds;
  for (AnimationState& other : states_) {
    if (&other == s || !other.enabled) continue;
    // The rate is that of a full-range fade. Over 0.5 seconds it is 2 per second, so a clip
    // already down to weight 0.4 is gone after 0.2 seconds.
    fades_[index_of(other)] = {.target = 0, .rate = rate};
  }
  // start clears the clip's fade, so the new fade must be set after it. A clip already playing
  // keeps its time and fades on from its present weight.
  if (!s->enabled) start(*s, 0);
  fades_[index_of(*s)] = {.target = 1, .rate = rate};
  return true;
}

void AnimationPlayer::stop() {
  autoplay_pending_ = false;
  queue_.clear();
  for (AnimationState& s : states_) halt(s);
}

void AnimationPlayer::stop(std::string_view name) {
  // The queue is kept, so if this was the last clip playing, the next advance starts the first
  // queued one.
  if (AnimationState* s = find_or_warn(name, "stop")) halt(*s);
}

bool AnimationPlayer::is_playing(std::string_view name) const {
  const AnimationState* s = find(name);
  return s && s->enabled;
}

bool AnimationPlayer::is_playing() const {
  return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s.enabled; });
}

float AnimationPlayer::clip_length(std::string_view name) const {
  if (const AnimationState* s = find(name)) return s->clip->length();
  log::warning(kModule, "clip_length on '" + object().path() + "': no clip '" + std::string(name) +
                            "', reading 0");
  return 0;
}

void AnimationPlayer::set_speed(std::string_view name, float speed) {
  if (!std::isfinite(speed)) {
    log::warning(kModule, "set_speed on '" + object().path() + "': bad speed, ignored");
    return;
  }
  if (AnimationState* s = find_or_warn(name, "set_speed")) s->speed = speed;
}

void AnimationPlayer::set_wrap_mode(std::string_view name, WrapMode mode) {
  // The override belongs to the state, so it survives stopping, replaying and replacing the clip.
  if (AnimationState* s = find_or_warn(name, "set_wrap_mode")) s->wrap_override = mode;
}

void AnimationPlayer::set_time(std::string_view name, float seconds) {
  if (!std::isfinite(seconds)) {
    log::warning(kModule, "set_time on '" + object().path() + "': bad time, ignored");
    return;
  }
  // Takes effect on the pose at the next advance. On a stopped clip the value is lost once it is
  // played, because start sets the time again.
  if (AnimationState* s = find_or_warn(name, "set_time")) s->time = seconds;
}

void AnimationPlayer::advance(float dt) {
  if (autoplay_pending_) {
    autoplay_pending_ = false;
    // Read the switch now: a builder may turn it off after attaching the player.
    if (play_automatically && !is_playing() && has_clip(default_clip_)) play(default_clip_);
  }
  if (!is_playing()) {
    // A clip stopped by hand also ends: the queue moves on.
    if (queue_.empty()) return;
    start_queued();
  }
  // Fades go first: a clip whose weight reaches 0 in this step is halted before it can be advanced
  // or posed.
  step_fades(dt);
  // Clips that ran out this frame still pose their end before they stop.
  std::vector<AnimationState*>& ended = ended_;
  ended.clear();
  for (AnimationState& s : states_) {
    if (!s.enabled) continue;
    s.time += dt * s.speed;
    float length = s.clip->length();
    switch (s.wrap_mode()) {
      case WrapMode::once:
        // The time may overshoot, for example 1.05 on a clip of length 1, but local_time clamps
        // it, so the last pose is exact. Below zero is the end for backward play. A clip of length
        // 0 ends on its first advance, after posing once.
        if (s.time >= length || s.time < 0) ended.push_back(&s);
        break;
      case WrapMode::loop:
      case WrapMode::ping_pong:
        // Kept within one cycle so clips looping for hours keep their precision.
        if (length > 0) s.time = std::fmod(s.time, 2 * length);
        break;
      case WrapMode::clamp_forever:
        s.time = clampf(s.time, 0, length);
        break;
    }
  }
  write_pose();
  // Must follow write_pose, since halting zeroes the time and weight the pose is computed from.
  for (AnimationState* s : ended) halt(*s);
  if (!ended.empty() && !is_playing() && !queue_.empty()) {
    start_queued();
    // Poses the queued clip's start in this same frame. The time by which the ended clip overshot
    // is not carried over.
    write_pose();
  }
}

void AnimationPlayer::inspect(Inspector& in) const {
  in.field("defaultClip", default_clip_);
  in.begin_group("playing");
  for (const AnimationState& s : states_) {
    if (!s.enabled) continue;
    in.begin_group(s.name());
    in.field("time", s.local_time());
    in.field("speed", s.speed);
    in.field("weight", s.weight);
    in.field("wrapMode", wrap_mode_name(s.wrap_mode()));
    in.end_group();
  }
  in.end_group();
  std::string queued;
  for (const std::string& q : queue_) queued += (queued.empty() ? "" : ", ") + q;
  in.field("queued", queued);
}

void AnimationPlayer::on_attach() { world().ensure_service<AnimationSystem>().add(*this); }

void AnimationPlayer::on_detach() {
  if (auto* system = world().service<AnimationSystem>()) system->remove(*this);
}

void AnimationPlayer::on_activation_changed(bool now_active) {
  // Waits for the first advance, so clips added right after the component still count.
  autoplay_pending_ = now_active && play_automatically;
}

// Names are unique here because add_clip replaces a clip of the same name, so the first match is
// the sole one.
AnimationState* AnimationPlayer::find(std::string_view name) {
  auto it = std::find_if(states_.begin(), states_.end(), [&](auto& s) { return s.name() == name; });
  return it == states_.end() ? nullptr : &*it;
}

const AnimationState* AnimationPlayer::find(std::string_view name) const {
  auto it = std::find_if(states_.begin(), states_.end(), [&](auto& s) { return s.name() == name; });
  return it == states_.end() ? nullptr : &*it;
}

AnimationState* AnimationPlayer::find_or_warn(std::string_view name, std::string_view action) {
  AnimationState* s = find(name);
  if (!s) {
    log::warning(kModule, std::string(action) + " on '" + object().path() + "': no clip '" +
                              std::string(name) + "', ignored");
  }
  return s;
}

// Pointer arithmetic: `s` must be an element of `states_` itself, never a copy.
size_t AnimationPlayer::index_of(const AnimationState& s) const {
  return static_cast<size_t>(&s - states_.data());
}

void AnimationPlayer::start(AnimationState& s, float weight) {
  size_t i = index_of(s);
  s.enabled = true;
  s.weight = weight;
  // Backward play begins at the end; from 0, a `once` clip would fall below zero and finish on its
  // first step.
  s.time = s.speed < 0 ? s.clip->length() : 0;
  fades_[i] = {};
  // Paths are resolved at each start, so children added or renamed between plays are picked up,
  // but changes during a play are not.
  bind(i);
}

void AnimationPlayer::halt(AnimationState& s) {
  s.enabled = false;
  s.weight = 0;
  s.time = 0;
  fades_[index_of(s)] = {};
}

void AnimationPlayer::bind(size_t index) {
  const auto& tracks = states_[index].clip->tracks();
  Binding& b = bindings_[index];
  // Resets to one empty reference per track, inside the storage reserved when the clip was added.
  b.targets.assign(tracks.size(), {});
  for (size_t t = 0; t < tracks.size(); ++t) {
    Placement* target = resolve(placement(), tracks[t].path);
    if (target) {
      // write_pose asks this reference for its object on each pose and skips the track if it gets
      // null.
      b.targets[t] = &target->object();
    } else if (!b.warned) {
      log::warning(kModule, "clip '" + states_[index].name() + "' on '" + object().path() +
                                "': no child '" + tracks[t].path + "', its keys are skipped");
      b.warned = true;
    }
  }
}

void AnimationPlayer::step_fades(float dt) {
  for (size_t i = 0; i < states_.size(); ++i) {
    AnimationState& s = states_[i];
    Fade& f = fades_[i];
    if (!s.enabled || f.rate == 0) continue;
    s.weight = move_towards(s.weight, f.target, f.rate * dt);
    // An exact match ends the fade: at 0 the clip is halted, at 1 it plays on with its fade
    // cleared.
    if (s.weight != f.target) continue;
    if (f.target == 0) {
      halt(s);
    } else {
      f = {};
    }
  }
}

void AnimationPlayer::start_queued() {
  // Removes names until one is found and started, so the clips behind it wait their turn.
  while (!queue_.empty()) {
    std::string name = std::move(queue_.front());
    queue_.erase(queue_.begin());
    // Names were checked when queued; a clip replaced since then is still found by name.
    if (AnimationState* s = find(name)) {
      start(*s, 1);
      return;
    }
  }
}

// Works in two passes: first sum each target's channels over the playing clips, then write each
// target once. Writing clip by clip would let a later clip overwrite an earlier one instead of
// blending with it.
void AnimationPlayer::write_pose() {
  std::vector<Accumulator>& acc = scratch_;
  acc.clear();
  for (size_t i = 0; i < states_.size(); ++i) {
    const AnimationState& s = states_[i];
    if (!s.enabled || s.weight <= 0) continue;
    float t = s.local_time();
    const auto& tracks = s.clip->tracks();
    const auto& targets = bindings_[i].targets;
    for (size_t k = 0; k < tracks.size() && k < targets.size(); ++k) {
      SceneObject* target = targets[k].get();
      if (!target) continue;
      const Track& track = tracks[k];
      auto same = [&](const Accumulator& a) { return a.target == &target->placement(); };
      // Tracks aimed at the same placement share one accumulator, whichever clip they come from.
      auto found = std::find_if(acc.begin(), acc.end(), same);
      Accumulator& a =
          found != acc.end() ? *found : acc.emplace_back(Accumulator{&target->placement()});
      switch (track.channel) {
        case Channel::position:
          a.position += track.sample_vector(t) * s.weight;
          // Weights are counted per channel, so a clip without scale keys has no say in the scale.
          a.position_weight += s.weight;
          break;
        case Channel::scale:
          a.scale += track.sample_vector(t) * s.weight;
          a.scale_weight += s.weight;
          break;
        case Channel::euler:
        case Channel::rotation:
          add_weighted(a.rotation, track.sample_rotation(t), s.weight);
          a.rotation_weight += s.weight;
          break;
      }
    }
  }
  // Weights short of 1 (a fade from rest) keep the rest of the current pose.
  for (Accumulator& a : acc) {
    Placement& p = *a.target;
    if (a.position_weight > 0) {
      float w = a.position_weight;
      // At a total weight of 0.25, a quarter comes from the clips and three quarters from the
      // present position. Overlapping weights such as 0.8 and 0.4 are divided by their sum, 1.2,
      // so the result stays an average.
      p.set_local_position(w >= 1 ? a.position / w : a.position + p.local_position() * (1 - w));
    }
    if (a.scale_weight > 0) {
      float w = a.scale_weight;
      p.set_local_scale(w >= 1 ? a.scale / w : a.scale + p.local_scale() * (1 - w));
    }
    if (a.rotation_weight > 0) {
      // The present rotation fills the missing weight and goes through add_weighted as well, to
      // get the same sign handling.
      if (a.rotation_weight < 1)
        add_weighted(a.rotation, p.local_rotation(), 1 - a.rotation_weight);
      p.set_local_rotation(a.rotation);  // normalises
    }
  }
}

}  // namespace pa
