#include "game/tiltball/run_time.h"

#include <cmath>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/levels/level_manager.h"
#include "engine/time/game_time.h"
#include "game/common/vocabulary.h"

namespace pa {
namespace {

/// A step in hundredths of a second: times are kept in hundredths, exactly.
const long kStepHundredths = std::lround(GameTime::kStep * 100);
/// Longer than any run of a level: a stored value past it is damage, not a time.
constexpr long kLongestHundredths = 24L * 60 * 60 * 100;

/// "12.34" as 1234; -1 for anything else (a sign, an exponent, other than two decimals).
long read_hundredths(std::string_view text) {
  const size_t dot = text.find('.');
  if (dot == 0 || dot == std::string_view::npos || text.size() - dot != 3 || dot > 6) return -1;
  long value = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (i == dot) continue;
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

std::optional<int> best_time_steps(std::string_view level) {
  const std::string& text = levels().profile().get_string(level, profile::best_time);
  if (text.empty()) return std::nullopt;
  const long hundredths = read_hundredths(text);
  if (hundredths <= 0 || hundredths > kLongestHundredths) {
    log::warning("Game_man", "the best time of level " + log::quoted(level) + " does not read (" +
                                 log::quoted(text) + "); taken as none");
    return std::nullopt;
  }
  return static_cast<int>((hundredths + kStepHundredths / 2) / kStepHundredths);
}

void set_best_time(std::string_view level, int steps) {
  const long hundredths = steps * kStepHundredths;
  char text[32];
  std::snprintf(text, sizeof text, "%ld.%02ld", hundredths / 100, hundredths % 100);
  levels().profile().set_string(level, profile::best_time, text);
}

std::string run_time_caption(int steps) {
  const long hundredths = steps * kStepHundredths;
  char text[32];
  std::snprintf(text, sizeof text, "%ld:%02ld.%02ld", hundredths / 6000, hundredths / 100 % 60,
                hundredths % 100);
  return text;
}

}  // namespace pa
