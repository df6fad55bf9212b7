// A browser page starts no programs: the C library has no posix_spawnp to link against. The
// front end opens addresses through the page instead (AppServices::set_url_opener), so this
// only answers a call that cannot happen with the error a system without processes gives.
#include <spawn.h>

#include <cerrno>

extern "C" int posix_spawnp(pid_t*, const char*, const posix_spawn_file_actions_t*,
                            const posix_spawnattr_t*, char* const[], char* const[]) {
  return ENOSYS;
}
