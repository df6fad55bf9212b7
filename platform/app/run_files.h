// The files a run is pointed at (input script, dump, log): only regular files, or a new file in
// a folder that exists. A pipe, device or socket would block the run or never end, so it is
// refused before anything is read or written, as a folder is.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace pa {

/// The most an input script may hold: far more than hours of recorded play.
inline constexpr size_t kMaxInputScriptBytes = size_t{16} << 20;

/// The regular file at `path`, read whole; none, with `error` saying why (starting with `what`,
/// e.g. "input script"), when it is no regular file, holds more than `max_bytes` (checked
/// before it is read) or cannot be read.
std::optional<std::string> read_run_file(const std::string& path, std::string_view what,
                                         size_t max_bytes, std::string& error);

/// A file written from its start: an existing regular file (emptied once it is known to be
/// one) or a new file.
class RunOutputFile {
 public:
  /// Opens `path`; null, with `error` saying why (starting with `what`), when it cannot be.
  static std::unique_ptr<RunOutputFile> open(const std::string& path, std::string_view what,
                                             std::string& error);
  ~RunOutputFile();
  RunOutputFile(const RunOutputFile&) = delete;
  RunOutputFile& operator=(const RunOutputFile&) = delete;

  /// Writes all of `text` at once (no buffer to flush); false when the system refused.
  bool write(std::string_view text);

 private:
  explicit RunOutputFile(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace pa
