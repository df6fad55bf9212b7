// Turns SDL's mouse, touch, keyboard, controller and sensor events into the engine's staged
// input: the mouse is touch 0, fingers are further touches, steering keys also tilt.
#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "platform/input/tilt_source.h"
#include "platform/input/touch_ids.h"

union SDL_Event;
struct _SDL_GameController;
struct _SDL_Sensor;

namespace pa {

class Input;

class InputMapper {
 public:
  InputMapper() = default;
  ~InputMapper();
  InputMapper(const InputMapper&) = delete;
  InputMapper& operator=(const InputMapper&) = delete;

  /// Window size in points and drawable size in pixels, for converting pointer positions.
  void set_surface(int window_width, int window_height, int drawable_width, int drawable_height);
  /// Stages what the event means for the game; events of no interest are ignored.
  void handle(const SDL_Event& event, Input& input);
  /// Once per frame, before the world samples: advances the simulated tilt and stages the
  /// acceleration (the real sensor's reading unless keys or a stick are leaning).
  void stage_tilt(float real_dt, Input& input);
  /// Forgets every press (focus lost): no key or touch stays stuck down.
  void release_all(Input& input);
  /// Opens the first accelerometer SDL reports, if any (needs SDL's sensor subsystem).
  void open_accelerometer();

  /// Last pointer position in drawable pixels, origin bottom left.
  Vec2 pointer() const { return pointer_; }

 private:
  Vec2 to_pixels(float window_x, float window_y) const;
  Vec2 finger_to_pixels(float x, float y) const;
  void handle_key(const SDL_Event& event, Input& input);
  void handle_finger(const SDL_Event& event, Input& input);
  void handle_controller(const SDL_Event& event);

  float scale_x_ = 1, scale_y_ = 1;
  int drawable_width_ = 1, drawable_height_ = 1;
  bool mouse_down_ = false;
  Vec2 pointer_;
  TouchIds fingers_;  ///< SDL finger ids -> engine touch ids
  TiltSource tilt_;
  _SDL_GameController* controller_ = nullptr;
  int32_t controller_id_ = -1;
  _SDL_Sensor* accelerometer_ = nullptr;
};

}  // namespace pa
