// The tween service: keeps every running tween and advances them on game time each frame.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/scene/handle.h"
#include "engine/scene/service.h"
#include "engine/tween/tween.h"

namespace pa {

class SceneObject;
class Component;

/// One tween: what it drives, its timing and its start and end values.
struct Tween {
  enum class Kind { shake, value, move, rotate, scale, color };
  Kind kind = Kind::value;
  Ref<SceneObject> object{};
  float time = 1;
  float delay = 0;
  EaseType easetype = EaseType::linear;
  LoopType looptype = LoopType::none;
  bool islocal = false;
  /// The end value is relative to the start (move_by, rotate_by).
  bool relative = false;
  bool includechildren = true;
  Vec3 amount{};       ///< shake size, or the move / rotate / scale target or offset
  Color from{}, to{};  ///< value and colour tweens (`from` of a colour tween is taken at start)
  std::string onupdate{}, oncomplete{};

  // Running state.
  bool started = false;
  bool ended = false;   ///< stopped or replaced; dropped after the current walk
  float elapsed = 0;    ///< seconds since the start, after the delay
  bool forward = true;  ///< pingpong direction
  Vec3 start_vector{};  ///< position, Euler angles or scale at the start
  Vec3 end_vector{};
  std::vector<Ref<Component>> renderers{};  ///< colour tweens: the tinted renderers
  std::vector<Color> start_colors{};        ///< one per tinted renderer, in renderer order
};

/// Advances tweens with the scaled frame time: a time scale of 0 holds every tween.
class TweenSystem : public Service {
 public:
  static constexpr ServiceOrder kOrder = ServiceOrder::tweens;
  /// Adds a tween (it starts after its delay, at a later frame).
  void add(Tween tween);
  /// Ends every tween of `object`; a shaken object goes back to its start position.
  void stop(const SceneObject& object);
  int count(const SceneObject& object) const;
  size_t size() const { return tweens_.size(); }

  void on_frame(float scaled_dt, float unscaled_dt) override;
  void on_shutdown() override;

 private:
  /// Advances one tween; false when it has ended and should be dropped.
  bool advance(Tween& t, float dt);
  void begin(Tween& t);
  void apply(Tween& t, float eased);
  /// Ends the running tweens that `t` replaces (same object and kind).
  void replace_conflicting(const Tween& t);

  std::vector<Tween> tweens_;
  std::vector<Tween> added_;  // tweens added while the list is walked
  bool walking_ = false;
  Random random_{0x5a4b3c2d};  // shakes draw from their own stream, leaving the games' alone
};

}  // namespace pa
