// The storage of a player's store on a file system: the desktop's, and the browser's under the
// copy it makes of its data folder. The file's format is this module's own affair.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/prefs/preference_storage.h"

namespace pa {

/// Opens the store at `file`, creating it and its folders as needed; a damaged or foreign file
/// is moved aside (logged) and replaced by every value that could be recovered, from it or from
/// the copy of its last good state beside it; a file that cannot be written now is read and
/// retried later; a folder another run of the game holds is read and never written. Null,
/// logged, only when the folder cannot be had.
std::unique_ptr<PreferenceStorage> open_file_storage(const std::filesystem::path& file);

}  // namespace pa
