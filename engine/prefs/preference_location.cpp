/*
 * Gathers the environment's values as views and picks the first usable one by a fixed precedence,
 * which is kept apart from the process's environment so it can be run on any values.
 */
#include "engine/prefs/preference_location.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/core/log.h"

namespace pa {
namespace {

// The view points into the environment itself, so it must be used before anything changes that
// variable.
std::string_view environment(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string_view(v) : std::string_view();
}

std::string_view home_directory() {
  if (std::string_view home = environment("HOME"); !home.empty()) return home;
  // Without HOME, the user database is asked; its entry is storage the C library may overwrite on
  // the next lookup.
  const passwd* entry = getpwuid(getuid());
  return entry && entry->pw_dir ? std::string_view(entry->pw_dir) : std::string_view();
}

}  // namespace

std::filesystem::path data_directory(const DataDirSources& s) {
  if (!s.data_dir_option.empty()) return s.data_dir_option;
  if (!s.pocket_arcade_data.empty()) return s.pocket_arcade_data;
  // The base directory rules ignore relative values of XDG_DATA_HOME.
  if (!s.xdg_data_home.empty() && s.xdg_data_home.front() == '/')
    return std::filesystem::path(s.xdg_data_home) / "pocket-arcade";
  // With XDG_DATA_HOME "data" and home "/home/p", this gives "/home/p/.local/share/pocket-arcade".
  if (!s.home.empty()) return std::filesystem::path(s.home) / ".local/share/pocket-arcade";
  return {};
}

std::filesystem::path preference_file(std::string_view data_dir_option) {
  std::filesystem::path dir =
      data_directory({.data_dir_option = data_dir_option,
                      .pocket_arcade_data = environment("POCKET_ARCADE_DATA"),
                      .xdg_data_home = environment("XDG_DATA_HOME"),
                      .home = home_directory()});
  if (dir.empty()) {
    log::warning("prefs", "no home directory is known; keeping preferences in pocket-arcade/");
    dir = "pocket-arcade";
  }
  return dir / "prefs.sqlite";
}

}  // namespace pa
