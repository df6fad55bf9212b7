// The browser's input events turned into the engine's staged input: fingers are touches with
// ids of their own, the mouse is touch 0, Escape and the page's back navigation are the back
// key, steering keys and a controller's stick lean a simulated tilt, and the motion sensor
// tilts for real.
#pragma once

#include "engine/core/math.h"
#include "platform/input/tilt_source.h"
#include "platform/input/touch_ids.h"

struct EmscriptenTouchEvent;
struct EmscriptenMouseEvent;
struct EmscriptenKeyboardEvent;
struct EmscriptenDeviceMotionEvent;

namespace pa {

class Input;
class BrowserCanvas;

class BrowserInput {
 public:
  /// Listens to the page's events from now on, staging into `input`; positions are converted
  /// through `canvas`. Both must outlive this.
  BrowserInput(Input& input, const BrowserCanvas& canvas);
  ~BrowserInput();
  BrowserInput(const BrowserInput&) = delete;
  BrowserInput& operator=(const BrowserInput&) = delete;

  /// Once per frame, before the world samples: reads the controller, advances the simulated
  /// tilt and stages the acceleration (the sensor's unless keys or a stick are leaning).
  void stage_frame(float real_dt);
  /// The back key pressed and released (the page's back navigation).
  void press_back();
  /// Forgets every press (the page was hidden): no key or touch stays stuck down.
  void release_all();

  /// Last pointer position in drawing-buffer pixels, origin bottom left.
  Vec2 pointer() const { return pointer_; }

  // Event handlers, called by the page's listeners.
  void on_touch(int type, const EmscriptenTouchEvent& event);
  void on_mouse(int type, const EmscriptenMouseEvent& event);
  bool on_key(int type, const EmscriptenKeyboardEvent& event);
  void on_motion(const EmscriptenDeviceMotionEvent& event);

 private:
  Vec2 to_pixels(double css_x, double css_y) const;
  void read_controller();

  Input& input_;
  const BrowserCanvas& canvas_;
  TouchIds fingers_;
  bool mouse_down_ = false;
  bool back_pending_release_ = false;
  Vec2 pointer_;
  TiltSource tilt_;
};

}  // namespace pa
