// A canvas of the page and its WebGL2 context: the canvas fills the viewport and its drawing
// buffer follows its size on the page times the pixel ratio (and a scale of its own), resized
// when the viewport changes (a phone turning). The page stacks two: the 3D scene's, opaque and
// drawn at the adapting scale (the browser scales it up as it composes the page), and over it
// the UI's, see-through and always at the pixel ratio, which takes the touches.
#pragma once

#include <string>

namespace pa {

struct CanvasSetup {
  const char* selector;  ///< the canvas element, "#id"
  bool see_through;      ///< alpha: what is left clear shows the canvas under it
  bool depth;            ///< a depth buffer (the scene's canvas)
};

class BrowserCanvas {
 public:
  /// Makes a WebGL2 (OpenGL ES 3) context on the canvas current; ok() tells whether it worked.
  explicit BrowserCanvas(CanvasSetup setup);
  ~BrowserCanvas();
  BrowserCanvas(const BrowserCanvas&) = delete;
  BrowserCanvas& operator=(const BrowserCanvas&) = delete;

  bool ok() const { return context_ > 0; }
  const std::string& error() const { return error_; }
  /// Later GL calls go to this canvas.
  void make_current() const;

  /// Matches the drawing buffer to the canvas's size on the page times the pixel ratio times
  /// `scale`; true when the size changed.
  bool follow_page(double scale = 1);
  int width() const { return width_; }  ///< drawing-buffer pixels
  int height() const { return height_; }
  /// Device pixels per CSS pixel (the scale aside).
  double pixel_ratio() const { return ratio_; }

 private:
  const char* selector_;
  int context_ = 0;
  int width_ = 1, height_ = 1;
  double ratio_ = 1;
  std::string error_;
};

}  // namespace pa
