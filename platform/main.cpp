// Entry point: the headless driver, the desktop front end or the browser front end.
#include <cstdio>

#include "platform/app/options.h"
#include "platform/headless/headless_driver.h"
#ifdef POCKET_ARCADE_HAS_FRONTEND
#include "platform/sdl/desktop.h"
#endif
#ifdef POCKET_ARCADE_HAS_WEB
#include "platform/web/web_front_end.h"
#endif

// Parses the command line and hands the run to one front end, whose return value becomes the exit
// code. Bad options end with 2 before help is considered. A headless request wins over whatever is
// compiled in, and the web front end takes precedence over the desktop one.
int main(int argc, char** argv) {
  pa::ParsedOptions parsed = pa::parse_options(argc, argv);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "pocket-arcade: %s\n", parsed.error.c_str());
    return 2;
  }
  const pa::RunOptions& options = parsed.options;
  if (options.help) {
    std::fputs(pa::help_text().c_str(), stdout);
    return 0;
  }
  if (options.headless) return pa::run_headless(options);
#if defined(POCKET_ARCADE_HAS_WEB)
  return pa::run_web(options);
#elif defined(POCKET_ARCADE_HAS_FRONTEND)
  return pa::run_desktop(options);
#else
  std::fprintf(stderr, "pocket-arcade: built without the desktop front end; use --headless\n");
  return 2;
#endif
}
