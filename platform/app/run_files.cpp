#include "platform/app/run_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/core/log.h"

namespace pa {
namespace {

// What a path that is not a regular file is, for the message refusing it.
const char* kind_of(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "no regular file";
}

std::string not_a_file(std::string_view what, const std::string& path, mode_t mode) {
  return std::string(what) + " " + log::quoted(path) + " is " + kind_of(mode) + ", not a file";
}

std::string size_text(size_t bytes) {
  if (bytes % (size_t{1} << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
  return std::to_string(bytes) + " bytes";
}

}  // namespace

std::optional<std::string> read_run_file(const std::string& path, std::string_view what,
                                         size_t max_bytes, std::string& error) {
  // Never blocks on opening: a pipe without a writer opens at once and is refused below.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error =
        "cannot read " + std::string(what) + " " + log::quoted(path) + ": " + std::strerror(errno);
    return std::nullopt;
  }
  std::optional<std::string> text;
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    error =
        "cannot read " + std::string(what) + " " + log::quoted(path) + ": " + std::strerror(errno);
  } else if (!S_ISREG(st.st_mode)) {
    error = not_a_file(what, path, st.st_mode);
  } else if (static_cast<unsigned long long>(st.st_size) > max_bytes) {
    error = std::string(what) + " " + log::quoted(path) + " holds " + size_text(st.st_size) +
            ", more than the " + size_text(max_bytes) + " it may hold";
  } else {
    // Read to one byte past the bound: a file growing meanwhile is refused as well.
    std::string buffer(static_cast<size_t>(st.st_size) + 1, '\0');
    size_t used = 0;
    for (;;) {
      if (used == buffer.size()) {
        if (buffer.size() > max_bytes) break;
        buffer.resize(std::min(max_bytes + 1, buffer.size() * 2));
      }
      ssize_t n = ::read(fd, buffer.data() + used, buffer.size() - used);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        if (n < 0) used = SIZE_MAX;
        break;
      }
      used += static_cast<size_t>(n);
    }
    if (used == SIZE_MAX) {
      error = "cannot read " + std::string(what) + " " + log::quoted(path) + ": " +
              std::strerror(errno);
    } else if (used > max_bytes) {
      error = std::string(what) + " " + log::quoted(path) + " holds more than the " +
              size_text(max_bytes) + " it may hold";
    } else {
      buffer.resize(used);
      text = std::move(buffer);
    }
  }
  ::close(fd);
  return text;
}

std::unique_ptr<RunOutputFile> RunOutputFile::open(const std::string& path, std::string_view what,
                                                   std::string& error) {
  // Emptied only once known to be a regular file; a pipe without a reader fails to open
  // (ENXIO) instead of waiting for one.
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    error = not_a_file(what, path, st.st_mode);
    return nullptr;
  }
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) {
    error =
        "cannot write " + std::string(what) + " " + log::quoted(path) + ": " + std::strerror(errno);
    return nullptr;
  }
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    error = not_a_file(what, path, st.st_mode);
    ::close(fd);
    return nullptr;
  }
  if (::ftruncate(fd, 0) != 0) {
    error =
        "cannot write " + std::string(what) + " " + log::quoted(path) + ": " + std::strerror(errno);
    ::close(fd);
    return nullptr;
  }
  return std::unique_ptr<RunOutputFile>(new RunOutputFile(fd));
}

RunOutputFile::~RunOutputFile() { ::close(fd_); }

bool RunOutputFile::write(std::string_view text) {
  while (!text.empty()) {
    ssize_t n = ::write(fd_, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    text.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace pa
