// The tweening calls: each turns its named arguments into a tween of the object's world.
#include "engine/tween/tween.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_system.h"

namespace pa::tween {

namespace {

constexpr std::string_view kModule = "tween";

// NaN fails the comparison and infinity fails isfinite, so both take the warning path like a
// negative number does. This matters because advance divides by the time and counts the delay
// down.
float checked_seconds(const SceneObject& object, std::string_view call, std::string_view what,
                      float seconds) {
  if (seconds >= 0 && std::isfinite(seconds)) return seconds;
  log::warning(kModule, std::string(call) + " on '" + object.path() + "': bad " +
                            std::string(what) + " " + std::to_string(seconds) + ", using 0");
  return 0;
}

// The fields every tween shares, checked.
template <class Args>
Tween make(SceneObject& object, std::string_view call, Tween::Kind kind, const Args& a) {
  // Args must have time, delay, looptype and oncomplete. The easing type is left to the callers
  // because ShakeArgs has none.
  Tween t;
  t.kind = kind;
  t.object = &object;
  t.time = checked_seconds(object, call, "time", a.time);
  t.delay = checked_seconds(object, call, "delay", a.delay);
  t.looptype = a.looptype;
  t.oncomplete = a.oncomplete;
  return t;
}

// The object's current position, rotation, scale or colours are not read here. TweenSystem::begin
// reads them once the delay has passed, so changes made during the delay count.
void start(SceneObject& object, Tween t) {
  object.world().ensure_service<TweenSystem>().add(std::move(t));
}

// A relative amount stays an offset until the tween begins: move_by 2 on an object that is at x =
// 3 by then ends at 5, wherever it was at the time of the call.
void start_move(SceneObject& object, std::string_view call, const MoveArgs& args, bool relative) {
  Tween t = make(object, call, Tween::Kind::move, args);
  t.easetype = args.easetype;
  t.amount = args.position;
  t.islocal = args.islocal;
  t.relative = relative;
  start(object, std::move(t));
}

void start_rotate(SceneObject& object, std::string_view call, const RotateArgs& args,
                  bool relative) {
  Tween t = make(object, call, Tween::Kind::rotate, args);
  t.easetype = args.easetype;
  t.amount = args.rotation;
  t.islocal = args.islocal;
  t.relative = relative;
  start(object, std::move(t));
}

}  // namespace

// The amounts are the largest offsets per axis. No easing is set, since advance hands a shake its
// plain progress.
void shake_position(SceneObject& object, const ShakeArgs& args) {
  Tween t = make(object, "shake_position", Tween::Kind::shake, args);
  t.amount = {args.x, args.y, args.z};
  // A shake has no direction to reverse: ping-pong repeats passes like a loop.
  if (t.looptype == LoopType::pingpong) t.looptype = LoopType::loop;
  start(object, std::move(t));
}

void value_to(SceneObject& object, const ValueArgs& args) {
  Tween t = make(object, "value_to", Tween::Kind::value, args);
  t.easetype = args.easetype;
  t.from = args.from;
  t.to = args.to;
  t.onupdate = args.onupdate;
  // Only a warning: the tween still runs its time and calls oncomplete.
  if (t.onupdate.empty()) {
    log::warning(kModule, "value_to on '" + object.path() + "': no onupdate, nothing will see it");
  }
  start(object, std::move(t));
}

void move_to(SceneObject& object, const MoveArgs& args) {
  start_move(object, "move_to", args, false);
}
void move_by(SceneObject& object, const MoveArgs& args) {
  start_move(object, "move_by", args, true);
}
void rotate_to(SceneObject& object, const RotateArgs& args) {
  start_rotate(object, "rotate_to", args, false);
}
void rotate_by(SceneObject& object, const RotateArgs& args) {
  start_rotate(object, "rotate_by", args, true);
}

void scale_to(SceneObject& object, const ScaleArgs& args) {
  Tween t = make(object, "scale_to", Tween::Kind::scale, args);
  t.easetype = args.easetype;
  t.amount = args.scale;
  start(object, std::move(t));
}

// Only the target is stored. Each renderer's own start colour is captured when the tween begins,
// so differently coloured children each fade from their own colour.
void color_to(SceneObject& object, const ColorArgs& args) {
  Tween t = make(object, "color_to", Tween::Kind::color, args);
  t.easetype = args.easetype;
  t.to = args.color;
  t.includechildren = args.includechildren;
  start(object, std::move(t));
}

// Looks the service up without creating it; a world that has no tween system has nothing to stop.
void stop(SceneObject& object) {
  if (auto* system = object.world().service<TweenSystem>()) system->stop(object);
}

int count(const SceneObject& object) {
  auto* system = object.world().service<TweenSystem>();
  return system ? system->count(object) : 0;
}

}  // namespace pa::tween
