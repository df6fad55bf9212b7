/*
 * Listens to touches, the mouse and device motion, turns positions into drawing-buffer pixels and
 * stages them as engine touches. Keys arrive through on_key(), which the owner has to call, since
 * no key listener is registered here. Touches and keys are staged as their events come in, while
 * keys, the controller's stick and the motion sensor also feed tilt_, which stage_frame() stages
 * once per frame. Fingers and the mouse share one range of touch ids, so fingers_ is told while
 * the mouse holds its own.
 */
#include "platform/web/browser_input.h"

#include <emscripten/html5.h>

#include <cmath>
#include <cstring>

#include "engine/input/input.h"
#include "platform/input/device_motion.h"
#include "platform/web/browser_canvas.h"
#include "platform/web/page.h"

namespace pa {
namespace {

constexpr int kMouseTouch = 0;
constexpr const char* kCanvas = "#canvas";

// Compares the browser's key name exactly, case included, so the letters are listed twice: Shift
// or Caps Lock turns "a" into "A". For an unknown key `out` stays unset and must not be read.
bool engine_key(const char* name, Key& out) {
  static constexpr struct {
    const char* name;
    Key key;
  } kKeys[] = {{"Escape", Key::Escape},
               {"GoBack", Key::Escape},
               {"ArrowLeft", Key::Left},
               {"ArrowRight", Key::Right},
               {"ArrowUp", Key::Up},
               {"ArrowDown", Key::Down},
               {"a", Key::A},
               {"A", Key::A},
               {"d", Key::D},
               {"D", Key::D}};
  for (const auto& k : kKeys) {
    if (std::strcmp(name, k.name) == 0) {
      out = k.key;
      return true;
    }
  }
  return false;
}

}  // namespace

BrowserInput::BrowserInput(Input& input, const BrowserCanvas& canvas)
    : input_(input), canvas_(canvas) {
  // The listeners are plain C function pointers, so the lambdas capture nothing and get this
  // object back through the user-data pointer.
  auto touch = [](int type, const EmscriptenTouchEvent* e, void* self) -> EM_BOOL {
    static_cast<BrowserInput*>(self)->on_touch(type, *e);
    return EM_TRUE;  // no scrolling, zooming or emulated mouse events on the game
  };
  emscripten_set_touchstart_callback(kCanvas, this, EM_TRUE, touch);
  emscripten_set_touchmove_callback(kCanvas, this, EM_TRUE, touch);
  emscripten_set_touchend_callback(kCanvas, this, EM_TRUE, touch);
  emscripten_set_touchcancel_callback(kCanvas, this, EM_TRUE, touch);
  auto mouse = [](int type, const EmscriptenMouseEvent* e, void* self) -> EM_BOOL {
    static_cast<BrowserInput*>(self)->on_mouse(type, *e);
    // Only the press is consumed; moves and releases are heard on the whole window and must still
    // reach the rest of the page.
    return type == EMSCRIPTEN_EVENT_MOUSEDOWN;
  };
  emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, mouse);
  // Moves and releases outside the canvas still belong to a drag that started on it.
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, mouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, mouse);
  auto motion = [](int, const EmscriptenDeviceMotionEvent* e, void* self) -> EM_BOOL {
    static_cast<BrowserInput*>(self)->on_motion(*e);
    return EM_FALSE;
  };
  emscripten_set_devicemotion_callback(this, EM_TRUE, motion);
}

BrowserInput::~BrowserInput() {
  // Setting a null callback removes the listener. Without this the page would go on calling into a
  // destroyed object.
  emscripten_set_touchstart_callback(kCanvas, nullptr, EM_TRUE, nullptr);
  emscripten_set_touchmove_callback(kCanvas, nullptr, EM_TRUE, nullptr);
  emscripten_set_touchend_callback(kCanvas, nullptr, EM_TRUE, nullptr);
  emscripten_set_touchcancel_callback(kCanvas, nullptr, EM_TRUE, nullptr);
  emscripten_set_mousedown_callback(kCanvas, nullptr, EM_TRUE, nullptr);
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
  emscripten_set_devicemotion_callback(nullptr, EM_TRUE, nullptr);
}

Vec2 BrowserInput::to_pixels(double css_x, double css_y) const {
  // The canvas fills the viewport from its top left corner; the engine counts from the bottom.
  double ratio = canvas_.pixel_ratio();
  // With a ratio of 2 and a buffer 1600 pixels high, CSS (100, 50) becomes (200, 1600 - 100) =
  // (200, 1500).
  return {static_cast<float>(css_x * ratio), static_cast<float>(canvas_.height() - css_y * ratio)};
}

void BrowserInput::on_touch(int type, const EmscriptenTouchEvent& event) {
  for (int i = 0; i < event.numTouches; ++i) {
    const EmscriptenTouchPoint& t = event.touches[i];
    // The event also lists fingers that are down but did nothing. Without this check a second
    // finger landing would begin the first one again.
    if (!t.isChanged) continue;
    Vec2 position = to_pixels(static_cast<double>(t.clientX), static_cast<double>(t.clientY));
    pointer_ = position;
    switch (type) {
      case EMSCRIPTEN_EVENT_TOUCHSTART:
        // The browser's identifier is swapped for an engine id; a negative one stages nothing,
        // though pointer_ has already moved.
        if (int id = fingers_.begin(t.identifier); id >= 0) {
          input_.stage_touch(id, TouchPhase::began, position);
        }
        break;
      case EMSCRIPTEN_EVENT_TOUCHMOVE:
        if (int id = fingers_.find(t.identifier); id >= 0) {
          input_.stage_touch(id, TouchPhase::moved, position);
        }
        break;
      default:
        // A lifted finger and a canceled one both give up their id here; only the staged phase
        // differs.
        if (int id = fingers_.end(t.identifier); id >= 0) {
          input_.stage_touch(
              id, type == EMSCRIPTEN_EVENT_TOUCHEND ? TouchPhase::ended : TouchPhase::canceled,
              position);
        }
        break;
    }
  }
}

void BrowserInput::on_mouse(int type, const EmscriptenMouseEvent& event) {
  // Updated before any button check, so the pointer follows the mouse even when nothing is
  // pressed.
  pointer_ = to_pixels(static_cast<double>(event.clientX), static_cast<double>(event.clientY));
  if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
    if (event.button != 0) return;
    // A second press without a release in between does not begin the touch again.
    if (!mouse_down_) input_.stage_touch(kMouseTouch, TouchPhase::began, pointer_);
    mouse_down_ = true;
    fingers_.reserve(kMouseTouch, true);
  } else if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
    if (mouse_down_) input_.stage_touch(kMouseTouch, TouchPhase::moved, pointer_);
  } else if (type == EMSCRIPTEN_EVENT_MOUSEUP && event.button == 0 && mouse_down_) {
    // The touch ends where the button was released, which may lie outside the canvas.
    input_.stage_touch(kMouseTouch, TouchPhase::ended, pointer_);
    mouse_down_ = false;
    fingers_.reserve(kMouseTouch, false);
  }
}

bool BrowserInput::on_key(int type, const EmscriptenKeyboardEvent& event) {
  Key key;
  if (!engine_key(event.key, key)) return false;
  bool pressed = type == EMSCRIPTEN_EVENT_KEYDOWN;
  // Repeats of a held key are consumed but not staged, so holding it counts as one press.
  if (event.repeat && pressed) return true;
  input_.stage_key(key, pressed);
  tilt_.steer(key, pressed);
  return true;  // the arrows must not scroll the page
}

void BrowserInput::on_motion(const EmscriptenDeviceMotionEvent& event) {
  // This emscripten leaves supportedFields unset; a reading without gravity comes as NaNs.
  if (!std::isfinite(event.accelerationIncludingGravityX) ||
      !std::isfinite(event.accelerationIncludingGravityY) ||
      !std::isfinite(event.accelerationIncludingGravityZ))
    return;
  Vec3 device{static_cast<float>(event.accelerationIncludingGravityX),
              static_cast<float>(event.accelerationIncludingGravityY),
              static_cast<float>(event.accelerationIncludingGravityZ)};
  // The angle is asked for with each reading, so a phone turned in the meantime is taken into
  // account.
  tilt_.set_reading(screen_acceleration(device, page::screen_angle()));
}

void BrowserInput::read_controller() {
  // The pads' state can only be read after a successful sample; on failure the stick keeps its
  // last value.
  if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) return;
  float stick = 0;
  for (int i = 0, n = emscripten_get_num_gamepads(); i < n; ++i) {
    EmscriptenGamepadEvent pad;
    if (emscripten_get_gamepad_status(i, &pad) != EMSCRIPTEN_RESULT_SUCCESS) continue;
    // The first connected pad with an axis wins. With none, the stick is set to 0, so unplugging a
    // controller ends its lean.
    if (pad.connected && pad.numAxes > 0) {
      stick = static_cast<float>(pad.axis[0]);
      break;
    }
  }
  tilt_.set_stick(stick);
}

void BrowserInput::stage_frame(float real_dt) {
  // The back key's release comes a frame after its press, as a real key's would.
  if (back_pending_release_) {
    input_.stage_key(Key::Escape, false);
    back_pending_release_ = false;
  }
  // Read before the tilt is staged, so this frame already uses the stick's current position.
  read_controller();
  tilt_.stage(real_dt, input_);
}

void BrowserInput::press_back() {
  input_.stage_key(Key::Escape, true);
  back_pending_release_ = true;
}

void BrowserInput::release_all() {
  input_.stage_release_all();
  // With this cleared, a mouse release arriving later stages no second end for a touch already let
  // go.
  mouse_down_ = false;
  fingers_.clear();
  fingers_.reserve(kMouseTouch, false);
  tilt_.release();
}

}  // namespace pa
