// The level list: parses the level file once and hands out levels by number. Each level is
// ten lines, one per board row from the top, then one separator line that is ignored.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/bubbles/LevelData.h"
#include "game/bubbles/Singleton.h"

namespace pa {

class Levels : public Singleton<Levels> {
 public:
  static constexpr const char* kTypeName = "Levels";

  /// The level file's text (UTF-8); when unset, Load fetches the resource "leveldata".
  std::optional<std::string> data;

  /// A counter the shooter raises at every level load.
  int current() const { return _current; }
  void current(int value) { _current = value; }
  /// Parsed levels; 0 before a successful load.
  int Count() const;
  /// The level at `number` (>= 0), or nullptr when there is none. Loads first if needed.
  const LevelData* GetLevel(int number);
  /// Parses the level file once (see parse_level_file). A file with no level holding a bubble,
  /// or larger than kMaxLevelFileBytes, is logged and the packed level file played instead;
  /// without a level file nothing is marked loaded and the next call tries again.
  void Load();

  void before_first_frame() override;
  void inspect(Inspector& in) const override;

 private:
  int _current = 0;
  std::optional<std::vector<LevelData>> _levels;
  bool _loaded = false;
};

}  // namespace pa
