// The level files as the level scene and the level select see them: each read and checked once
// per process (and again if its text changes), its problems logged once.
#pragma once

#include <string_view>

#include "scenes/tiltball/level_file.h"

namespace pa::tiltball {

/// The packed level file `file`, checked; a broken one has no layout and its problems were
/// logged as errors of the "levels" module, each ending "; level skipped".
const LevelFile& checked_level_file(std::string_view file);

}  // namespace pa::tiltball
