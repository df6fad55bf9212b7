#include "platform/sdl/desktop_services.h"

#include <spawn.h>
#include <sys/wait.h>

#include "engine/core/log.h"

extern char** environ;

namespace pa {

void DesktopServices::open_address(const std::string& address) {
  reap_openers();
  std::string arg = address;
  char* argv[] = {opener_.data(), arg.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, opener_.c_str(), nullptr, nullptr, argv, environ) != 0) {
    log::warning("app", "could not start " + opener_ + " for " + address);
    return;
  }
  openers_.push_back(pid);
}

void DesktopServices::reap_openers() {
  // Openers are reaped without blocking; taking over SIGCHLD instead would break every other
  // wait for a child in the process.
  std::erase_if(openers_, [](int pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace pa
