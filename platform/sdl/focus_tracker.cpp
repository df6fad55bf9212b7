/*
 * Folds window and app events into four flags and compares the combined state before and after
 * each one, so callers hear only of real changes.
 */
#include "platform/sdl/focus_tracker.h"

#include <SDL.h>

namespace pa {

std::optional<bool> FocusTracker::handle(const SDL_Event& event) {
  bool before = in_background();
  if (event.type == SDL_WINDOWEVENT) {
    switch (event.window.event) {
      case SDL_WINDOWEVENT_MINIMIZED:
        minimized_ = true;
        break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
        minimized_ = false;
        break;
      case SDL_WINDOWEVENT_HIDDEN:
        hidden_ = true;
        break;
      case SDL_WINDOWEVENT_SHOWN:
        hidden_ = false;
        break;
      case SDL_WINDOWEVENT_FOCUS_LOST:
        focused_ = false;
        break;
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        focused_ = true;
        break;
      default:
        return std::nullopt;
    }
  } else if (event.type == SDL_APP_WILLENTERBACKGROUND) {
    sent_away_ = true;
  } else if (event.type == SDL_APP_DIDENTERFOREGROUND) {
    sent_away_ = false;
  } else {
    return std::nullopt;
  }
  bool now = in_background();
  // Minimising may send both minimised and focus lost: the first returns true, the second nothing.
  // Coming back returns false only when the last of the flags clears.
  if (now == before) return std::nullopt;
  return now;
}

}  // namespace pa
