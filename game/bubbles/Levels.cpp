#include "game/bubbles/Levels.h"

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/inspector.h"
#include "engine/scene/static_state.h"
#include "game/bubbles/level_file.h"

namespace pa {

namespace {

const static_state::StaticReset reset_singleton{[] { Singleton<Levels>::ResetStatics(); }};

}  // namespace

int Levels::Count() const { return _levels ? static_cast<int>(_levels->size()) : 0; }

// The returned pointer points into _levels; it stays good because Load returns early once _loaded
// is set and does not rebuild the list.
const LevelData* Levels::GetLevel(int number) {
  if (!_loaded) Load();
  if (!_levels || number >= Count()) return nullptr;
  return &(*_levels)[static_cast<size_t>(number)];
}

void Levels::Load() {
  if (_loaded) return;
  _levels.emplace();
  if (!data) {
    if (auto text = resources::find("leveldata")) data = std::string(*text);
  }
  if (!data) {
    log::error("Levels", "no level file \"leveldata\"; the board stays empty");
    return;
  }
  std::string trouble;
  LevelFile file;
  if (data->size() > kMaxLevelFileBytes) {
    trouble = "leveldata holds " + std::to_string(data->size()) + " bytes, more than the " +
              std::to_string(kMaxLevelFileBytes >> 20) + " MiB a level file may hold";
  } else {
    file = parse_level_file(*data);
    if (!file.any_bubble) {
      trouble = file.levels.empty() ? "leveldata holds no complete level"
                                    : "none of the " + std::to_string(file.levels.size()) +
                                          " levels of leveldata holds a bubble";
    }
  }
  // A board with nothing to shoot at is no game: the levels packed with it are played instead.
  if (!trouble.empty()) {
    auto packed = resources::find_packed("leveldata");
    if (packed && *packed != *data) {
      log::warning("Levels", trouble + "; the packed level file is played instead");
      file = parse_level_file(*packed);
    } else {
      log::warning("Levels", trouble);
    }
  }
  *_levels = std::move(file.levels);
  _loaded = true;
}

void Levels::before_first_frame() { object().set_keep_across_loads(true); }

void Levels::inspect(Inspector& in) const {
  in.field("current", _current);
  in.field("Count", Count());
}

}  // namespace pa
