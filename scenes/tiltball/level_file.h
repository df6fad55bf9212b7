// The tilt-ball's level files: one JSON object per level, packed under assets/levels/ and named
// by the level, read and checked here before the level scene builds a root from it.
//
//   {"backdrop": "meadow", "par": 12, "spawn": [0, 0.6],
//    "platforms": [{"x": 2, "z": 0, "length": 8}, {"x": 9, "z": -1, "length": 6, "tilt": 20}],
//    "walls": [{"x": -2.3, "bottom": 0, "top": 3}],
//    "lifts": [{"x": 10, "bottom": -2, "top": 2, "length": 2.5, "speed": 2, "rest": 0.5}],
//    "conveyors": [{"x": 14, "z": -3, "length": 4, "speed": -2}],
//    "ice": [{"x": 20, "z": -3, "length": 5}],
//    "crumbling": [{"x": 24, "z": -3, "length": 2, "delay": 0.6}],
//    "bumpers": [{"x": 6, "z": 0.6, "speed": 8}],
//    "wind": [{"x": 30, "z": 0, "width": 4, "height": 6, "push_x": 0, "push_z": 20}],
//    "coins": [[4, 0.5]], "rings": [[3, 0.5]], "gate": {"rings": 1},
//    "checkpoints": [[8, -1.5]], "kill_zone": {"z": -12}, "bomb_time": 60,
//    "finish": [21, -4]}
//
// A file with any problem is no level: every problem is reported with the file, where it is
// (a JSON pointer, or the line and column of a syntax error), what is wrong and what was
// expected. That the finish can be reached is not checked here: the level's solution script,
// which CI plays through the real physics, shows it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scenes/tiltball/level_data.h"

namespace pa::tiltball {

struct LevelProblem {
  std::string file;
  std::string where;  ///< a JSON pointer ("/platforms/2/tilt"), or "line L, column C"
  std::string what;
  std::string expected;

  /// "levels/1-3.json: /platforms/2/tilt: is 80; expected a tilt from -40 to 40 degrees"
  std::string line() const;
};

struct LevelFile {
  std::optional<LevelLayout> layout;  ///< none when there is any problem
  std::vector<LevelProblem> problems;
  uint64_t text_hash = 0;  ///< of the text read (level_text_hash): what a recording is tied to
};

/// The most a level file may hold.
inline constexpr size_t kMaxLevelFileBytes = 64 * 1024;

/// A 64-bit FNV-1a hash of a level file's text: a recording made on a level is kept with it.
uint64_t level_text_hash(std::string_view text);

/// Reads and checks a level file's text; `file` names it in the problems.
LevelFile read_level_file(std::string_view text, std::string_view file);

/// The packed asset of a level file: "levels/" + `file`.
std::string level_asset(std::string_view file);

/// Reads the packed level file `file` (as the configuration names it); a missing one is a
/// problem too. Problems are not logged here.
LevelFile load_level_file(std::string_view file);

}  // namespace pa::tiltball
