// One run of the game at a time writes a data folder: the first to open the store takes a lock
// on a file beside it for the life of its process; a second finds it held and leaves the folder
// alone. The system drops the lock with the process, however it ends, so a run that was killed
// leaves nothing to clean up: the next one simply takes it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace pa {

class DataFolderLock {
 public:
  enum class Outcome {
    taken,       ///< this run holds the lock
    held,        ///< another run holds it
    unlockable,  ///< the lock file cannot be made or locked (a read-only folder, no locks)
  };
  /// Tries to take the lock on `lock_file` (made if missing), never waiting. `holder` gets what
  /// the file says of the run that holds it ("process 1234"), when held.
  static Outcome take(const std::filesystem::path& lock_file, std::unique_ptr<DataFolderLock>& out,
                      std::string& holder);
  ~DataFolderLock();  ///< releases the lock
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

 private:
  explicit DataFolderLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace pa
