#include "engine/app/app_services.h"

#include <spawn.h>
#include <sys/wait.h>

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
  std::string arg(address);
  if (url_opener_) {
    url_opener_(arg);
    return;
  }
  reap_children();
  char* argv[] = {opener_.data(), arg.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, opener_.c_str(), nullptr, nullptr, argv, environ) != 0) {
    log::warning("app", "could not start " + opener_ + " for " + arg);
    return;
  }
  children_.push_back(pid);
}

void AppServices::reap_children() {
  // Openers are reaped without blocking; taking over SIGCHLD instead would break every other
  // wait for a child in the process.
  std::erase_if(children_, [](int pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace pa
