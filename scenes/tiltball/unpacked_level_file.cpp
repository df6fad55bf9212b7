// A tilt-ball level file that is not packed (the --level-file option): checked by the reader of
// the packed ones, each problem with the file and the place, then read by the level scene as the
// configuration's level file it is given, like a packed one.
#include <string>
#include <vector>

#include "engine/levels/unpacked_level.h"
#include "engine/resources/resources.h"
#include "game/common/vocabulary.h"
#include "scenes/tiltball/level_file.h"

namespace pa::tiltball {
namespace {

std::vector<std::string> problems_of(std::string_view text, std::string_view path) {
  std::vector<std::string> lines;
  for (const LevelProblem& p : read_level_file(text, path).problems) lines.push_back(p.line());
  return lines;
}

void install(std::string_view file, std::string text) {
  resources::set_override(level_asset(file), std::move(text));
}

const struct Registration {
  Registration() {
    register_unpacked_level_format({.scene = std::string(scene::tiltlevels),
                                    .max_bytes = kMaxLevelFileBytes,
                                    .check = problems_of,
                                    .install = install});
  }
} registration;

}  // namespace
}  // namespace pa::tiltball
