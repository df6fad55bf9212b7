// Reading the level file: its levels, and what a designer needs told about the text (a line too
// long for the board, bytes that are not UTF-8, a level with no bubble, a level or a line cut
// off by the end of the file), logged with the line it is on.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "game/bubbles/LevelData.h"

namespace pa {

/// The most a level file may hold: thousands of levels.
inline constexpr size_t kMaxLevelFileBytes = size_t{1} << 20;

struct LevelFile {
  std::vector<LevelData> levels;  ///< in file order
  bool any_bubble = false;        ///< whether any level holds a bubble
};

/// Parses a level file's text (UTF-8). Each level is ten lines, one per board row from the
/// top, then a separator line that is ignored; blank lines are empty rows, a level with a line
/// longer than the board is skipped, a level cut off by the end of the text is dropped. What
/// is worth a designer's attention is logged, naming "leveldata" and the line.
LevelFile parse_level_file(std::string_view text);

}  // namespace pa
