// Animation clips: named, shared keyframe data that moves an object's descendants. Scene
// builders make them in code and hand the same clip to any number of players.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace pa {

/// What a clip does when its time runs past its length.
enum class WrapMode {
  once,           ///< poses the last key, then stops (is_playing turns false)
  loop,           ///< starts over from the beginning
  ping_pong,      ///< runs back and forth
  clamp_forever,  ///< holds the last pose and keeps playing until stopped
};

/// "once", "loop", "ping_pong", "clamp_forever".
const char* wrap_mode_name(WrapMode mode);

/// How a key moves towards the next one.
enum class KeyShape {
  linear,  ///< constant speed
  smooth,  ///< eases out of this key and into the next (smoothstep)
};

/// Which local placement value a track drives.
enum class Channel {
  position,  ///< local position
  euler,     ///< local rotation from Euler degrees, interpolated per axis (so 0 -> 360 spins)
  rotation,  ///< local rotation from quaternions, interpolated the shorter way
  scale,     ///< local scale
};

struct Keyframe {
  float time = 0;   ///< seconds from the clip's start
  Vec3 vector{};    ///< position, Euler degrees or scale
  Quat rotation{};  ///< quaternion keys only
  KeyShape shape = KeyShape::linear;
};

/// The keys of one channel of one target object.
struct Track {
  /// Child path from the player's object, names joined by '/'; "" is the object itself.
  std::string path{};
  Channel channel = Channel::position;
  /// Sorted by time; a key at an existing time replaces it.
  std::vector<Keyframe> keys{};

  /// The channel's value at `time`; before the first key the first, after the last the last.
  Vec3 sample_vector(float time) const;
  /// Rotation at `time` (Euler tracks are converted).
  Quat sample_rotation(float time) const;
};

/// A named clip: its length, its wrap mode and its tracks.
class AnimationClip {
 public:
  /// `length` in seconds; 0 means "the time of the last key".
  explicit AnimationClip(std::string name, float length = 0, WrapMode wrap = WrapMode::once);

  const std::string& name() const { return name_; }
  /// Length in seconds: the set length, else the time of the last key (0 for no keys).
  float length() const;
  /// Negative lengths are logged and read as 0 (the last key's time).
  AnimationClip& set_length(float seconds);
  WrapMode wrap_mode() const { return wrap_; }
  AnimationClip& set_wrap_mode(WrapMode mode) {
    wrap_ = mode;
    return *this;
  }

  /// Builder calls: `clip.add_position_key("rider/arm", 0.2f, {0, 1, 0})`. Negative times are
  /// logged and clamped to 0. Each returns the clip for chaining.
  AnimationClip& add_position_key(std::string_view path, float time, Vec3 position,
                                  KeyShape shape = KeyShape::linear);
  AnimationClip& add_euler_key(std::string_view path, float time, Vec3 euler_degrees,
                               KeyShape shape = KeyShape::linear);
  AnimationClip& add_rotation_key(std::string_view path, float time, Quat rotation,
                                  KeyShape shape = KeyShape::linear);
  AnimationClip& add_scale_key(std::string_view path, float time, Vec3 scale,
                               KeyShape shape = KeyShape::linear);

  const std::vector<Track>& tracks() const { return tracks_; }

 private:
  AnimationClip& add_key(std::string_view path, Channel channel, float time, Keyframe key);

  std::string name_;
  float length_ = 0;
  float last_key_time_ = 0;
  WrapMode wrap_ = WrapMode::once;
  std::vector<Track> tracks_;
};

/// Clips are immutable once built and shared between players.
using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace pa
