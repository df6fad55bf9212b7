#include "engine/prefs/file_storage.h"

#include "engine/prefs/sqlite/sqlite_storage.h"

namespace pa {

std::unique_ptr<PreferenceStorage> open_file_storage(const std::filesystem::path& file) {
  return SqliteStorage::open(file);
}

}  // namespace pa
