/*
 * Brings up SDL video, a window and an OpenGL ES context in that order, stopping with an error
 * text at the first step that fails. The size, dpi, full screen and swap methods use the window
 * directly, so ok() has to be checked first. Frame pacing is left to vsync where it works and
 * otherwise done by sleeping in swap().
 */
#include "platform/sdl/window.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace pa {

Window::Window(const WindowSettings& s) {
  SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error_ = std::string("no video: ") + SDL_GetError();
    return;
  }
  // Recorded at once, so the destructor shuts video down even when a later step fails.
  video_ = true;
  // SDL reads these attributes when it creates the window and context, so they must be set before
  // both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                 (s.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  window_ = SDL_CreateWindow("Pocket Arcade", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             s.width, s.height, flags);
  if (window_ == nullptr) {
    error_ = std::string("cannot open a window: ") + SDL_GetError();
    return;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (context_ == nullptr) {
    error_ = std::string("no OpenGL ES 3 context: ") + SDL_GetError();
    return;
  }
  // True only when vsync was asked for and the driver accepted it; otherwise swap() does the
  // waiting.
  paced_by_vsync_ = s.vsync && SDL_GL_SetSwapInterval(1) == 0;
  if (!s.vsync) SDL_GL_SetSwapInterval(0);
  if (s.vsync && !paced_by_vsync_) {
    log::info("window", "vsync is not available; frames are paced by the loop");
  }
}

Window::~Window() {
  // Torn down in reverse order of creation, as the context depends on the window and the window on
  // video.
  if (context_ != nullptr) SDL_GL_DeleteContext(context_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::size(int& width, int& height) const { SDL_GetWindowSize(window_, &width, &height); }

void Window::drawable_size(int& width, int& height) const {
  SDL_GL_GetDrawableSize(window_, &width, &height);
}

float Window::dpi() const {
  float diagonal = 0;
  int display = SDL_GetWindowDisplayIndex(window_);
  if (display < 0 || SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) != 0) return 0;
  return diagonal;
}

void Window::toggle_fullscreen() {
  bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    log::warning("window", std::string("cannot switch full screen: ") + SDL_GetError());
  }
}

void Window::swap() {
  SDL_GL_SwapWindow(window_);
  if (paced_by_vsync_) return;
  SDL_DisplayMode mode{};
  int display = SDL_GetWindowDisplayIndex(window_);
  int rate = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0
                 ? mode.refresh_rate
                 : 60;
  uint64_t frequency = SDL_GetPerformanceFrequency();
  // With a counter of 10,000,000 ticks a second and 60 Hz, frames are due 166,666 ticks apart. If
  // 100,000 have passed, the remaining 66,666 become a 6 ms sleep, rounded down.
  uint64_t due = last_swap_ + frequency / static_cast<uint64_t>(rate);
  uint64_t now = SDL_GetPerformanceCounter();
  if (last_swap_ != 0 && now < due) {
    SDL_Delay(static_cast<Uint32>((due - now) * 1000 / frequency));
  }
  // Read again after the sleep, so the next interval starts from the real swap time and a late
  // frame is not followed by hurried ones.
  last_swap_ = SDL_GetPerformanceCounter();
}

}  // namespace pa
