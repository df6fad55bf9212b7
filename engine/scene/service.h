// Engine services (physics, sound, animation, prefs...) plug into the frame through these hooks.
#pragma once

#include <cstddef>

namespace pa {

class SceneObject;

/// Where a service runs within every phase, first to last; the world keeps its services in this
/// order however and whenever they arrive (installed up front or brought in by a component). A
/// service names its place with `static constexpr ServiceOrder kOrder`; one without runs last.
enum class ServiceOrder : int {
  prefs,      // reads answered before anything runs; writes flushed at the end of the frame
  levels,     // the current level, kept across the loads it makes
  ui,         // input: hit testing of the new touches before any script sees them
  physics,    // step: the physics step and its collision and trigger events
  animation,  // frame: clips move their targets...
  tweens,     // ...then tweens, which may override an animated value
  render,     // ...then particles
  ads,        // ...then the ad provider's timers
  audio,      // ...and sound last, hearing this frame's listener and sources
  unlisted,
};

/// A number of its own for each service type, handed out as the types are first asked for;
/// the world finds its services by it.
size_t next_service_slot();
template <class T>
size_t service_slot() {
  static const size_t slot = next_service_slot();
  return slot;
}

class Service {
 public:
  virtual ~Service() = default;
  ServiceOrder order() const { return service_order_; }

  /// Phase 2, right after input sampling (e.g. UI hit testing of the new touches).
  virtual void on_input() {}
  /// Phase 4, after every script's every_step: e.g. the physics step and its events.
  virtual void on_step(float /*step*/) {}
  /// Phase 5, after every_frame, with the scaled frame time (animation, tweens, particles).
  virtual void on_frame(float /*scaled_dt*/, float /*unscaled_dt*/) {}
  /// Phase 9, after deferred destroys (e.g. writing batched preferences).
  virtual void on_end_frame() {}
  /// The app went to the background (true) or came back (false).
  virtual void on_app_pause(bool /*paused*/) {}
  /// Just before a scene load destroys the objects that are not kept.
  virtual void on_scene_unload() {}
  /// The world is about to quit or be destroyed.
  virtual void on_shutdown() {}

 private:
  friend class World;
  ServiceOrder service_order_ = ServiceOrder::unlisted;
};

}  // namespace pa
