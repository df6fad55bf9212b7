// A child process that plays until it is killed with SIGKILL: for tests of what survives a
// kill (stores, profiles), the way a phone ends a game without warning.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace pa::testing {

/// What the child reported before the kill.
struct KillOutcome {
  int last_reported = 0;  ///< the last number the child reported (0 when none)
  bool killed = false;    ///< the child ended by the signal (not by returning or crashing)
};

/// Forks; the child runs `play(report)`, which must not return, calling `report(n)` whenever n
/// is safely stored. The parent waits for `reports` reports (or the child's end), then kills it.
inline KillOutcome run_until_killed(
    int reports, const std::function<void(const std::function<void(int)>&)>& play) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  pid_t child = fork();
  if (child < 0) return {};
  if (child == 0) {
    close(fds[0]);
    play([&](int n) {
      if (write(fds[1], &n, sizeof n) != sizeof n) _exit(1);
    });
    _exit(1);
  }
  close(fds[1]);
  KillOutcome outcome;
  int n = 0;
  for (int i = 0; i < reports && read(fds[0], &n, sizeof n) == sizeof n; ++i) {
    outcome.last_reported = n;
  }
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  close(fds[0]);
  outcome.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  return outcome;
}

}  // namespace pa::testing
