#include "scenes/tiltball/checked_levels.h"

#include <map>
#include <string>

#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace pa::tiltball {

const LevelFile& checked_level_file(std::string_view file) {
  struct Checked {
    uint64_t hash = 0;
    LevelFile level;
  };
  static std::map<std::string, Checked, std::less<>> checked;
  const auto text = resources::find(level_asset(file));
  const uint64_t hash = text ? level_text_hash(*text) : 0;
  auto it = checked.find(file);
  if (it != checked.end() && it->second.hash == hash) return it->second.level;
  Checked& entry = checked[std::string(file)];
  entry = {hash, load_level_file(file)};
  for (const LevelProblem& p : entry.level.problems)
    log::error("levels", p.line() + "; level skipped");
  return entry.level;
}

}  // namespace pa::tiltball
