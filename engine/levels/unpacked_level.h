// A level file that is not packed, played as the level of a run (the --level-file option, for a
// designer trying a level without a rebuild). The game whose levels are files says how: which
// scene plays such a file, how large one may be, how it is checked (as its packed files are)
// and how it becomes a level file of the configuration. The app asks here, knowing no game.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pa {

struct UnpackedLevelFormat {
  std::string scene;     ///< the scene that plays the level
  size_t max_bytes = 0;  ///< the largest file it reads
  /// Every problem of `text` (read from `path`) as one line naming `path` and the place; none
  /// when the level plays.
  std::function<std::vector<std::string>(std::string_view text, std::string_view path)> check;
  /// Makes `text` readable as the configuration's level file `file`, as a packed one would be.
  std::function<void(std::string_view file, std::string text)> install;
};

/// Registers the format (once, from a static object of the game's scenes).
void register_unpacked_level_format(UnpackedLevelFormat format);
/// The registered format, or null when no game plays level files.
const UnpackedLevelFormat* unpacked_level_format();

/// The name a level file at `path` is played under (its file name), and the file it is read as.
std::string unpacked_level_name(std::string_view path);
inline constexpr std::string_view kUnpackedLevelFolder = "unpacked/";
/// The argument its level is played with: the name of its level root.
inline constexpr std::string_view kUnpackedLevelArgument = "levelfile";

}  // namespace pa
