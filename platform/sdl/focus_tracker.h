// Whether the app is in the background, as a phone would see it: the window minimised,
// hidden or out of focus, or the system sending the app away.
#pragma once

#include <optional>

union SDL_Event;

namespace pa {

class FocusTracker {
 public:
  /// True (went to the background) or false (came back) when the event changes that;
  /// nothing otherwise.
  std::optional<bool> handle(const SDL_Event& event);
  bool in_background() const { return minimized_ || hidden_ || !focused_ || sent_away_; }

 private:
  bool minimized_ = false, hidden_ = false, focused_ = true, sent_away_ = false;
};

}  // namespace pa
