// Where the player's preference file lives on the desktop.
#pragma once

#include <filesystem>
#include <string_view>

namespace pa {

/// The environment values the location rules look at; empty means unset.
struct DataDirSources {
  std::string_view data_dir_option;     ///< the `--data-dir` value
  std::string_view pocket_arcade_data;  ///< $POCKET_ARCADE_DATA
  std::string_view xdg_data_home;       ///< $XDG_DATA_HOME (ignored unless absolute)
  std::string_view home;                ///< the home directory
};

/// The data directory: `--data-dir`, else $POCKET_ARCADE_DATA, else $XDG_DATA_HOME/pocket-arcade,
/// else HOME/.local/share/pocket-arcade; empty when none of them is known.
std::filesystem::path data_directory(const DataDirSources& sources);

/// The preference file `prefs.sqlite` in the data directory for a `--data-dir` value (empty
/// when not given), read from this process's environment. Falls back to the working directory,
/// with a warning, when no home directory is known. Creates no directories.
std::filesystem::path preference_file(std::string_view data_dir_option);

}  // namespace pa
