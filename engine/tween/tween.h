// The tweening package: shakes, moves, turns, scales, colour fades and value tweens of scene
// objects on game time. Arguments are named fields, written in declaration order:
//   tween::shake_position(obj, {.x = 5, .y = 5, .time = 1, .looptype = LoopType::loop});
//   tween::value_to(obj, {.from = a, .to = b, .time = 0.5f, .delay = 3,
//                         .easetype = EaseType::ease_in_quint, .onupdate = "OnTintChange"});
//   tween::stop(obj);
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/tween/easing.h"

namespace pa {

class SceneObject;

/// What a tween does when it reaches its end.
enum class LoopType {
  none,      ///< ends (oncomplete is called)
  loop,      ///< starts over from the start value
  pingpong,  ///< runs back to the start value, then forth again
};

/// Random position offsets around the start position (in the parent's axes), shrinking over each
/// pass of `time` seconds; the object is back at its start at the end of a pass and when stopped.
struct ShakeArgs {
  float x = 0, y = 0, z = 0;           ///< largest offset along each axis
  float time = 1;                      ///< seconds per pass
  float delay = 0;                     ///< seconds before the shake starts
  LoopType looptype = LoopType::none;  ///< loop and pingpong repeat passes until stopped
  std::string oncomplete{};            ///< operation called on the object's scripts at the end
};

/// A colour going from `from` to `to`; each frame `onupdate` is called on the object's scripts
/// with the eased colour (through a named message).
struct ValueArgs {
  Color from{};
  Color to{};
  float time = 1;   ///< seconds
  float delay = 0;  ///< seconds before the first update
  EaseType easetype = EaseType::linear;
  LoopType looptype = LoopType::none;
  std::string onupdate{};    ///< operation taking a Color
  std::string oncomplete{};  ///< operation taking nothing, called after the last update
};

/// Moves to `position` (move_to) or by `position` (move_by), starting after the delay.
struct MoveArgs {
  Vec3 position{};
  float time = 1;
  float delay = 0;
  EaseType easetype = EaseType::linear;
  LoopType looptype = LoopType::none;
  bool islocal = false;  ///< local position (true) or world position (false)
  std::string oncomplete{};
};

/// Turns to Euler angles (rotate_to, each axis the shorter way) or by Euler angles (rotate_by,
/// any amount, e.g. 720 for two turns).
struct RotateArgs {
  Vec3 rotation{};  ///< degrees
  float time = 1;
  float delay = 0;
  EaseType easetype = EaseType::linear;
  LoopType looptype = LoopType::none;
  bool islocal = false;
  std::string oncomplete{};
};

/// Scales the local scale to `scale`.
struct ScaleArgs {
  Vec3 scale{1, 1, 1};
  float time = 1;
  float delay = 0;
  EaseType easetype = EaseType::linear;
  LoopType looptype = LoopType::none;
  std::string oncomplete{};
};

/// Fades the colour of the object's sprite and mesh renderers (and its descendants' when
/// `includechildren`) to `color`.
struct ColorArgs {
  Color color{};
  float time = 1;
  float delay = 0;
  EaseType easetype = EaseType::linear;
  LoopType looptype = LoopType::none;
  bool includechildren = true;
  std::string oncomplete{};
};

namespace tween {

/// Each call starts a tween of `object` in its world's TweenSystem. `oncomplete` is called at
/// the end, and at the end of every pass of a looping tween. A tween starts after its
/// delay; starting replaces a running tween of the same kind on the object (for value tweens:
/// of the same onupdate). Tweens hold while the object is inactive and end quietly once it is
/// destroyed. Times below 0 are logged and read as 0; a time of 0 jumps to the end.
void shake_position(SceneObject& object, const ShakeArgs& args);
void value_to(SceneObject& object, const ValueArgs& args);
void move_to(SceneObject& object, const MoveArgs& args);
void move_by(SceneObject& object, const MoveArgs& args);
void rotate_to(SceneObject& object, const RotateArgs& args);
void rotate_by(SceneObject& object, const RotateArgs& args);
void scale_to(SceneObject& object, const ScaleArgs& args);
void color_to(SceneObject& object, const ColorArgs& args);

/// Stops every tween of `object` where it stands; a shaken object goes back to its start.
void stop(SceneObject& object);
/// Number of tweens of `object`, running or waiting for their delay.
int count(const SceneObject& object);

}  // namespace tween
}  // namespace pa
