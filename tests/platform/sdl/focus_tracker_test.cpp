/*
 * Feeds hand-built SDL events to a FocusTracker and compares the pause and resume changes it
 * reports with an expected list. Each case runs on a new tracker, so no reason to pause carries
 * over from the case before.
 */
#include "platform/sdl/focus_tracker.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace pa {
namespace {

SDL_Event window_event(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

SDL_Event app_event(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

// Feeds the events and lists the pause (true) / resume (false) changes they cause.
std::vector<bool> changes(const std::vector<SDL_Event>& events) {
  FocusTracker tracker;
  std::vector<bool> out;
  for (const SDL_Event& e : events) {
    // This tests whether the optional holds a value, not the value itself: a resume is false and
    // must still be recorded.
    if (std::optional<bool> c = tracker.handle(e)) out.push_back(*c);
  }
  return out;
}

TEST(FocusTracker, PausesOnceAndResumesOnlyWhenEveryReasonIsGone) {
  struct Case {
    const char* name;
    std::vector<SDL_Event> events;
    std::vector<bool> expected;
  };
  // The lists hold changes, not events: the four events of the second case give one true and one
  // false. The last case starts unpaused, so gaining focus or being restored reports nothing.
  const Case cases[] = {
      {"minimise and restore",
       {window_event(SDL_WINDOWEVENT_MINIMIZED), window_event(SDL_WINDOWEVENT_RESTORED)},
       {true, false}},
      {"minimising also loses focus: still one pause, resume after both return",
       {window_event(SDL_WINDOWEVENT_FOCUS_LOST), window_event(SDL_WINDOWEVENT_MINIMIZED),
        window_event(SDL_WINDOWEVENT_RESTORED), window_event(SDL_WINDOWEVENT_FOCUS_GAINED)},
       {true, false}},
      {"hidden and shown",
       {window_event(SDL_WINDOWEVENT_HIDDEN), window_event(SDL_WINDOWEVENT_SHOWN)},
       {true, false}},
      {"system sends the app away",
       {app_event(SDL_APP_WILLENTERBACKGROUND), app_event(SDL_APP_DIDENTERFOREGROUND)},
       {true, false}},
      {"events that change nothing",
       {window_event(SDL_WINDOWEVENT_FOCUS_GAINED), window_event(SDL_WINDOWEVENT_RESTORED),
        window_event(SDL_WINDOWEVENT_MOVED), app_event(SDL_KEYDOWN)},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(changes(c.events), c.expected);
  }
}

}  // namespace
}  // namespace pa
