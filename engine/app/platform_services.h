// What the app asks of the system it runs on besides drawing, sound and input: opening an
// address in the system (a store page, a web page). Each front end gives its own — the
// desktop starts the system's opener, the browser opens a tab through the page — as it gives
// its own renderer and sound device; a run without one (headless runs, tests) only notes the
// address. Quitting and keeping the screen awake are flags on AppServices the front end reads
// every frame.
#pragma once

#include <string>

namespace pa {

class PlatformServices {
 public:
  virtual ~PlatformServices() = default;
  /// Opens an address AppServices has checked: never empty, never read as an option.
  virtual void open_address(const std::string& address) = 0;
};

}  // namespace pa
