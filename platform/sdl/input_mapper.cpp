/*
 * Sorts SDL events by device and stages them as engine input. Mouse and finger positions are
 * converted to drawable pixels with the sizes last given to set_surface, so that has to follow the
 * window. Keys go both to the input and to the tilt source, while the stick and the accelerometer
 * feed the tilt source alone, and their effect reaches the input when stage_tilt runs.
 */
#include "platform/sdl/input_mapper.h"

#include <SDL.h>

#include <string>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "platform/input/device_motion.h"

namespace pa {
namespace {

// Also the first id TouchIds would hand out, which is why it is reserved while the button is down.
constexpr int kMouseTouch = 0;

// Leaves `out` unset for keys the engine does not know, so the result must be checked before using
// it. The system's back key counts as Escape.
bool engine_key(SDL_Keycode code, Key& out) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      out = Key::Escape;
      return true;
    case SDLK_LEFT:
      out = Key::Left;
      return true;
    case SDLK_RIGHT:
      out = Key::Right;
      return true;
    case SDLK_UP:
      out = Key::Up;
      return true;
    case SDLK_DOWN:
      out = Key::Down;
      return true;
    case SDLK_a:
      out = Key::A;
      return true;
    case SDLK_d:
      out = Key::D;
      return true;
    default:
      return false;
  }
}

}  // namespace

InputMapper::~InputMapper() {
  if (controller_ != nullptr) SDL_GameControllerClose(controller_);
  if (accelerometer_ != nullptr) SDL_SensorClose(accelerometer_);
}

void InputMapper::set_surface(int window_width, int window_height, int drawable_width,
                              int drawable_height) {
  drawable_width_ = drawable_width > 0 ? drawable_width : 1;
  drawable_height_ = drawable_height > 0 ? drawable_height : 1;
  // A window 540 points wide with 1080 drawable pixels gives a scale of 2. A window size of zero
  // falls back to 1 instead of dividing by it.
  scale_x_ = window_width > 0 ? static_cast<float>(drawable_width_) / window_width : 1;
  scale_y_ = window_height > 0 ? static_cast<float>(drawable_height_) / window_height : 1;
}

Vec2 InputMapper::to_pixels(float window_x, float window_y) const {
  // SDL counts y down from the top, the engine up from the bottom: at scale 2 and a height of 1920
  // pixels, y 100 becomes 1720.
  return {window_x * scale_x_, static_cast<float>(drawable_height_) - window_y * scale_y_};
}

Vec2 InputMapper::finger_to_pixels(float x, float y) const {
  // SDL gives finger positions as fractions of the window, so the point scale plays no part: y
  // 0.25 at a height of 1920 becomes 1440.
  return {x * static_cast<float>(drawable_width_),
          (1.0f - y) * static_cast<float>(drawable_height_)};
}

void InputMapper::handle(const SDL_Event& event, Input& input) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      // Touch screens also report synthetic mouse events; the finger events carry them.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      pointer_ = to_pixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      // A second press without a release between them moves the pointer but does not begin the
      // touch again.
      if (!mouse_down_) input.stage_touch(kMouseTouch, TouchPhase::began, pointer_);
      mouse_down_ = true;
      fingers_.reserve(kMouseTouch, true);
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      pointer_ = to_pixels(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
      if (mouse_down_) input.stage_touch(kMouseTouch, TouchPhase::moved, pointer_);
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      pointer_ = to_pixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      // After release_all a late button-up finds the flag cleared and ends no touch.
      if (mouse_down_) input.stage_touch(kMouseTouch, TouchPhase::ended, pointer_);
      mouse_down_ = false;
      fingers_.reserve(kMouseTouch, false);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      handle_finger(event, input);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      handle_key(event, input);
      break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERAXISMOTION:
      handle_controller(event);
      break;
    case SDL_SENSORUPDATE:
      // Every open sensor reports through this event type, so the instance id picks out ours.
      if (accelerometer_ != nullptr &&
          event.sensor.which == SDL_SensorGetInstanceID(accelerometer_)) {
        // SDL reports the reaction to gravity in m/s² along the device's axes.
        tilt_.set_reading(screen_acceleration(
            {event.sensor.data[0], event.sensor.data[1], event.sensor.data[2]}, 0));
      }
      break;
    default:
      break;
  }
}

void InputMapper::handle_finger(const SDL_Event& event, Input& input) {
  const SDL_TouchFingerEvent& f = event.tfinger;
  int64_t finger = static_cast<int64_t>(f.fingerId);
  Vec2 position = finger_to_pixels(f.x, f.y);
  if (event.type == SDL_FINGERDOWN) {
    // Fingers past what the engine tracks get no touch id.
    if (int id = fingers_.begin(finger); id >= 0)
      input.stage_touch(id, TouchPhase::began, position);
    return;
  }
  // A finger that went down before we were listening is ignored.
  int id = event.type == SDL_FINGERMOTION ? fingers_.find(finger) : fingers_.end(finger);
  // Motion only looks the id up, while lifting has already removed it from the map and freed it
  // for another finger.
  if (id < 0) return;
  input.stage_touch(id, event.type == SDL_FINGERMOTION ? TouchPhase::moved : TouchPhase::ended,
                    position);
}

void InputMapper::handle_key(const SDL_Event& event, Input& input) {
  if (event.key.repeat != 0) return;
  bool pressed = event.type == SDL_KEYDOWN;
  SDL_Keycode code = event.key.keysym.sym;
  Key key;
  if (!engine_key(code, key)) return;
  input.stage_key(key, pressed);
  tilt_.steer(key, pressed);
}

void InputMapper::handle_controller(const SDL_Event& event) {
  if (event.type == SDL_CONTROLLERDEVICEADDED) {
    // The first controller opened stays in use until it is removed; others added meanwhile are
    // ignored.
    if (controller_ != nullptr) return;
    controller_ = SDL_GameControllerOpen(event.cdevice.which);
    if (controller_ == nullptr) {
      log::warning("input", std::string("cannot open the game controller: ") + SDL_GetError());
      return;
    }
    // The added event carries a device index, but removal and axis events carry an instance id, so
    // that id is kept for matching them.
    controller_id_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller_));
    log::info("input", std::string("game controller ") + SDL_GameControllerName(controller_) +
                           ": the left stick tilts");
  } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
    if (controller_ == nullptr || event.cdevice.which != controller_id_) return;
    SDL_GameControllerClose(controller_);
    controller_ = nullptr;
    controller_id_ = -1;
    // Without this the last deflection of an unplugged stick would go on leaning the phone.
    tilt_.set_stick(0);
  } else if (event.caxis.which == controller_id_ && event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
    // Full right, 32767, becomes 1, and 16384 about 0.5.
    tilt_.set_stick(static_cast<float>(event.caxis.value) / 32767.0f);
  }
}

void InputMapper::stage_tilt(float real_dt, Input& input) { tilt_.stage(real_dt, input); }

void InputMapper::release_all(Input& input) {
  input.stage_release_all();
  mouse_down_ = false;
  // Fingers still on the glass lose their ids here, so their later motion and lift events are
  // ignored until they touch down anew.
  fingers_.clear();
  fingers_.reserve(kMouseTouch, false);
  tilt_.release();
}

void InputMapper::open_accelerometer() {
  for (int i = 0; i < SDL_NumSensors(); ++i) {
    if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_ACCEL) continue;
    accelerometer_ = SDL_SensorOpen(i);
    // An accelerometer that fails to open is passed over and the search goes on.
    if (accelerometer_ != nullptr) {
      log::info("input", "accelerometer found: tilting the device steers");
      return;
    }
  }
}

}  // namespace pa
