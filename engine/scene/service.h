// Engine services (physics, sound, animation, prefs...) plug into the frame through these hooks.
#pragma once

namespace pa {

class SceneObject;

class Service {
 public:
  virtual ~Service() = default;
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
};

}  // namespace pa
