#include "engine/prefs/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace pa {

DataFolderLock::Outcome DataFolderLock::take(const std::filesystem::path& lock_file,
                                             std::unique_ptr<DataFolderLock>& out,
                                             std::string& holder) {
#ifdef __EMSCRIPTEN__
  // One page holds the browser's folder; its tabs agree among themselves.
  (void)lock_file;
  (void)out;
  (void)holder;
  return Outcome::unlockable;
#else
  // Not inherited by what the game starts (a browser for a link would hold it for good).
  const int fd = ::open(lock_file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) return Outcome::unlockable;
  // flock, not fcntl: its lock belongs to the open file, so a second store in one process is
  // refused as well, and the lock goes with the process whatever ends it.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const bool busy = errno == EWOULDBLOCK;
    char text[64] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    ::close(fd);
    if (!busy) return Outcome::unlockable;
    holder.assign(text, n > 0 ? static_cast<size_t>(n) : 0);
    while (!holder.empty() && (holder.back() == '\n' || holder.back() == '\0')) holder.pop_back();
    return Outcome::held;
  }
  const std::string self = "process " + std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd, 0) == 0) {
    [[maybe_unused]] const ssize_t written = ::pwrite(fd, self.data(), self.size(), 0);
  }
  out.reset(new DataFolderLock(fd));
  return Outcome::taken;
#endif
}

DataFolderLock::~DataFolderLock() {
#ifndef __EMSCRIPTEN__
  ::close(fd_);
#endif
}

}  // namespace pa
