#include "platform/web/browser_canvas.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

namespace pa {

BrowserCanvas::BrowserCanvas(CanvasSetup setup) : selector_(setup.selector) {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = setup.see_through;  // an opaque canvas composes faster
  attributes.premultipliedAlpha = true;  // what the renderer's blending leaves in alpha
  attributes.depth = setup.depth;
  // The UI's shapes and text smooth their own edges, and a multisampled scene would cost fill
  // where fill is what a weak device lacks.
  attributes.antialias = false;
  attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(selector_, &attributes);
  if (context <= 0) {
    error_ = "this browser gives no WebGL2 context";
    return;
  }
  context_ = static_cast<int>(context);
  make_current();
  follow_page();
}

BrowserCanvas::~BrowserCanvas() {
  if (context_ > 0) emscripten_webgl_destroy_context(context_);
}

void BrowserCanvas::make_current() const { emscripten_webgl_make_context_current(context_); }

bool BrowserCanvas::follow_page(double scale) {
  double css_width = 0, css_height = 0;
  emscripten_get_element_css_size(selector_, &css_width, &css_height);
  ratio_ = std::max(emscripten_get_device_pixel_ratio(), 0.25);
  int width = std::max(1, static_cast<int>(std::lround(css_width * ratio_ * scale)));
  int height = std::max(1, static_cast<int>(std::lround(css_height * ratio_ * scale)));
  if (width == width_ && height == height_) return false;
  width_ = width;
  height_ = height;
  emscripten_set_canvas_element_size(selector_, width_, height_);
  return true;
}

}  // namespace pa
