/*
 * Creates a WebGL2 context on the page's canvas and matches the canvas's pixel size to its size on
 * the page. The constructor does this once; later calls to follow_page pick up changes and return
 * true only when the pixel size differs.
 */
#include "platform/web/browser_canvas.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

namespace pa {
namespace {
constexpr const char* kCanvas = "#canvas";
}

BrowserCanvas::BrowserCanvas() {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = false;  // an opaque canvas composes faster
  attributes.depth = true;
  attributes.antialias = true;
  attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &attributes);
  // Emscripten signals failure with a zero or negative handle.
  if (context <= 0) {
    error_ = "this browser gives no WebGL2 context";
    return;
  }
  emscripten_webgl_make_context_current(context);
  context_ = static_cast<int>(context);
  follow_page();
}

BrowserCanvas::~BrowserCanvas() {
  if (context_ > 0) emscripten_webgl_destroy_context(context_);
}

bool BrowserCanvas::follow_page() {
  double css_width = 0, css_height = 0;
  emscripten_get_element_css_size(kCanvas, &css_width, &css_height);
  ratio_ = std::max(emscripten_get_device_pixel_ratio(), 0.25);
  // A CSS width of 411.4 at ratio 2.625 rounds to 1080 pixels, and a collapsed canvas still gets
  // 1.
  int width = std::max(1, static_cast<int>(std::lround(css_width * ratio_)));
  int height = std::max(1, static_cast<int>(std::lround(css_height * ratio_)));
  // Setting a canvas's size clears it even when the value is the same, so an unchanged size
  // returns early.
  if (width == width_ && height == height_) return false;
  width_ = width;
  height_ = height;
  emscripten_set_canvas_element_size(kCanvas, width_, height_);
  return true;
}

}  // namespace pa
