// The desktop window: SDL video, a resizable high-DPI window and its OpenGL ES 3 context.
#pragma once

#include <cstdint>
#include <string>

struct SDL_Window;

namespace pa {

struct WindowSettings {
  int width = 540;  ///< points
  int height = 960;
  bool hidden = false;  ///< for screenshots: nothing appears on screen
  bool vsync = true;
};

class Window {
 public:
  /// Opens the window and makes its GLES 3.0 context current; ok() tells whether it worked.
  explicit Window(const WindowSettings& settings);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  bool ok() const { return context_ != nullptr; }
  /// Why the window or context could not be made.
  const std::string& error() const { return error_; }

  /// Size in points (what mouse events use) and in pixels (what GL draws).
  void size(int& width, int& height) const;
  void drawable_size(int& width, int& height) const;
  /// Dots per inch of the window's display, or 0 when SDL cannot tell.
  float dpi() const;
  void toggle_fullscreen();
  /// Shows the frame; without vsync, waits so frames come no faster than the display's rate.
  void swap();

 private:
  bool video_ = false;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool paced_by_vsync_ = false;
  uint64_t last_swap_ = 0;
  std::string error_;
};

}  // namespace pa
