// The autopilot that plays a level along a route by holding the on-screen steering buttons,
// as a finger would, and writes what it pressed as an input script. It records the solution
// scripts the level tests replay; it is not used by the replays themselves.
#pragma once

#include <string>
#include <vector>

namespace pa::testing {

/// One leg of a route.
struct Leg {
  enum Kind {
    go,       ///< roll to x and come to rest there (within `tolerance`)
    roll,     ///< push towards x until the ball has passed it
    wait,     ///< let go for `seconds`
    lift_at,  ///< let go until lift `lift` (1-based, in level order) has its top at z
    click,    ///< let go until the button `button` is up, then press it
  };
  Kind kind = go;
  float x = 0;
  float z = 0;
  float seconds = 0;
  int lift = 0;
  float tolerance = 0.3f;
  float speed = 4;  ///< top speed while going somewhere, units per second
  std::string button{};
};

inline Leg Go(float x, float speed = 4, float tolerance = 0.3f) {
  return {.kind = Leg::go, .x = x, .tolerance = tolerance, .speed = speed};
}
inline Leg Roll(float x) { return {.kind = Leg::roll, .x = x}; }
inline Leg Wait(float seconds) { return {.kind = Leg::wait, .seconds = seconds}; }
inline Leg LiftAt(int lift, float z) { return {.kind = Leg::lift_at, .z = z, .lift = lift}; }

inline Leg Click(std::string button) { return {.kind = Leg::click, .button = std::move(button)}; }

struct Recording {
  std::string script;  ///< the input script of the run
  bool finished = false;
  int coins = 0;
  int total = 0;
  std::string report;  ///< where each leg ended, for tuning routes
};

/// Plays `level` (a level name) along `route`, then waits for the finish screen; a fall ends
/// the run unless the route goes on with a click.
Recording record_route(const std::string& level, const std::vector<Leg>& route);

}  // namespace pa::testing
