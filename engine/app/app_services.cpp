#include "engine/app/app_services.h"

#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <string>

#include "engine/core/log.h"

extern char** environ;

namespace pa {

void AppServices::open_url(std::string_view address) {
  opened_.emplace_back(address);
  if (recording_) {
    log::info("app", "open address (recorded): " + std::string(address));
    return;
  }
  if (address.empty() || address.front() == '-') {
    log::warning("app", "refused to open an address that reads as an option");
    return;
  }
  // Children are not waited for; let the kernel reap them.
  std::signal(SIGCHLD, SIG_IGN);
  std::string program = "xdg-open";
  std::string arg(address);
  char* argv[] = {program.data(), arg.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
    log::warning("app", "could not start xdg-open for " + arg);
  }
}

}  // namespace pa
