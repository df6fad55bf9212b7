// A level run's time, from the spawn to the finish, counted in physics steps of game time (a
// pause stops it; a fall and its continue are part of it). The level profile keeps the best one
// under "best_time" as seconds with two decimals, beside the stars and the medal.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pa {

/// The level's best time in steps; none when it was never finished or the stored value does
/// not read as a time (logged).
std::optional<int> best_time_steps(std::string_view level);
/// Stores `steps` as the level's best time.
void set_best_time(std::string_view level, int steps);
/// How a player reads a time: "0:12.34", minutes and seconds with hundredths.
std::string run_time_caption(int steps);

}  // namespace pa
