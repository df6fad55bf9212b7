// The page's canvas and its WebGL2 context: the canvas fills the viewport, drawn at the device
// pixel ratio, and is resized when the viewport changes (a phone turning).
#pragma once

#include <string>

namespace pa {

class BrowserCanvas {
 public:
  /// Makes a WebGL2 (OpenGL ES 3) context on the page's canvas current; ok() tells whether it
  /// worked.
  BrowserCanvas();
  ~BrowserCanvas();
  BrowserCanvas(const BrowserCanvas&) = delete;
  BrowserCanvas& operator=(const BrowserCanvas&) = delete;

  bool ok() const { return context_ > 0; }
  const std::string& error() const { return error_; }

  /// Matches the drawing buffer to the canvas's size on the page times the pixel ratio; true
  /// when the size changed.
  bool follow_page();
  int width() const { return width_; }  ///< drawing-buffer pixels
  int height() const { return height_; }
  /// Drawing-buffer pixels per CSS pixel.
  double pixel_ratio() const { return ratio_; }

 private:
  int context_ = 0;
  int width_ = 1, height_ = 1;
  double ratio_ = 1;
  std::string error_;
};

}  // namespace pa
