/*
 * Collects reset functions in one list, built on first use, and runs them in the order of
 * registration.
 */
#include "engine/scene/static_state.h"

#include <vector>

namespace pa::static_state {
namespace {

std::vector<std::function<void()>>& resets() {
  static std::vector<std::function<void()>> r;
  return r;
}

}  // namespace

void add_reset(std::function<void()> reset) { resets().push_back(std::move(reset)); }

void reset_all() {
  for (auto& r : resets()) r();
}

}  // namespace pa::static_state
