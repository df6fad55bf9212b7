#include "game/tiltball/Crumbler.h"

#include <cmath>

#include "engine/scene/inspector.h"
#include "engine/scene/world.h"
#include "game/common/vocabulary.h"
#include "game/tiltball/Standing.h"

namespace pa {

namespace {
constexpr float kFallPull = 14;    // the fall's gain in speed per second
constexpr float kFallTime = 1.5f;  // then it is put far out of the way
constexpr float kAway = 60;
constexpr float kShake = 0.06f;

const char* state_name(Crumbler::State s) {
  switch (s) {
    case Crumbler::State::whole:
      return "whole";
    case Crumbler::State::shaking:
      return "shaking";
    case Crumbler::State::falling:
      return "falling";
  }
  return "whole";
}
}  // namespace

void Crumbler::inspect(Inspector& in) const {
  in.field("state", state_name(state_));
  in.field("timer", timer);
}

void Crumbler::before_first_frame() {
  rider = world().find_with_tag(tag::Player);
  home = placement().position();
}

void Crumbler::every_step() {
  const float dt = world().time().delta_time();
  timer += dt;
  const Vec3 ball = rider ? rider->placement().position() : Vec3{};
  switch (state_) {
    case State::whole:
      if (rider && rests_on(ball, home.x, home.z + surface, length)) {
        state_ = State::shaking;
        timer = 0;
      }
      return;
    case State::shaking:
      if (timer < delay) return;
      state_ = State::falling;
      timer = 0;
      fall_speed = 0;
      return;
    case State::falling: {
      Vec3 p = placement().position();
      if (timer < kFallTime) {
        fall_speed += kFallPull * dt;
        p.z -= fall_speed * dt;
      } else {
        p.z = home.z - kAway;
      }
      // Back in its place unless the ball is where it would come back to.
      const bool in_the_way = rider && std::fabs(ball.x - home.x) < length / 2 + 0.6f &&
                              std::fabs(ball.z - (home.z + surface)) < 1.2f;
      if (timer >= back && !in_the_way) {
        p = home;
        state_ = State::whole;
        timer = 0;
      }
      placement().set_position(p);
      return;
    }
  }
}

void Crumbler::every_frame() {
  const float offset = state_ == State::shaking ? kShake * std::sin(timer * 70) : 0;
  for (const Ref<SceneObject>& look : looks) {
    if (!look) continue;
    Vec3 p = look->placement().local_position();
    if (p.x == offset) continue;  // still: a write would mark the block's collider moved
    p.x = offset;
    look->placement().set_local_position(p);
  }
}

}  // namespace pa
