// The route of each level that the autopilot follows to record its three-star solution.
#pragma once

#include <string>
#include <vector>

#include "autopilot.h"

namespace pa::testing {

struct Route {
  std::string level;  ///< the level's name in the configuration
  std::vector<Leg> legs;
};

inline const std::vector<Route>& routes() {
  static const std::vector<Route> all = {
      {"1-1", {Roll(22.5f)}},
      {"1-2", {Go(-2.4f), Roll(23)}},
      {"1-3", {Go(-1), Roll(27.5f)}},
      {"1-4", {Go(2.5f), Roll(4), Go(3.1f), Go(10, 3, 0.2f), LiftAt(1, 2), Roll(19)}},
      {"1-5", {Go(-1.5f), Roll(14.6f), Go(15, 3), Roll(21)}},
      {"1-6", {Go(-1), Go(7, 3), Go(12.8f, 3, 0.2f), LiftAt(1, 3), Go(20.5f, 3), Roll(28)}},
      {"1-7", {Go(3), Roll(9.5), Wait(3), Go(-3), Roll(20)}},
      {"1-8", {Go(4), Roll(7), Go(8), Roll(-1.5), Go(-2), Roll(20)}},
      {"1-9", {Go(-1.2), Roll(13), Go(16.4f, 3, 0.2f), LiftAt(1, 3.5f), Roll(26)}},
      {"2-1",
       {Go(-0.6f), Go(4.8f, 3), Go(7.9f, 3), Go(9.8f, 3), Go(12.65f, 3), Go(16, 3), Roll(20)}},
      {"2-2", {Go(-0.6f), Go(20.2f, 3), Roll(28)}},
      {"2-3",
       {Go(-1), Roll(4), Go(8.8f, 3, 0.2f), LiftAt(1, 2), Go(13.5f), Go(16.1f, 3, 0.2f),
        LiftAt(2, 6), Roll(25)}},
      {"2-4", {Go(-1.8f), Roll(13.5f), Go(18.3f, 3, 0.2f), LiftAt(1, 0.5f), Roll(27)}},
      {"2-5", {Go(-1), Roll(16), Go(20.3f, 3, 0.2f), LiftAt(1, 1), Roll(33)}},
      {"2-6",
       {Go(-0.6f), Go(2.9f, 3), Go(6.2f, 3), Go(16.8f, 3), Go(18.6f, 3, 0.2f), LiftAt(1, -1),
        Go(26, 3, 0.2f), LiftAt(2, 3), Roll(34)}},
      {"2-7", {Go(3), Roll(7), Go(10.5f), Roll(-1), Go(-2), Roll(22)}},
      {"2-8", {Go(2), Roll(11.5f), Roll(4), Go(4), Roll(16)}},
      {"2-9", {Go(4), Roll(9.5f), Wait(3), Go(-2), Roll(20)}},
      {"3-1", {Roll(18)}},
      {"3-2", {Go(-1), Roll(19)}},
      {"3-4", {Go(-1.2f), Roll(11), Wait(1.5f), Go(3), Roll(17)}},
      {"3-5", {Go(4), Roll(7), Go(9), Roll(-1), Go(-2), Roll(20)}},
      {"3-6",
       {Go(4), Roll(9.5f), Wait(3), Go(-2), Roll(13.5f), Go(18.25f, 3, 0.2f), LiftAt(1, -2),
        Roll(31)}},
      {"3-3", {Go(4), Roll(7), Go(10.5f), Roll(-1), Go(-2), Roll(22)}},
  };
  return all;
}

/// A run of 2-5 that rolls off the lift into the kill zone after its first checkpoint,
/// continues from there and finishes.
inline const Route& fall_route() {
  static const Route route = {"2-5",
                              {Go(-1), Roll(16), Roll(23), Click("Restart_check_but"), Wait(0.5f),
                               Go(20.3f, 3, 0.2f), LiftAt(1, 1), Roll(33)}};
  return route;
}

}  // namespace pa::testing
