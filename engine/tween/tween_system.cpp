// Running tweens: delays, passes and loops, conflicts, and writing the tweened values.
#include "engine/tween/tween_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/interpolate.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace pa {

namespace {

// Unclamped, so back and elastic curves may overshoot their ends.
Vec3 mix(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
// Alpha is mixed like the other channels, and an overshooting curve can push a channel outside the
// range of its two ends.
Color mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

// A shake still in its delay has not captured start_vector, so restoring it would move the object
// to a position it never had.
bool restores_on_stop(const Tween& t) { return t.kind == Tween::Kind::shake && t.started; }

void restore(Tween& t) {
  if (SceneObject* o = t.object.get()) o->placement().set_local_position(t.start_vector);
}

// Expects a component picked by collect_renderers: whatever is not a sprite renderer is cast to
// MeshRenderer without a check. A further renderer type must be added there, here and in
// set_renderer_color.
Color renderer_color(Component& c) {
  if (auto* s = dynamic_cast<SpriteRenderer*>(&c)) return s->color;
  return static_cast<MeshRenderer&>(c).material().color();
}

void set_renderer_color(Component& c, Color color) {
  if (auto* s = dynamic_cast<SpriteRenderer*>(&c)) {
    s->color = color;
  } else {
    static_cast<MeshRenderer&>(c).material().set_color(color);
  }
}

// Sprite and mesh renderers of `o` (and, when asked, of its descendants, hidden ones too).
void collect_renderers(SceneObject& o, bool children, std::vector<Component*>& out) {
  for (const auto& c : o.components()) {
    if (c->destroyed()) continue;
    if (dynamic_cast<SpriteRenderer*>(c.get()) || dynamic_cast<MeshRenderer*>(c.get())) {
      out.push_back(c.get());
    }
  }
  if (!children) return;
  for (Placement* child : o.placement().children()) collect_renderers(child->object(), true, out);
}

}  // namespace

// During on_frame, new tweens go to a side list, because growing tweens_ could move its elements
// while advance still holds a reference to one.
void TweenSystem::add(Tween tween) { (walking_ ? added_ : tweens_).push_back(std::move(tween)); }

// May be called from a tween's own callback, so during a walk it only sets the ended flag and
// on_frame erases later. The side list is not being walked and can be erased at once. No
// oncomplete is sent.
void TweenSystem::stop(const SceneObject& object) {
  for (Tween& t : tweens_) {
    if (t.ended || t.object.get() != &object) continue;
    if (restores_on_stop(t)) restore(t);
    t.ended = true;
  }
  std::erase_if(added_, [&](const Tween& t) { return t.object.get() == &object; });
  if (!walking_) std::erase_if(tweens_, [](const Tween& t) { return t.ended; });
}

int TweenSystem::count(const SceneObject& object) const {
  auto of = [&](const Tween& t) { return !t.ended && t.object.get() == &object; };
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), of) +
                          std::count_if(added_.begin(), added_.end(), of));
}

// Advances by scaled time only. Tweens added by callbacks join after the walk and so get their
// first advance on the next frame.
void TweenSystem::on_frame(float scaled_dt, float /*unscaled_dt*/) {
  walking_ = true;
  // Indexes, not iterators: callbacks may add tweens (to added_) or end some (flags only).
  for (size_t i = 0; i < tweens_.size(); ++i) {
    Tween& t = tweens_[i];
    if (!t.ended && !advance(t, scaled_dt)) t.ended = true;
  }
  walking_ = false;
  std::erase_if(tweens_, [](const Tween& t) { return t.ended; });
  for (Tween& t : added_) tweens_.push_back(std::move(t));
  added_.clear();
}

// Drops everything as it stands: shakes are not restored and no oncomplete is sent.
void TweenSystem::on_shutdown() {
  tweens_.clear();
  added_.clear();
}

// Returns false when the tween is finished. Messages sent from here can stop this tween or destroy
// its object, so ended and the handle are checked again after they are sent.
bool TweenSystem::advance(Tween& t, float dt) {
  SceneObject* object = t.object.get();
  if (!object || object->destroyed()) return false;  // its object is gone: end quietly
  if (!object->active_in_hierarchy()) return true;   // held while hidden
  if (!t.started) {
    t.delay -= dt;
    if (t.delay > 0) return true;
    // With a delay of 0.05 and frames of 0.02, the third frame leaves the delay at -0.01, so the
    // tween starts with 0.01 already elapsed and does not drift with the frame length.
    dt = -t.delay;  // the part of this frame after the delay counts
    t.delay = 0;
    begin(t);
  }
  t.elapsed += dt;
  bool pass_done = t.time <= 0 || t.elapsed >= t.time;
  // A time of 0 ends here even for a looping tween, which also keeps the fmod and the division
  // below from seeing a zero.
  if (pass_done && (t.looptype == LoopType::none || t.time <= 0)) {
    apply(t, 1);  // every curve ends at 1, and a shake at its start
    if (t.ended || !t.object) return false;
    if (!t.oncomplete.empty()) object->world().send_message(*object, t.oncomplete);
    return false;
  }
  if (pass_done) {
    // The surplus is carried into the next pass: 1.02 seconds into a 1 second pass, the new one
    // starts at 0.02. On the way back of a ping-pong, that becomes a progress of 0.98.
    t.elapsed = std::fmod(t.elapsed, t.time);
    if (t.looptype == LoopType::pingpong) t.forward = !t.forward;
    if (!t.oncomplete.empty()) {
      object->world().send_message(*object, t.oncomplete);
      if (t.ended || !t.object) return false;
    }
  }
  float progress = t.elapsed / t.time;
  if (!t.forward) progress = 1 - progress;
  // Reversed progress goes through the same curve, so the way back retraces the way out.
  apply(t, t.kind == Tween::Kind::shake ? progress : ease(t.easetype, progress));
  return !t.ended && t.object;
}

void TweenSystem::begin(Tween& t) {
  // Must come before any start value is read: replacing a running shake puts the object back at
  // rest, and the new tween has to start from there.
  replace_conflicting(t);
  t.started = true;
  Placement& p = t.object->placement();
  switch (t.kind) {
    case Tween::Kind::shake:
      t.start_vector = p.local_position();
      break;
    case Tween::Kind::move:
      t.start_vector = t.islocal ? p.local_position() : p.position();
      t.end_vector = t.relative ? t.start_vector + t.amount : t.amount;
      break;
    case Tween::Kind::rotate: {
      Vec3 s = t.islocal ? p.local_euler_angles() : p.euler_angles();
      t.start_vector = s;
      // A relative turn keeps its full amount, so 720 makes two turns. An absolute one adds the
      // signed difference per axis: from 350 to 10 the end becomes 370, a turn of 20 instead of
      // 340 backwards.
      t.end_vector = t.relative
                         ? s + t.amount
                         : s + Vec3{delta_angle(s.x, t.amount.x), delta_angle(s.y, t.amount.y),
                                    delta_angle(s.z, t.amount.z)};
      break;
    }
    case Tween::Kind::scale:
      t.start_vector = p.local_scale();
      t.end_vector = t.amount;
      break;
    // renderers and start_colors are filled in step and share indexes. The set is fixed here, so
    // renderers added later are not faded.
    case Tween::Kind::color: {
      std::vector<Component*> found;
      collect_renderers(*t.object, t.includechildren, found);
      for (Component* c : found) {
        t.renderers.emplace_back(c);
        t.start_colors.push_back(renderer_color(*c));
      }
      break;
    }
    case Tween::Kind::value:
      break;
  }
}

// Tweens still in their delay are left alone; when they start, they replace this one in turn. The
// side list needs no search, as nothing in it has started.
void TweenSystem::replace_conflicting(const Tween& t) {
  for (Tween& other : tweens_) {
    if (&other == &t || other.ended || !other.started || other.kind != t.kind) continue;
    if (other.object.get() != t.object.get()) continue;
    if (t.kind == Tween::Kind::value && other.onupdate != t.onupdate) continue;
    // A shake restores first, so the new shake measures from the true rest position.
    if (restores_on_stop(other)) restore(other);
    // Only flagged, since this runs inside on_frame's walk over the same vector. The replaced
    // tween's oncomplete is not sent.
    other.ended = true;
  }
}

void TweenSystem::apply(Tween& t, float eased) {
  SceneObject& object = *t.object;
  Placement& p = object.placement();
  switch (t.kind) {
    case Tween::Kind::shake: {
      // `eased` is the pass's progress: offsets shrink to nothing at its end.
      float left = 1 - eased;
      // Each call draws a new offset from the fixed start, so errors do not add up. With x = 5 and
      // progress 0.8, the offset lies within 1 of the start.
      Vec3 offset{random_.range_float(-1, 1) * t.amount.x, random_.range_float(-1, 1) * t.amount.y,
                  random_.range_float(-1, 1) * t.amount.z};
      p.set_local_position(t.start_vector + offset * left);
      break;
    }
    case Tween::Kind::move: {
      Vec3 at = mix(t.start_vector, t.end_vector, eased);
      t.islocal ? p.set_local_position(at) : p.set_position(at);
      break;
    }
    case Tween::Kind::rotate: {
      Vec3 at = mix(t.start_vector, t.end_vector, eased);
      t.islocal ? p.set_local_euler_angles(at) : p.set_euler_angles(at);
      break;
    }
    case Tween::Kind::scale:
      p.set_local_scale(mix(t.start_vector, t.end_vector, eased));
      break;
    case Tween::Kind::color:
      for (size_t i = 0; i < t.renderers.size(); ++i) {
        // A renderer destroyed during the fade is skipped, and its slot stays so that the indexes
        // still match.
        if (Component* c = t.renderers[i].get()) {
          set_renderer_color(*c, mix(t.start_colors[i], t.to, eased));
        }
      }
      break;
    case Tween::Kind::value:
      if (!t.onupdate.empty())
        object.world().send_message(object, t.onupdate, mix(t.from, t.to, eased));
      break;
  }
}

}  // namespace pa
